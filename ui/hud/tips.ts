// First-time tips: which one applies now (the runtime remembers the dismissed ones).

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
