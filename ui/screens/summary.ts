// The last epilogue page: the player's result, filled into "ui.ending.summary".

import type { GameRuntime } from '$runtime/game/types';

export function summaryParams(runtime: GameRuntime): Record<string, string | number> {
  const rank = runtime.query('rank');
  const evidence = runtime.query('evidenceList') ?? [];
  return {
    rank: rank ? runtime.t(rank.title) : '',
    rank_text: rank ? runtime.t(rank.text) : '',
    score: runtime.query('score'),
    found: evidence.filter((entry) => entry.found).length,
    total: evidence.length,
    mistakes: runtime.state.counters['mistakes'] ?? 0,
    clock: runtime.clock,
  };
}
