// The narration panels keep the newest line in view across a change of language.
import '../testing/dom';
import { flushSync, tick } from 'svelte';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { core, harness } from '$runtime/game/testing/kit';
import { mountView, type Mounted } from '../testing/mount';
import NarrationLog from './NarrationLog.svelte';
import NarrationStrip from './NarrationStrip.svelte';

let mounted: Mounted | undefined;
afterEach(() => mounted?.unmount());

describe('narration log', () => {
  // Another language lays the same lines out in longer or shorter words; without a scroll the
  // newest line ends up cut at the bottom of the panel.
  it('scrolls to its end again when the language changes, not only when a line arrives', async () => {
    const h = harness('small', { locales: JSON.parse(core.shippedLocales()) });
    await h.runtime.newGame();
    mounted = mountView(h.runtime, NarrationLog);
    const log = mounted.target.querySelector<HTMLElement>('[data-log]')!;
    const scrollTo = vi.fn();
    log.scrollTo = scrollTo as typeof log.scrollTo;
    await tick();
    scrollTo.mockClear();

    h.runtime.locale = 'de-DE';
    flushSync();
    await tick();
    expect(scrollTo).toHaveBeenCalledWith(expect.objectContaining({ top: log.scrollHeight }));
  });
});

describe('narration strip', () => {
  it('measures the latest line again when the language changes', async () => {
    const h = harness('small', { locales: JSON.parse(core.shippedLocales()) });
    await h.runtime.newGame();
    mounted = mountView(h.runtime, NarrationStrip, { onlog: () => {} });
    const reading = mounted.target.querySelector<HTMLElement>('[data-narration] .reading')!;
    await tick();
    expect(reading.classList.contains('cut')).toBe(false);

    // the German words no longer fit the strip
    Object.defineProperty(reading, 'scrollHeight', { configurable: true, get: () => 120 });
    Object.defineProperty(reading, 'clientHeight', { configurable: true, get: () => 60 });
    h.runtime.locale = 'de-DE';
    flushSync();
    await tick();
    flushSync();
    expect(reading.classList.contains('cut')).toBe(true);
  });
});
