// Start-up reading of the settings against the real core's language chooser.
import { beforeAll, describe, expect, it } from 'vitest';
import type { VelmoraCore } from '$core';
import { loadCore } from '../../core/tests/support/load-core.mjs';
import { applySettings, loadSettings } from './settings';
import type { PlatformAdapter, SettingsRuntime } from './types';

let core: VelmoraCore;
beforeAll(async () => {
  core = (await loadCore()) as VelmoraCore;
});

const AVAILABLE = ['de-DE', 'en-US', 'ru-RU'];

/** A platform over an in-memory store with fixed system languages and an optional address language. */
function memoryPlatform(
  stored: Record<string, string>,
  languages: string[],
  address?: string,
): PlatformAdapter & { data: Record<string, string> } {
  const data = { ...stored };
  const platform: PlatformAdapter & { data: Record<string, string> } = {
    kind: 'web',
    data,
    storage: {
      read: async (key) => data[key],
      write: async (key, text) => void (data[key] = text),
      remove: async (key) => void delete data[key],
    },
    canFullscreen: false,
    toggleFullscreen: async () => {},
    canQuit: false,
    quit: async () => {},
    exit: async () => {},
    locales: () => languages,
    channel: async () => 'web',
    openUrl: async () => {},
    requestReview: async () => {},
    appearance: async () => {},
    onBack: async () => {},
    playableUrl: (url) => url,
  };
  if (address !== undefined) platform.takeLocale = () => address;
  return platform;
}

function fakeRuntime(platform: PlatformAdapter, save?: unknown): SettingsRuntime {
  return {
    options: { platform },
    core,
    locale: '',
    voiceVolume: 1,
    effectsVolume: 0.5,
    theme: 'dark',
    textSize: 100,
    contrast: false,
    appearance: 'dark',
    transitions: 'films',
    hasSave: false,
    voiced: [],
    channel: 'web',
    review: { docs: [], asked: false, ended: false },
    tips: [],
    storageKey: (name) => `quorril.${name}`,
    readSave: async () => save,
    voice: { stop() {} },
  };
}

describe('language choice', () => {
  it.each([
    ['the stored language wins when available', '{"locale":"de-DE"}', ['ru', 'en-GB'], 'de-DE'],
    ['an unavailable stored language yields to the system', '{"locale":"fr-FR"}', ['ru', 'en-GB'], 'ru-RU'],
    ['no matching system language', undefined, ['pt-BR'], 'en-US'],
    ['no languages at all', undefined, [], 'en-US'],
    ['a region variant finds its language', undefined, ['de-AT'], 'de-DE'],
  ])('%s', async (_name, stored, languages, expected) => {
    const platform = memoryPlatform(stored ? { 'quorril.settings': stored } : {}, languages);
    const runtime = fakeRuntime(platform);
    await loadSettings(runtime, AVAILABLE);
    expect(runtime.locale).toBe(expected);
    expect(platform.data['quorril.settings']).toBe(stored); // nothing written without an address language
  });
});

describe('address language', () => {
  it('beats the stored language and is persisted at once', async () => {
    const platform = memoryPlatform({ 'quorril.settings': '{"locale":"de-DE","theme":"light","voiceVolume":0.2}' }, ['de'], 'ru');
    const runtime = fakeRuntime(platform);
    await loadSettings(runtime, AVAILABLE);
    expect(runtime.locale).toBe('ru-RU');
    expect(JSON.parse(platform.data['quorril.settings'] ?? '')).toEqual({
      locale: 'ru-RU',
      theme: 'light',
      voiceVolume: 0.2,
      effectsVolume: 0.5,
      transitions: 'films',
      textSize: 100,
      contrast: false,
    });
  });

  it.each([
    ['names the stored language', 'ru-RU'],
    ['is empty', ''],
    ['is not available', 'fr'],
  ])('writes nothing when the address language %s', async (_name, address) => {
    const stored = '{"locale":"ru-RU","muted":true}';
    const platform = memoryPlatform({ 'quorril.settings': stored }, [], address);
    const runtime = fakeRuntime(platform);
    await loadSettings(runtime, AVAILABLE);
    expect(runtime.locale).toBe('ru-RU');
    expect(platform.data['quorril.settings']).toBe(stored);
  });
});

describe('the other persisted values', () => {
  it('reads voiced, tips, review, channel and the save', async () => {
    const platform = memoryPlatform(
      {
        'quorril.voiced': '["hint.1",2,"hint.2"]',
        'quorril.tips': '{"not":"a list"}',
        'quorril.review': '{"docs":["doc.a"],"asked":true}',
      },
      [],
    );
    const runtime = fakeRuntime(platform, { scene: 'living' });
    await loadSettings(runtime, AVAILABLE);
    expect(runtime).toMatchObject({
      voiced: ['hint.1', 'hint.2'],
      tips: [],
      review: { docs: ['doc.a'], asked: true, ended: false },
      channel: 'web',
      hasSave: true,
    });
  });

  it('applySettings sets all values at once', () => {
    const runtime = fakeRuntime(memoryPlatform({}, []));
    const record = { locale: 'de-DE', theme: 'light', voiceVolume: 0, effectsVolume: 0.3, transitions: 'quick', textSize: 125, contrast: true } as const;
    applySettings(runtime, record);
    expect(runtime).toMatchObject(record);
  });
});
