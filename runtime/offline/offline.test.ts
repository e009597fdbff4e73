// Runs in Node over happy-dom windows of its own.
import { Window as HappyWindow } from 'happy-dom';
import { describe, expect, it } from 'vitest';
import { MANIFEST_URL, WORKER_SCOPE, WORKER_URL, startOffline } from './offline';

/** A page whose browser offers service workers; `native` marks it as the host's web view. */
function page(native: boolean) {
  const scope = new HappyWindow({ url: 'https://velmora.test/game/' }) as unknown as Window;
  const registered: unknown[][] = [];
  const posted: unknown[] = [];
  const serviceWorker = {
    register: async (...args: unknown[]) => registered.push(args),
    ready: Promise.resolve({ active: { postMessage: (message: unknown) => posted.push(message) } }),
  };
  Object.defineProperty(scope.navigator, 'serviceWorker', { value: serviceWorker });
  const fetched = [{ name: 'https://velmora.test/assets/living-a1.webp' }, { name: 'https://fonts.test/x.woff2' }];
  Object.defineProperty(scope, 'performance', { value: { getEntriesByType: () => fetched } });
  if (native) Object.assign(scope, { webkit: { messageHandlers: { pnc: { postMessage: async () => null } } } });
  return { scope, registered, posted };
}

describe('startOffline', () => {
  it('registers the worker, links the manifest and hands over what the page fetched already', async () => {
    const { scope, registered, posted } = page(false);
    await startOffline(scope);
    expect(registered).toEqual([[WORKER_URL, { scope: WORKER_SCOPE }]]);
    expect(scope.document.querySelector('link[rel="manifest"]')?.getAttribute('href')).toBe(MANIFEST_URL);
    expect(posted).toEqual([{ velmoraCache: ['https://velmora.test/assets/living-a1.webp'] }]);
  });

  it('does nothing inside the desktop host', async () => {
    const { scope, registered } = page(true);
    await startOffline(scope);
    expect(registered).toEqual([]);
    expect(scope.document.querySelector('link[rel="manifest"]')).toBeNull();
  });
});
