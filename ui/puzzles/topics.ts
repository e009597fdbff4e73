// Which conversation topics are listed, and in what order.

import type { Topic } from '$core';

export type { Topic } from '$core';

/** Vital topics (with a `key`) first, the others after, each in list order; three at most when compact. */
export function listedTopics(available: readonly Topic[], compact: boolean): Topic[] {
  const ordered = [...available.filter((t) => t.key), ...available.filter((t) => !t.key)];
  return compact ? ordered.slice(0, 3) : ordered;
}
