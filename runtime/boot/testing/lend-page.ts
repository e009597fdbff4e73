// Lends a happy-dom page's globals to Node before any component module loads (Svelte reads
// `window` and `document` when its DOM helpers start). Import it first.

import { Window as HappyWindow } from 'happy-dom';

export const page = new HappyWindow({ url: 'https://velmora.test/game/index.html' });

const LENT = ['window', 'document', 'navigator', 'Node', 'Element', 'HTMLElement', 'Text', 'Comment', 'DocumentFragment', 'Event'];
const saved = new Map<string, PropertyDescriptor | undefined>();

for (const name of LENT) {
  saved.set(name, Object.getOwnPropertyDescriptor(globalThis, name));
  const value = name === 'window' ? page : (page as unknown as Record<string, unknown>)[name];
  Object.defineProperty(globalThis, name, { value, configurable: true, writable: true });
}

/** Gives the globals back (call after the suite). */
export function returnPage(): void {
  for (const [name, descriptor] of saved) {
    if (descriptor) Object.defineProperty(globalThis, name, descriptor);
    else delete (globalThis as Record<string, unknown>)[name];
  }
}
