// Runs in Node over a happy-dom window of its own, with fake timers standing in for frames.
import { Window as HappyWindow } from 'happy-dom';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { waitUntilRendered, type ReadyEnvironment } from './ready';

function page(body: string): Document {
  const window = new HappyWindow();
  window.document.body.innerHTML = body;
  return window.document as unknown as Document;
}

function environment(document: Document): ReadyEnvironment {
  return {
    document,
    flush: async () => {},
    frame: () => new Promise((resolve) => setTimeout(resolve, 16)),
    now: () => Date.now(),
  };
}

function stillLoading(image: Element): void {
  Object.defineProperty(image, 'complete', { value: false });
}

/** Settles the check within the fake clock and gives its outcome. */
async function outcome(document: Document): Promise<string> {
  const result = waitUntilRendered(environment(document)).then(
    () => 'settled',
    (error: Error) => error.message,
  );
  await vi.advanceTimersByTimeAsync(6000);
  return result;
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe('waitUntilRendered', () => {
  it('settles on a still page with nothing loading', async () => {
    expect(await outcome(page('<main><p>Velmora</p></main>'))).toBe('settled');
  });

  it.each([
    [
      'a photo that never decodes and the stage marker',
      '<img src="/assets/living.webp"><div data-pending="scene"></div>',
      'not settled after 5000ms: still loading /assets/living.webp, scene',
    ],
    ['an empty marker (a tip waiting)', '<div data-pending hidden></div>', 'not settled after 5000ms: still loading '],
    ['two markers in document order', '<i data-pending="tip"></i><b data-pending="scene"></b>', 'not settled after 5000ms: still loading tip, scene'],
  ])('fails by its deadline with %s', async (_name, body, message) => {
    const document = page(body);
    document.querySelectorAll('img').forEach(stillLoading);
    expect(await outcome(document)).toBe(message);
  });

  it('fails when the layout keeps moving', async () => {
    const document = page('<div id="drift"></div>');
    let x = 0;
    const drift = document.getElementById('drift') as HTMLElement;
    drift.getBoundingClientRect = () => ({ x: (x += 1), y: 0, width: 10, height: 10 }) as DOMRect;
    expect(await outcome(document)).toBe('not settled after 5000ms: layout keeps moving');
  });

  it('settles once a moving layout comes to rest', async () => {
    const document = page('<div id="drift"></div>');
    let x = 0;
    const drift = document.getElementById('drift') as HTMLElement;
    drift.getBoundingClientRect = () => ({ x: Math.min((x += 1), 20), y: 0, width: 10, height: 10 }) as DOMRect;
    expect(await outcome(document)).toBe('settled');
  });
});
