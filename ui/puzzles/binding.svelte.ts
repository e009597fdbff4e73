// A puzzle view's hold on its puzzle: the runtime's binding, released when the view goes away.

import type { GameRuntime, PuzzleBinding } from '$runtime/game/types';

/** Binds the puzzle for as long as the calling component is mounted. */
export function usePuzzle<Params = Record<string, unknown>, State = unknown>(
  runtime: GameRuntime,
  id: string,
  onOutcome: (outcome: string) => void,
): PuzzleBinding<Params, State> {
  const binding = runtime.bindPuzzle<Params, State>(id, onOutcome);
  $effect(() => () => binding.release());
  return binding;
}

/** The failure text of a lock, with the hint the engine says it shows by now ('' for none). */
export function failureText(t: (key: string) => string, fail: string | undefined, hint: string): string {
  const parts = [fail ? t(fail) : ''];
  if (hint !== '') parts.push(t(hint));
  return parts.filter((part) => part !== '').join(' ');
}

// The number keys of a keypad, in grid order; the empty string is the blank cell left of 0.
export const KEYPAD_KEYS: readonly string[] = ['1', '2', '3', '4', '5', '6', '7', '8', '9', '', '0', '⌫'];

export function isDigit(key: string): boolean {
  return key.length === 1 && key >= '0' && key <= '9';
}
