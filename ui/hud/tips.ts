// First-time tips: which one applies now, and remembering the dismissed ones.

import type { GameRuntime } from '$runtime/game/types';

export type TipId = 'look' | 'inventory' | 'hint';
export const TIP_IDS: readonly TipId[] = ['look', 'inventory', 'hint'];
/** A new tip waits this long before it shows, so it never lands on top of a change. */
export const TIP_DELAY = 1500;

export interface TipFacts {
  enabled: boolean;
  filmRunning: boolean;
  screen: string;
  opening: boolean;
  modals: number;
  viewportHeight: number;
  dismissed: readonly string[];
  inventory: number;
  journal: number;
}

export function tipToShow(facts: TipFacts): TipId | null {
  if (!facts.enabled || facts.filmRunning || facts.screen !== 'play' || facts.opening) return null;
  if (facts.modals > 0 || facts.viewportHeight <= 600) return null;
  const applies: Record<TipId, boolean> = { look: true, inventory: facts.inventory > 0, hint: facts.journal >= 2 };
  return TIP_IDS.find((id) => !facts.dismissed.includes(id) && applies[id]) ?? null;
}

/** Adds the tip to the dismissed list and stores it under "tips". */
export function dismissTip(runtime: GameRuntime, id: string): void {
  if (runtime.tips.includes(id)) return;
  runtime.tips = [...runtime.tips, id];
  void runtime.options.platform.storage.write(runtime.storageKey('tips'), JSON.stringify(runtime.tips));
}
