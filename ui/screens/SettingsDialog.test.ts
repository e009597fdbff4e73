import '../testing/dom';
import { flushSync } from 'svelte';
import { afterEach, describe, expect, it } from 'vitest';
import { core, harness } from '$runtime/game/testing/kit';
import App from '../App.svelte';
import { mountView, type Mounted } from '../testing/mount';

let mounted: Mounted | undefined;
afterEach(() => mounted?.unmount());

function settingsOpen() {
  const h = harness('small', { locales: JSON.parse(core.shippedLocales()), themes: true });
  h.runtime.screen = 'title';
  mounted = mountView(h.runtime, App);
  h.runtime.pushModal({ type: 'settings' });
  flushSync();
  const q = (selector: string) => mounted!.target.querySelector<HTMLElement>(selector);
  const click = (selector: string) => {
    q(selector)!.click();
    flushSync();
  };
  return { h, q, click };
}

describe('settings dialog', () => {
  it('Back leaves every setting as it was, though another language was picked', () => {
    const { h, q, click } = settingsOpen();
    click('[data-language]');
    click('[data-language-option="de-DE"]');
    click('[data-theme-option="light"]');
    click('[data-transitions-option="quick"]');
    expect(q('[data-language]')!.textContent).toContain('Deutsch');
    expect(h.runtime.locale).toBe('en-US');
    click('[data-action="settings-back"]');
    expect(h.runtime.locale).toBe('en-US');
    expect(h.runtime.theme).toBe('dark');
    expect(h.runtime.transitions).toBe('films');
    expect(q('[data-modal="settings"]')).toBeNull();
  });

  it('Save hands over the text size and high contrast; Back does not', () => {
    const { h, click } = settingsOpen();
    click('[data-text-size="150"]');
    click('[data-setting="contrast"]');
    click('[data-action="settings-back"]');
    expect([h.runtime.textSize, h.runtime.contrast]).toEqual([100, false]);
    h.runtime.pushModal({ type: 'settings' });
    flushSync();
    click('[data-text-size="125"]');
    click('[data-setting="contrast"]');
    click('[data-action="save-settings"]');
    expect([h.runtime.textSize, h.runtime.contrast]).toEqual([125, true]);
  });

  it('Save switches the language and every text with it', () => {
    const { h, q, click } = settingsOpen();
    const before = q('[data-action="new-game"]')!.textContent;
    click('[data-language]');
    click('[data-language-option="de-DE"]');
    click('[data-transitions-option="quick"]');
    expect(q('[data-transitions-option="quick"]')!.getAttribute('aria-pressed')).toBe('true');
    click('[data-action="save-settings"]');
    expect(h.runtime.locale).toBe('de-DE');
    expect(h.runtime.transitions).toBe('quick');
    expect(q('.pnc-root')!.getAttribute('lang')).toBe('de-DE');
    expect(document.documentElement.lang).toBe('de-DE');
    expect(q('[data-action="new-game"]')!.textContent).not.toBe(before);
  });
});
