// The review watcher: runs after every change of the modal stack with the new and previous stacks.

import { untrack } from 'svelte';
import { reviewStackChange, type ModalLike, type ReviewRuntime } from './review';

export function watchReview(runtime: ReviewRuntime & { readonly modals: readonly ModalLike[] }): () => void {
  let previous: readonly ModalLike[] = untrack(() => runtime.modals);
  return $effect.root(() => {
    $effect(() => {
      const next = runtime.modals;
      if (next === previous) return;
      const before = previous;
      previous = next;
      untrack(() => reviewStackChange(runtime, next, before));
    });
  });
}
