import { describe, expect, it } from 'vitest';
import { playEffect, playVoice } from './play';
import type { AudioRuntime } from './types';

function runtime(voiceVolume: number, effectsVolume: number, locale = 'de-DE') {
  const effects: [string, number][] = [];
  const lines: [string, number][] = [];
  const target: AudioRuntime = {
    sound: { unlock() {}, play: async (name, volume) => void effects.push([name, volume]), context: () => undefined },
    voice: { unlock() {}, play: (url, volume) => void lines.push([url, volume]), stop() {} },
    locale,
    voiceVolume,
    effectsVolume,
    options: { voices: { 'de-DE': { 'hint.1': '/voice/de-DE/hint.1.mp3' } } },
  };
  return { target, effects, lines };
}

describe('runtime sound operations', () => {
  it.each([
    ['plays at the effects volume', 1, 0.5, [['journal', 0.5]]],
    ['an effects volume of 0 plays nothing, whatever the voice volume', 1, 0, []],
  ])('effect: %s', (_name, voice, effects, expected) => {
    const setup = runtime(voice, effects);
    playEffect(setup.target, 'journal');
    expect(setup.effects).toEqual(expected);
  });

  it.each([
    ['plays the current language file at the voice volume', 'hint.1', 'de-DE', 0.7, [['/voice/de-DE/hint.1.mp3', 0.7]]],
    ['a voice volume of 0 requests nothing', 'hint.1', 'de-DE', 0, []],
    ['no file for the key', 'hint.2', 'de-DE', 1, []],
    ['no table for the language', 'hint.1', 'ru-RU', 1, []],
  ])('voice: %s', (_name, key, locale, volume, expected) => {
    const setup = runtime(volume, 0, locale);
    playVoice(setup.target, key);
    expect(setup.lines).toEqual(expected);
  });
});
