// The platform adapter of an ordinary browser: local storage stands for the store file, the
// Fullscreen API for the window, and navigation to the exit address for quitting.

import { preferredLanguages } from './constants';
import { pageBackground, setColorScheme, setThemeColor } from './page';
import type { Appearance, PlatformAdapter, PlatformStorage } from './types';

/** Runs a fallible step, giving the fallback on any error. */
function attempt<T>(step: () => T, fallback: T): T {
  try {
    return step();
  } catch {
    return fallback;
  }
}

function localStore(scope: Window): PlatformStorage {
  return {
    async read(key) {
      return attempt(() => scope.localStorage.getItem(key) ?? undefined, undefined);
    },
    async write(key, text) {
      attempt(() => scope.localStorage.setItem(key, text), undefined);
    },
    async remove(key) {
      attempt(() => scope.localStorage.removeItem(key), undefined);
    },
  };
}

async function toggleFullscreen(doc: Document): Promise<void> {
  try {
    if (doc.fullscreenElement) await doc.exitFullscreen();
    else await doc.documentElement.requestFullscreen();
  } catch {
    // refused (no gesture, not allowed): the page simply stays as it is
  }
}

/** Reads the "locale" query parameter and removes it from the address in place. */
function takeLocale(scope: Window): string {
  return attempt(() => {
    const url = new URL(scope.location.href);
    const value = url.searchParams.get('locale');
    if (value === null) return '';
    url.searchParams.delete('locale');
    scope.history.replaceState(scope.history.state, '', url.toString());
    return value;
  }, '');
}

function showAppearance(doc: Document, mode: Appearance): void {
  const background = pageBackground(doc);
  setColorScheme(mode, doc);
  if (background !== '') setThemeColor(background, doc);
}

/**
 * The browser adapter; `exitUrl` (the shipped page gives "../") enables quitting. `channel` is the
 * build's distribution channel: "web", or the store whose app wraps the page.
 */
export function createBrowserPlatform(exitUrl = '', scope: Window = window, channel = 'web'): PlatformAdapter {
  const doc = scope.document;
  return {
    kind: 'web',
    storage: localStore(scope),
    canFullscreen: attempt(() => doc.fullscreenEnabled === true, false),
    toggleFullscreen: () => toggleFullscreen(doc),
    canQuit: exitUrl !== '',
    async quit() {
      if (exitUrl !== '') attempt(() => scope.location.assign(exitUrl), undefined);
    },
    async exit() {},
    locales: () => attempt(() => preferredLanguages(scope.navigator), []),
    async channel() {
      return channel;
    },
    async openUrl(url) {
      attempt(() => scope.open(url, '_blank', 'noopener'), null);
    },
    async requestReview() {},
    async appearance(mode) {
      attempt(() => showAppearance(doc, mode), undefined);
    },
    async onBack() {},
    playableUrl: (url) => url,
    takeLocale: () => takeLocale(scope),
  };
}
