// Choosing the platform adapter: the native one inside the host (its bridge module is loaded only
// there), the browser one everywhere else.

import { createBrowserPlatform } from '../platform/browser';
import { isNativeHost } from '../platform/ipc';
import type { PlatformAdapter } from '../platform/types';

/** The shipped page's exit address in the browser. */
export const WEB_EXIT = '../';

/** The native adapter inside the host; a failure to load its module stops the boot. */
export async function selectPlatform(exitUrl: string, scope: Window = window): Promise<PlatformAdapter> {
  if (!isNativeHost(scope)) return createBrowserPlatform(exitUrl, scope);
  const bridge = await import('../platform/native');
  return bridge.createPlatform(scope);
}
