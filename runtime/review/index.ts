// The review prompt and the store review addresses.

export { isStoreChannel, storeReviewUrl, reviewAtEnd, reviewStackChange, REVIEW_DELAY_MS } from './review';
export type { ReviewRuntime, ModalLike } from './review';
export { watchReview } from './watcher.svelte';
