// The puzzle views by type: the case's own registrations first, then the built-in four.

import type { AnyComponent, GameRuntime } from '$runtime/game/types';
import CombinationLock from './CombinationLock.svelte';
import ConversationView from './ConversationView.svelte';
import DialogueView from './DialogueView.svelte';
import KeypadLock from './KeypadLock.svelte';

export const builtInViews: Readonly<Record<string, AnyComponent>> = {
  combination: CombinationLock,
  keypad: KeypadLock,
  dialogue: DialogueView,
  conversation: ConversationView,
};

/** The view for a puzzle of the case; fails for a puzzle the case lacks or a type without a view. */
export function puzzleView(runtime: Pick<GameRuntime, 'game' | 'options'>, id: string): AnyComponent {
  const puzzle = runtime.game.puzzles[id];
  if (puzzle === undefined) throw new Error(`unknown puzzle ${id}`);
  const view = runtime.options.views?.puzzles?.[puzzle.type] ?? builtInViews[puzzle.type];
  if (view === undefined) throw new Error(`no view registered for puzzle type ${puzzle.type}`);
  return view;
}
