// @vitest-environment happy-dom
import { beforeEach, describe, expect, it } from 'vitest';
import { createBrowserPlatform } from './browser';

beforeEach(() => {
  localStorage.clear();
  document.head.innerHTML = '<meta name="color-scheme" content="dark"><meta name="theme-color" content="#121214">';
});

describe('browser adapter', () => {
  it.each([
    ['removes the parameter, keeping the rest and the history state', '/game/?locale=ru&x=1', 'ru', '?x=1'],
    ['gives "" without the parameter', '/game/?x=1', '', '?x=1'],
    ['gives an empty parameter as ""', '/game/?locale=', '', ''],
  ])('takeLocale %s', (_name, address, expected, search) => {
    history.replaceState({ keep: 1 }, '', address);
    expect(createBrowserPlatform('../').takeLocale?.()).toBe(expected);
    expect(location.search).toBe(search);
    expect(history.state).toEqual({ keep: 1 });
  });

  it('keeps values in local storage', async () => {
    const { storage } = createBrowserPlatform('../');
    await storage.write('quorril.tips', '["a"]');
    expect(await storage.read('quorril.tips')).toBe('["a"]');
    await storage.remove('quorril.tips');
    expect(await storage.read('quorril.tips')).toBeUndefined();
  });

  it('can quit only with an exit address', () => {
    expect(createBrowserPlatform('../').canQuit).toBe(true);
    expect(createBrowserPlatform('').canQuit).toBe(false);
  });

  it.each(['/assets/opening.mp4', 'velmora://localhost/voice/en-US/a.mp3', ''])(
    'plays media from the address it is given, at once: "%s"',
    (url) => {
      expect(createBrowserPlatform('../').playableUrl(url)).toBe(url);
    },
  );

  it('answers the web channel and the preferred languages', async () => {
    const platform = createBrowserPlatform('../');
    expect(await platform.channel()).toBe('web');
    expect(platform.locales().length).toBeGreaterThan(0);
  });

  it('sets both meta elements from the page background', async () => {
    document.documentElement.style.setProperty('--pnc-bg', ' #efebe3 ');
    await createBrowserPlatform('../').appearance('light');
    expect(document.querySelector('meta[name="color-scheme"]')?.getAttribute('content')).toBe('light');
    expect(document.querySelector('meta[name="theme-color"]')?.getAttribute('content')).toBe('#efebe3');
  });

  it('leaves the theme colour alone when the background is empty', async () => {
    document.documentElement.style.removeProperty('--pnc-bg');
    await createBrowserPlatform('../').appearance('dark');
    expect(document.querySelector('meta[name="theme-color"]')?.getAttribute('content')).toBe('#121214');
  });
});
