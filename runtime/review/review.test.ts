import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { PlatformAdapter, ReviewRecord } from '../platform/types';
import { REVIEW_DELAY_MS, reviewAtEnd, reviewStackChange, storeReviewUrl, type ModalLike, type ReviewRuntime } from './review';

const doc = (title: string): ModalLike => ({ type: 'doc', title });
const puzzle: ModalLike = { type: 'puzzle' };

/** `stores` null stands for an unset option. */
function runtime(channel = 'mac-app-store', screen = 'play', stores: ReviewRuntime['options']['stores'] | null = { appStore: '123' }) {
  const writes: ReviewRecord[] = [];
  let requests = 0;
  const platform = {
    storage: { read: async () => undefined, write: async (_key: string, text: string) => void writes.push(JSON.parse(text)), remove: async () => {} },
    requestReview: async () => void (requests += 1),
  } as unknown as PlatformAdapter;
  const target: ReviewRuntime = {
    options: { platform, stores: stores ?? undefined },
    channel,
    screen,
    review: { docs: [], asked: false, ended: false },
    storageKey: (name) => `quorril.${name}`,
  };
  return { target, writes, requests: () => requests };
}

/** Feeds a sequence of modal stacks (starting from an empty one) through the watcher step. */
function replay(target: ReviewRuntime, stacks: ModalLike[][]): void {
  let previous: ModalLike[] = [];
  for (const next of stacks) {
    reviewStackChange(target, next, previous);
    previous = next;
  }
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe('mid-game review prompt', () => {
  it.each<[string, ModalLike[][], number]>([
    ['the third distinct document closed onto an empty stack', [[doc('a')], [], [doc('b')], [], [doc('c')], []], 1],
    ['the same document three times counts once', [[doc('a')], [], [doc('a')], [], [doc('a')], []], 0],
    ['the third closed above a puzzle does not prompt', [[doc('a')], [], [doc('b')], [], [puzzle], [puzzle, doc('c')], [puzzle]], 0],
    ['…the next document closed onto an empty stack does', [[doc('a')], [], [doc('b')], [], [puzzle, doc('c')], [puzzle], [doc('a')], []], 1],
    ['two documents stacked count as two', [[doc('a')], [doc('a'), doc('b')], [], [doc('c')], []], 1],
    ['only once, however many documents follow', [[doc('a')], [], [doc('b')], [], [doc('c')], [], [doc('d')], []], 1],
    ['closing a settings dialog is no document closed', [[doc('a')], [], [doc('b')], [], [doc('c')], [{ type: 'settings' }], []], 0],
  ])('%s', async (_name, stacks, expected) => {
    const { target, requests } = runtime();
    replay(target, stacks);
    expect(requests()).toBe(0); // always after the delay
    await vi.advanceTimersByTimeAsync(REVIEW_DELAY_MS);
    expect(requests()).toBe(expected);
    expect(target.review.asked).toBe(expected > 0);
  });

  it.each([
    ['in the browser', 'web', 'play', { appStore: '1' }],
    ['in a direct build', 'direct', 'play', { appStore: '1' }],
    ['without store ids', 'play', 'play', null],
    ['during the epilogue', 'play', 'ending', { play: 'app' }],
  ])('never prompts %s', async (_name, channel, screen, stores) => {
    const { target, requests } = runtime(channel, screen, stores);
    replay(target, [[doc('a')], [], [doc('b')], [], [doc('c')], []]);
    await vi.advanceTimersByTimeAsync(REVIEW_DELAY_MS);
    expect(requests()).toBe(0);
    expect(target.review.docs).toEqual(['a', 'b', 'c']);
  });

  it('stores the titles in order of first opening, and the asked flag', async () => {
    const { target, writes } = runtime();
    replay(target, [[doc('b')], [doc('b'), doc('a')], [], [doc('c')], []]);
    expect(writes.at(-1)).toEqual({ docs: ['b', 'a', 'c'], asked: true, ended: false });
  });

  it('a record that was already asked stays quiet after a new game', async () => {
    const { target, requests } = runtime();
    target.review = { docs: ['a', 'b', 'c'], asked: true, ended: false };
    replay(target, [[doc('d')], []]);
    await vi.advanceTimersByTimeAsync(REVIEW_DELAY_MS);
    expect(requests()).toBe(0);
  });
});

describe('end-of-game review prompt', () => {
  it('is requested once, 800 ms later', async () => {
    const { target, requests, writes } = runtime('play', 'title', { play: 'org.example' });
    reviewAtEnd(target);
    reviewAtEnd(target);
    await vi.advanceTimersByTimeAsync(REVIEW_DELAY_MS - 1);
    expect(requests()).toBe(0);
    await vi.advanceTimersByTimeAsync(1);
    expect(requests()).toBe(1);
    expect(writes).toEqual([{ docs: [], asked: false, ended: true }]);
  });

  it('is never requested outside the store channels', async () => {
    const { target, requests } = runtime('direct');
    reviewAtEnd(target);
    await vi.advanceTimersByTimeAsync(REVIEW_DELAY_MS);
    expect([requests(), target.review.ended]).toEqual([0, false]);
  });
});

describe('store review addresses', () => {
  const stores = { play: 'org.velmora.game', appStore: '6450001', microsoft: '9NBLGGH' };
  it.each([
    ['play', stores, 'https://play.google.com/store/apps/details?id=org.velmora.game'],
    ['app-store', stores, 'https://apps.apple.com/app/id6450001?action=write-review'],
    ['mac-app-store', stores, 'macappstore://apps.apple.com/app/id6450001?action=write-review'],
    ['microsoft-store', stores, 'ms-windows-store://review/?ProductId=9NBLGGH'],
    ['play', { play: 'a b&c' }, 'https://play.google.com/store/apps/details?id=a%20b%26c'],
    ['web', stores, ''],
    ['direct', stores, ''],
    ['play', { appStore: '1' }, ''],
    ['app-store', { appStore: '' }, ''],
    ['play', undefined, ''],
    ['toString', stores, ''],
  ])('%s with %j', (channel, ids, expected) => {
    expect(storeReviewUrl(channel, ids)).toBe(expected);
  });
});
