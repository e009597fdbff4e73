// Views take part in the runtime's key-handler stack only while they are on screen.

import type { GameRuntime, KeyHandler } from '$runtime/game/types';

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
