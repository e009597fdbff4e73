// The readiness check: the page counts as settled after three consecutive passes with an identical
// layout and nothing loading, or fails after 5000 ms.

import { tick } from 'svelte';

export const SETTLE_DEADLINE_MS = 5000;

export interface ReadyEnvironment {
  document: Document;
  /** Lets the UI apply its pending updates. */
  flush(): Promise<void>;
  /** The next animation frame. */
  frame(): Promise<void>;
  now(): number;
}

const browserEnvironment = (): ReadyEnvironment => ({
  document,
  flush: tick,
  frame: () => new Promise((resolve) => requestAnimationFrame(() => resolve())),
  now: () => Date.now(),
});

/** The promise, or the deadline, whichever comes first. */
function untilDeadline(work: Promise<unknown>, deadline: number, now: number): Promise<void> {
  return new Promise((resolve) => {
    const timer = setTimeout(resolve, Math.max(0, deadline - now));
    work.then(
      () => (clearTimeout(timer), resolve()),
      () => (clearTimeout(timer), resolve()),
    );
  });
}

/** Every element's box as "x,y,width,height", joined with ";". */
export function layoutSignature(doc: Document): string {
  const boxes: string[] = [];
  for (const element of doc.body.querySelectorAll('*')) {
    const box = element.getBoundingClientRect();
    boxes.push(`${box.x},${box.y},${box.width},${box.height}`);
  }
  return boxes.join(';');
}

/** Addresses of the images still loading, then the values of the pending markers. */
export function pendingList(doc: Document): string[] {
  const images = [...doc.querySelectorAll('img')].filter((image) => !image.complete).map((image) => image.currentSrc || image.src);
  const markers = [...doc.querySelectorAll('[data-pending]')].map((element) => element.getAttribute('data-pending') ?? '');
  return [...images, ...markers];
}

export function notSettledMessage(pending: readonly string[]): string {
  const reason = pending.length > 0 ? `still loading ${pending.join(', ')}` : 'layout keeps moving';
  return `not settled after ${SETTLE_DEADLINE_MS}ms: ${reason}`;
}

export async function waitUntilRendered(env: ReadyEnvironment = browserEnvironment()): Promise<void> {
  const deadline = env.now() + SETTLE_DEADLINE_MS;
  let previous = '';
  let stable = 0;
  for (;;) {
    await env.flush();
    const fonts = (env.document as Document & { fonts?: { ready: Promise<unknown> } }).fonts;
    await untilDeadline(fonts?.ready ?? Promise.resolve(), deadline, env.now());
    await untilDeadline(env.frame(), deadline, env.now());
    const signature = layoutSignature(env.document);
    const pending = pendingList(env.document);
    stable = pending.length === 0 && signature === previous ? stable + 1 : 0;
    if (stable >= 2) return;
    if (env.now() > deadline) throw new Error(notSettledMessage(pending));
    previous = signature;
  }
}
