// bootGame over the real core and runtime, mounting a stand-in root view into a happy-dom page.
// Runs in Node (where Svelte's effects flush), with the page's globals lent from happy-dom.
// the core loads first (it must not take the page for a browser), then the page is lent
import { core, fakePlatform, settle } from '../game/testing/kit';
import { returnPage } from './testing/lend-page';
import { flushSync, unmount } from 'svelte';
import { afterAll, describe, expect, it } from 'vitest';
import type { RuntimeOptions } from '../game/types';
import { availableLocales, bootGame } from './boot';
import FakeApp from './testing/FakeApp.svelte';

afterAll(returnPage);

function options(stored: Record<string, string>): RuntimeOptions {
  return {
    core,
    source: core.Game.shipped(),
    platform: fakePlatform(stored),
    locales: JSON.parse(core.shippedLocales()) as RuntimeOptions['locales'],
    themes: true,
  };
}

describe('bootGame', () => {
  it('lists the base language and every table, sorted', () => {
    expect(availableLocales({ locales: { 'ru-RU': {}, 'de-DE': {} } })).toEqual(['de-DE', 'en-US', 'ru-RU']);
    expect(availableLocales({})).toEqual(['en-US']);
  });

  it('loads the settings, starts the watchers and mounts the root view in place of the spinner', async () => {
    document.body.innerHTML = '<div id="app"><div class="boot" data-boot aria-hidden="true"></div></div>';
    const boot = options({ 'quorril.settings': '{"locale":"de-DE","theme":"light"}' });
    const app = await bootGame(boot, FakeApp);
    expect(app.runtime.screen).toBe('title');
    expect(app.runtime.locale).toBe('de-DE');

    const target = document.getElementById('app') as HTMLElement;
    const mounted = app.mount(target);
    flushSync();
    expect(target.querySelector('[data-boot]')).toBeNull();
    const shown = target.querySelector('.fake-app');
    expect([shown?.getAttribute('data-screen'), shown?.getAttribute('lang'), shown?.textContent]).toEqual(['title', 'de-DE', 'light']);
    expect(document.documentElement.classList.contains('pnc-theme-light')).toBe(true);

    app.runtime.voiceVolume = 0.4; // the settings watcher persists a change
    flushSync();
    await settle();
    const platform = boot.platform as ReturnType<typeof fakePlatform>;
    expect(JSON.parse(platform.stored.get('quorril.settings') ?? '')).toEqual({
      locale: 'de-DE',
      theme: 'light',
      voiceVolume: 0.4,
      effectsVolume: 0.5,
      transitions: 'films',
      textSize: 100,
      contrast: false,
    });
    app.stop();
    unmount(mounted);
  });
});
