// Choosing the platform adapter: the native one inside the host (its bridge module is loaded only
// there), the browser one everywhere else.

import { createBrowserPlatform } from '../platform/browser';
import { isNativeHost } from '../platform/ipc';
import type { PlatformAdapter } from '../platform/types';

/** The shipped page's exit address in the browser. */
export const WEB_EXIT = '../';

/**
 * The native adapter inside the host (which reports its own channel); elsewhere the browser one on
 * the build's `webChannel`. A failure to load the native module stops the boot.
 */
export async function selectPlatform(exitUrl: string, scope: Window = window, webChannel = 'web'): Promise<PlatformAdapter> {
  if (!isNativeHost(scope)) return createBrowserPlatform(exitUrl, scope, webChannel);
  const bridge = await import('../platform/native');
  return bridge.createPlatform(scope);
}
