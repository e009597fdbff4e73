// Runs in Node (where Svelte's effects flush) over a happy-dom window of its own.
import { readFileSync } from 'node:fs';
import { Window as HappyWindow } from 'happy-dom';
import { flushSync } from 'svelte';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { createBrowserPlatform } from './browser';
import { createNativePlatform } from './native';
import { SettingsFixture } from './testing/settings-runtime.svelte';
import type { IpcClient } from './ipc';
import type { PlatformAdapter } from './types';
import { watchAppearance, watchSettings } from './watchers.svelte';

// read from disk: vitest hands CSS imports over empty
const themeSheet = readFileSync(new URL('./theme.css', import.meta.url), 'utf8');

const page = new HappyWindow();
const document = page.document as unknown as Document;
const navigator = page.navigator as unknown as Navigator;

function memoryPlatform() {
  const writes: [string, string][] = [];
  const platform: PlatformAdapter = {
    ...createBrowserPlatform('', page as unknown as Window),
    storage: { read: async () => undefined, write: async (k, v) => void writes.push([k, v]), remove: async () => {} },
  };
  return { platform, writes };
}

let stops: (() => void)[] = [];
afterEach(() => {
  stops.forEach((stop) => stop());
  stops = [];
});

describe('settings watcher', () => {
  it('writes the whole record after each change, not at start', () => {
    const { platform, writes } = memoryPlatform();
    const runtime = new SettingsFixture({ platform });
    stops.push(watchSettings(runtime));
    flushSync();
    expect(writes).toEqual([]);
    runtime.locale = 'de-DE';
    flushSync();
    runtime.effectsVolume = 0.25;
    flushSync();
    runtime.transitions = 'quick';
    flushSync();
    expect(writes.map(([key, text]) => [key, JSON.parse(text)])).toEqual([
      ['quorril.settings', { locale: 'de-DE', theme: 'dark', voiceVolume: 1, effectsVolume: 0.5, transitions: 'films', textSize: 100, contrast: false }],
      ['quorril.settings', { locale: 'de-DE', theme: 'dark', voiceVolume: 1, effectsVolume: 0.25, transitions: 'films', textSize: 100, contrast: false }],
      ['quorril.settings', { locale: 'de-DE', theme: 'dark', voiceVolume: 1, effectsVolume: 0.25, transitions: 'quick', textSize: 100, contrast: false }],
    ]);
    expect(runtime.voiceStops).toBe(0);
  });

  it('stops the voice whenever a change leaves the voice volume at 0', () => {
    const { platform } = memoryPlatform();
    const runtime = new SettingsFixture({ platform });
    stops.push(watchSettings(runtime));
    flushSync();
    runtime.voiceVolume = 0;
    flushSync();
    runtime.effectsVolume = 0.1;
    flushSync();
    expect(runtime.voiceStops).toBe(2);
  });
});

describe('appearance watcher', () => {
  let sent: unknown[] = [];
  const client: IpcClient = {
    invoke: async (cmd, args) => void sent.push({ cmd, args }) as never,
    registerCallback: () => 0,
  };

  beforeEach(() => {
    sent = [];
    document.head.innerHTML = `<meta name="color-scheme" content="dark"><style>${themeSheet}</style>`;
    document.documentElement.className = '';
  });

  it('applies the theme class first, so the host gets the light background', () => {
    const platform = createNativePlatform(client, { document, navigator });
    const runtime = new SettingsFixture({ platform, themes: true });
    stops.push(watchAppearance(runtime, document));
    flushSync();
    runtime.theme = 'light';
    flushSync();
    expect(document.documentElement.classList.contains('pnc-theme-light')).toBe(true);
    expect(document.querySelector('meta[name="color-scheme"]')?.getAttribute('content')).toBe('light');
    expect(sent).toEqual([
      { cmd: 'plugin:pnc-shell|appearance', args: { payload: { appearance: 'dark', background: '#121214' } } },
      { cmd: 'plugin:pnc-shell|appearance', args: { payload: { appearance: 'light', background: '#efebe3' } } },
    ]);
  });

  it('applies the text size to the root font and high contrast as a class, at once', () => {
    const platform = createNativePlatform(client, { document, navigator });
    const runtime = new SettingsFixture({ platform });
    stops.push(watchAppearance(runtime, document));
    flushSync();
    expect([document.documentElement.style.fontSize, document.documentElement.classList.contains('pnc-contrast')]).toEqual(['', false]);
    runtime.textSize = 150;
    runtime.contrast = true;
    flushSync();
    expect([document.documentElement.style.fontSize, document.documentElement.classList.contains('pnc-contrast')]).toEqual(['150%', true]);
    runtime.textSize = 100;
    flushSync();
    expect(document.documentElement.style.fontSize).toBe('');
  });

  it('keeps the dark palette when the light theme may not be chosen', () => {
    const platform = createNativePlatform(client, { document, navigator });
    const runtime = new SettingsFixture({ platform });
    runtime.themes = false;
    runtime.theme = 'light';
    stops.push(watchAppearance(runtime, document));
    flushSync();
    expect(document.documentElement.classList.contains('pnc-theme-light')).toBe(false);
    expect(sent).toEqual([
      { cmd: 'plugin:pnc-shell|appearance', args: { payload: { appearance: 'dark', background: '#121214' } } },
    ]);
  });
});
