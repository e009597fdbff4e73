// The full-screen key differs by system: Control+Command+F on Apple systems, F11 elsewhere.

import { isApple } from '$runtime/game/root.svelte';

/** The key label shown beside "Toggle full screen" and put into the help text. */
export function fullscreenLabel(
  apple: boolean = typeof navigator !== 'undefined' && isApple(navigator),
): string {
  return apple ? '⌃⌘F' : 'F11';
}
