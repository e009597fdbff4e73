// The browser build's offline copy: the game page registers its service worker (served as
// /game/sw.js by the build) and links the web app manifest, so that the game loads again without
// the network and can be installed from the browser. Inside the desktop host neither happens: the
// host serves every file from its executable already.

import { isNativeHost } from '../platform/ipc';

export const WORKER_URL = '/game/sw.js';
export const WORKER_SCOPE = '/game/';
export const MANIFEST_URL = '/game/manifest.webmanifest';

/** The served files the page fetched before the worker took over: photos, fonts, the core. */
function fetchedAssets(scope: Window): string[] {
  const origin = scope.location.origin;
  return scope.performance
    .getEntriesByType('resource')
    .map((entry) => entry.name)
    .filter((name) => name.startsWith(`${origin}/assets/`));
}

/** Registers the worker and links the manifest, in a browser only; failures stay unnoticed. */
export async function startOffline(scope: Window = window): Promise<void> {
  const workers = scope.navigator.serviceWorker;
  if (isNativeHost(scope) || !workers) return;
  const link = scope.document.createElement('link');
  link.rel = 'manifest';
  link.href = MANIFEST_URL;
  scope.document.head.append(link);
  try {
    await workers.register(WORKER_URL, { scope: WORKER_SCOPE });
    const ready = await workers.ready;
    ready.active?.postMessage({ velmoraCache: fetchedAssets(scope) });
  } catch {
    // no offline copy this time (a private window, or a browser that refuses workers)
  }
}
