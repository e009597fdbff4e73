import '../testing/dom';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { Viewport } from './viewport.svelte';

// A window whose resolution queries can be told that the ratio moved away from them.
function densityQueries() {
  const lists: { media: string; fire: () => void; listening: () => boolean }[] = [];
  vi.spyOn(window, 'matchMedia').mockImplementation((media: string) => {
    const listeners = new Set<() => void>();
    lists.push({ media, fire: () => listeners.forEach((l) => l()), listening: () => listeners.size > 0 });
    return {
      media,
      matches: false,
      addEventListener: (_: string, l: () => void) => listeners.add(l),
      removeEventListener: (_: string, l: () => void) => listeners.delete(l),
    } as unknown as MediaQueryList;
  });
  const latest = () => lists.filter((l) => l.media.startsWith('(resolution')).at(-1)!;
  return { latest, lists };
}

function setRatio(ratio: number) {
  Object.defineProperty(window, 'devicePixelRatio', { value: ratio, configurable: true });
}

afterEach(() => {
  vi.restoreAllMocks();
  setRatio(1);
});

describe('the device pixel ratio', () => {
  it('follows a move to a denser screen without a resize, and then the next change', () => {
    setRatio(1);
    const queries = densityQueries();
    const viewport = new Viewport();
    const stop = viewport.watch();
    expect(viewport.pixelRatio).toBe(1);
    expect(queries.latest().media).toBe('(resolution: 1dppx)');

    setRatio(2);
    queries.latest().fire();
    expect(viewport.pixelRatio).toBe(2);
    expect(queries.latest().media).toBe('(resolution: 2dppx)');

    setRatio(1.5);
    queries.latest().fire();
    expect(viewport.pixelRatio).toBe(1.5);
    stop();
    expect(queries.lists.some((l) => l.media.startsWith('(resolution') && l.listening())).toBe(false);
  });

  it('follows the page zoom, which resizes the window', () => {
    setRatio(1);
    densityQueries();
    const viewport = new Viewport();
    const stop = viewport.watch();
    setRatio(1.25);
    window.dispatchEvent(new Event('resize'));
    expect(viewport.pixelRatio).toBe(1.25);
    stop();
  });
});
