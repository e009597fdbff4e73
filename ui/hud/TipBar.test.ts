import '../testing/dom';
import { flushSync } from 'svelte';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { harness } from '$runtime/game/testing/kit';
import { mountView, type Mounted } from '../testing/mount';
import TipBar from './TipBar.svelte';

let mounted: Mounted | undefined;
beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  mounted?.unmount();
  vi.useRealTimers();
});

async function tipBar() {
  const h = harness('small', { tips: true });
  await h.runtime.newGame();
  h.runtime.screen = 'play';
  mounted = mountView(h.runtime, TipBar);
  const q = (selector: string) => mounted!.target.querySelector<HTMLElement>(selector);
  return { h, q };
}

describe('first-time tips', () => {
  it('wait 1500 ms behind a pending marker, then show; dismissing stores the tip', async () => {
    const { h, q } = await tipBar();
    expect(q('[data-tip]')).toBeNull();
    expect(q('[data-pending]')).not.toBeNull();
    vi.advanceTimersByTime(1499);
    flushSync();
    expect(q('[data-tip]')).toBeNull();
    vi.advanceTimersByTime(1);
    flushSync();
    expect(q('[data-tip]')?.dataset.tipId).toBe('look');
    expect(q('[data-pending]')).toBeNull();
    q('[data-action="tip-ok"]')!.click();
    flushSync();
    // the card fades out, out of reach of the pointer and the keyboard meanwhile
    expect(q('[data-tip]')?.inert).toBe(true);
    expect(h.runtime.tips).toEqual(['look']);
    await vi.runAllTimersAsync();
    flushSync();
    expect(q('[data-tip]')).toBeNull();
    expect(h.platform.stored.get(h.runtime.storageKey('tips'))).toBe('["look"]');
  });

  it('a dialog opened during the wait starts it again from the beginning', async () => {
    const { h, q } = await tipBar();
    vi.advanceTimersByTime(1000);
    h.runtime.pushModal({ type: 'pause' });
    flushSync();
    vi.advanceTimersByTime(1000);
    h.runtime.popModal();
    flushSync();
    vi.advanceTimersByTime(1000);
    flushSync();
    expect(q('[data-tip]')).toBeNull();
    vi.advanceTimersByTime(500);
    flushSync();
    expect(q('[data-tip]')?.dataset.tipId).toBe('look');
  });
});
