import { describe, expect, it } from 'vitest';
import { readReviewRecord, readSettingsRecord } from './records';

describe('settings record read rules', () => {
  it.each([
    ['nothing stored', undefined, { locale: '', theme: 'dark', voiceVolume: 1, effectsVolume: 0.5 }],
    ['not JSON', '{locale', { locale: '', theme: 'dark', voiceVolume: 1, effectsVolume: 0.5 }],
    ['a JSON list', '[1,2]', { locale: '', theme: 'dark', voiceVolume: 1, effectsVolume: 0.5 }],
    ['only muted', '{"muted":true}', { locale: '', theme: 'dark', voiceVolume: 0, effectsVolume: 0 }],
    ['muted with a voice volume', '{"muted":true,"voiceVolume":0.4}', { voiceVolume: 0.4, effectsVolume: 0 }],
    ['muted not exactly true', '{"muted":"yes"}', { voiceVolume: 1, effectsVolume: 0.5 }],
    ['volume above 1', '{"voiceVolume":7}', { voiceVolume: 1 }],
    ['volume below 0', '{"voiceVolume":-2,"effectsVolume":-0.1}', { voiceVolume: 0, effectsVolume: 0 }],
    ['volume as text', '{"voiceVolume":"0.3","effectsVolume":"1"}', { voiceVolume: 1, effectsVolume: 0.5 }],
    ['volume null', '{"effectsVolume":null}', { effectsVolume: 0.5 }],
    ['light theme', '{"theme":"light"}', { theme: 'light' }],
    ['unknown theme', '{"theme":"sepia"}', { theme: 'dark' }],
    ['locale kept as text', '{"locale":"fr-FR"}', { locale: 'fr-FR' }],
    ['locale not text', '{"locale":7}', { locale: '' }],
    ['quick transitions', '{"transitions":"quick"}', { transitions: 'quick' }],
    ['transitions absent', '{"theme":"light"}', { transitions: 'films' }],
    ['unknown transitions', '{"transitions":"none"}', { transitions: 'films' }],
    ['transitions not text', '{"transitions":true}', { transitions: 'films' }],
    ['nothing stored: reading aids off', undefined, { textSize: 100, contrast: false }],
    ['a larger text size', '{"textSize":150}', { textSize: 150 }],
    ['a text size not offered', '{"textSize":130}', { textSize: 100 }],
    ['a text size as text', '{"textSize":"125"}', { textSize: 100 }],
    ['high contrast', '{"contrast":true}', { contrast: true }],
    ['contrast truthy but not true', '{"contrast":1}', { contrast: false }],
  ])('%s', (_name, text, expected) => {
    expect(readSettingsRecord(text)).toMatchObject(expected);
  });
});

describe('review record read rules', () => {
  it.each([
    ['nothing stored', undefined, { docs: [], asked: false, ended: false }],
    ['broken JSON', '{"docs":', { docs: [], asked: false, ended: false }],
    ['non-text titles dropped', '{"docs":["a",3,null,"b"]}', { docs: ['a', 'b'] }],
    ['docs not a list', '{"docs":"a"}', { docs: [] }],
    ['flags exactly true', '{"asked":true,"ended":true}', { asked: true, ended: true }],
    ['flags truthy but not true', '{"asked":"true","ended":1}', { asked: false, ended: false }],
  ])('%s', (_name, text, expected) => {
    expect(readReviewRecord(text)).toMatchObject(expected);
  });
});
