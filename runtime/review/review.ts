// The store's own rating prompt: requested once after the player has read a few documents and once
// at the end of the game, only on store channels, and never shown by the game itself.

import { KEYS, REVIEW_CHANNELS, STORE_ID_PLACEHOLDER, STORE_REVIEW } from '../platform/constants';
import type { PlatformOptions, ReviewRecord, StoreIds } from '../platform/types';

/** Every request waits this long after its trigger; nothing cancels it. */
export const REVIEW_DELAY_MS = 800;
/** Distinct documents read before the mid-game prompt. */
export const DOCS_BEFORE_PROMPT = 3;

/** The part of the runtime the review prompt reads and writes. */
export interface ReviewRuntime {
  readonly options: PlatformOptions;
  readonly channel: string;
  readonly screen: string;
  review: ReviewRecord;
  storageKey(name: string): string;
}

/** A modal as the review watcher sees it: only "doc" modals and their titles count. */
export interface ModalLike {
  readonly type: string;
  readonly title?: string;
}

// ─── Channels and addresses ──────────────────────────────────────────────────────────────────────

export function isStoreChannel(runtime: Pick<ReviewRuntime, 'options' | 'channel'>): boolean {
  return runtime.options.stores !== undefined && (REVIEW_CHANNELS as readonly string[]).includes(runtime.channel);
}

/** The store's review page for the channel, or "" when the channel has none or its id is missing. */
export function storeReviewUrl(channel: string, stores: StoreIds | undefined): string {
  if (!Object.hasOwn(STORE_REVIEW, channel)) return '';
  const entry = STORE_REVIEW[channel as keyof typeof STORE_REVIEW];
  const id = stores?.[entry.field];
  if (typeof id !== 'string' || id === '') return '';
  return entry.address.replace(STORE_ID_PLACEHOLDER, encodeURIComponent(id));
}

// ─── Requests ────────────────────────────────────────────────────────────────────────────────────

function storeReview(runtime: ReviewRuntime, record: ReviewRecord): void {
  runtime.review = record;
  void runtime.options.platform.storage.write(runtime.storageKey(KEYS.review), JSON.stringify(record));
}

function requestLater(runtime: ReviewRuntime): void {
  setTimeout(() => void runtime.options.platform.requestReview(), REVIEW_DELAY_MS);
}

/** The end-of-game request, at most once per installation. */
export function reviewAtEnd(runtime: ReviewRuntime): void {
  if (!isStoreChannel(runtime) || runtime.review.ended) return;
  storeReview(runtime, { ...runtime.review, ended: true });
  requestLater(runtime);
}

function docTitles(stack: readonly ModalLike[]): string[] {
  return stack.filter((modal) => modal.type === 'doc' && typeof modal.title === 'string').map((modal) => modal.title as string);
}

/** One change of the modal stack: records newly opened documents, and prompts mid-game once. */
export function reviewStackChange(runtime: ReviewRuntime, next: readonly ModalLike[], previous: readonly ModalLike[]): void {
  const fresh = [...new Set(docTitles(next))].filter((title) => !runtime.review.docs.includes(title));
  if (fresh.length > 0) storeReview(runtime, { ...runtime.review, docs: [...runtime.review.docs, ...fresh] });
  const docClosed = previous.some((modal) => modal.type === 'doc') && next.length === 0;
  const { docs, asked } = runtime.review;
  if (!docClosed || docs.length < DOCS_BEFORE_PROMPT || asked) return;
  if (runtime.screen !== 'play' || !isStoreChannel(runtime)) return;
  storeReview(runtime, { ...runtime.review, asked: true });
  requestLater(runtime);
}
