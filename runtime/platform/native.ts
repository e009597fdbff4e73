// The platform adapter inside the native host. Loaded on demand by the boot code, only when the
// host's bridge is present; every operation is a host command whose failure is swallowed here.

import {
  APP, BACK_EVENT, MAIN_WINDOW, OPENER, SHELL, STORE, STORE_FILE, WINDOW, preferredLanguages,
} from './constants';
import { isPhoneOrTablet } from './device';
import { createIpcClient, nativeHandler, type IpcClient } from './ipc';
import { pageBackground, setColorScheme } from './page';
import type { PlatformAdapter, PlatformStorage } from './types';

// ─── Helpers ─────────────────────────────────────────────────────────────────────────────────────

/** Invokes a command whose result does not matter; its failure is dropped. */
async function quietly(client: IpcClient, cmd: string, args?: Record<string, unknown>): Promise<void> {
  try {
    await client.invoke(cmd, args);
  } catch {
    // the host refused or failed: nothing to tell the player
  }
}

// ─── Storage on the host's store file ────────────────────────────────────────────────────────────

/** The store file is opened by the first operation; a failed open is retried by the next one. */
function storeFile(client: IpcClient): PlatformStorage {
  let opening: Promise<number> | undefined;
  const rid = (): Promise<number> => {
    opening ??= client.invoke<number>(STORE.load, { path: STORE_FILE });
    opening.catch(() => (opening = undefined));
    return opening;
  };
  return {
    async read(key) {
      try {
        const answer = await client.invoke<unknown>(STORE.get, { rid: await rid(), key });
        if (!Array.isArray(answer) || answer[1] !== true) return undefined;
        return typeof answer[0] === 'string' ? answer[0] : undefined;
      } catch {
        return undefined;
      }
    },
    async write(key, text) {
      try {
        const id = await rid();
        await client.invoke(STORE.set, { rid: id, key, value: text });
        await client.invoke(STORE.save, { rid: id });
      } catch {
        // a failed write goes unnoticed; the next write saves everything again
      }
    },
    async remove(key) {
      try {
        const id = await rid();
        await client.invoke(STORE.delete, { rid: id, key });
        await client.invoke(STORE.save, { rid: id });
      } catch {
        // as for writes
      }
    },
  };
}

// ─── Media as blob addresses ─────────────────────────────────────────────────────────────────────

/** What turning a file into a `blob:` address needs of the page. */
export interface MediaAccess {
  fetch(url: string): Promise<Response>;
  createObjectURL(blob: Blob): string;
}

// The web view's media player (GStreamer) accepts blob, data, file and http(s) addresses only, so a
// film or voice line from the asset scheme fails as "source not supported"; fetch does serve it.
const PLAYABLE_AS_IS = /^(?:blob|data|https?|file):/i;

async function blobUrl(media: MediaAccess, url: string): Promise<string> {
  const response = await media.fetch(url);
  if (!response.ok) throw new Error(`${url}: status ${response.status}`);
  return media.createObjectURL(await response.blob());
}

/**
 * One blob address per file for the page's lifetime, given at once after the first fetch; a failed
 * fetch is forgotten, so the next call tries again.
 */
function blobCache(media: MediaAccess): (url: string) => string | Promise<string> {
  const made = new Map<string, string | Promise<string>>();
  return (url) => {
    if (url === '' || PLAYABLE_AS_IS.test(url)) return url;
    const known = made.get(url);
    if (known !== undefined) return typeof known === 'string' ? known : known.catch(() => url);
    const fetching = blobUrl(media, url);
    made.set(url, fetching);
    return fetching.then(
      (blob) => {
        made.set(url, blob);
        return blob;
      },
      () => {
        if (made.get(url) === fetching) made.delete(url);
        return url;
      },
    );
  };
}

/** The page's fetch (the scope's, for the bridge module's window) and object addresses. */
function pageMedia(scope: Pick<Window, 'fetch'> = globalThis): MediaAccess {
  return {
    fetch: (url) => scope.fetch(url),
    createObjectURL: (blob) => URL.createObjectURL(blob),
  };
}

// ─── The adapter ─────────────────────────────────────────────────────────────────────────────────

async function toggleFullscreen(client: IpcClient): Promise<void> {
  try {
    const current = await client.invoke<unknown>(WINDOW.isFullscreen, { label: MAIN_WINDOW });
    await client.invoke(WINDOW.setFullscreen, { label: MAIN_WINDOW, value: current !== true });
  } catch {
    // the window keeps its state
  }
}

async function channel(client: IpcClient): Promise<string> {
  try {
    const answer = await client.invoke<unknown>(SHELL.channel);
    return typeof answer === 'string' ? answer : 'direct';
  } catch {
    return 'direct';
  }
}

export interface NativeEnvironment {
  document: Document;
  navigator: Pick<Navigator, 'userAgent' | 'maxTouchPoints' | 'languages' | 'language'>;
  /** The page's fetch and object addresses; the global ones when absent. */
  media?: MediaAccess;
}

/** The native adapter over a command client. */
export function createNativePlatform(
  client: IpcClient,
  env: NativeEnvironment = { document, navigator },
): PlatformAdapter {
  const handheld = isPhoneOrTablet(env.navigator);
  const playable = blobCache(env.media ?? pageMedia());
  return {
    kind: 'native',
    storage: storeFile(client),
    canFullscreen: !handheld,
    toggleFullscreen: () => toggleFullscreen(client),
    canQuit: !handheld,
    quit: () => quietly(client, WINDOW.close, { label: MAIN_WINDOW }),
    exit: () => quietly(client, APP.exit, { code: 0 }),
    locales: () => preferredLanguages(env.navigator),
    channel: () => channel(client),
    openUrl: (url) => quietly(client, OPENER.openUrl, { url }),
    requestReview: () => quietly(client, SHELL.requestReview),
    async appearance(mode) {
      try {
        setColorScheme(mode, env.document);
        const background = pageBackground(env.document);
        await client.invoke(SHELL.appearance, { payload: { appearance: mode, background } });
      } catch {
        // the window frame keeps its colours
      }
    },
    async onBack(handler) {
      try {
        const id = client.registerCallback(() => handler());
        await client.invoke(APP.registerListener, { event: BACK_EVENT, handler: id });
      } catch {
        // no system back button then
      }
    },
    playableUrl: (url) => playable(url),
  };
}

/** The bridge module's factory: the adapter over the host's "pnc" handler. */
export function createPlatform(scope: Window = window): PlatformAdapter {
  const handler = nativeHandler(scope);
  if (!handler) throw new Error('the native command bridge is not available');
  return createNativePlatform(createIpcClient(handler, scope), {
    document: scope.document,
    navigator: scope.navigator,
    media: pageMedia(scope),
  });
}
