import { flushSync } from 'svelte';
import { afterEach, beforeEach, expect, it, vi } from 'vitest';
import type { PlatformAdapter } from '../platform/types';
import { REVIEW_DELAY_MS } from './review';
import { ReviewFixture } from './testing/review-runtime.svelte';
import { watchReview } from './watcher.svelte';

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

it('follows every replacement of the modal stack', async () => {
  let requests = 0;
  const platform = {
    storage: { write: async () => {} },
    requestReview: async () => void (requests += 1),
  } as unknown as PlatformAdapter;
  const runtime = new ReviewFixture({ platform, stores: { play: 'org.velmora' } });
  const stop = watchReview(runtime);
  for (const title of ['a', 'b', 'c']) {
    runtime.modals = [{ type: 'doc', title }];
    flushSync();
    runtime.modals = [];
    flushSync();
  }
  await vi.advanceTimersByTimeAsync(REVIEW_DELAY_MS);
  expect(runtime.review).toEqual({ docs: ['a', 'b', 'c'], asked: true, ended: false });
  expect(requests).toBe(1);
  stop();
});
