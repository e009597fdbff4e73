// Views take part in the runtime's key-handler stack only while they are on screen.

import type { GameRuntime, KeyHandler } from '$runtime/game/types';

/**
 * Enter or Space on a focused control belongs to that control (its click), not to the view's own
 * shortcut for the key: a dialog's Enter must not submit while the player presses a wheel's button.
 */
export function forFocusedControl(event: KeyboardEvent): boolean {
  if (event.key !== 'Enter' && event.key !== ' ') return false;
  const target = event.target as { closest?: (selector: string) => unknown } | null;
  return typeof target?.closest === 'function' && target.closest('button, a[href], input, select, textarea') !== null;
}

/** Registers the handler for as long as the calling component is mounted. */
export function useKeyHandler(runtime: GameRuntime, handler: KeyHandler): void {
  $effect(() => runtime.pushKeyHandler(handler));
}

/** A dialog of the modal stack: Escape removes the top entry. */
export function useEscapeCloses(runtime: GameRuntime, close: () => void = () => runtime.popModal()): void {
  useKeyHandler(runtime, (event) => {
    if (event.key !== 'Escape') return false;
    close();
    return true;
  });
}
