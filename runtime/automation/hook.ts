// The automation hook: `window.pnc`, through which an outside driver reads the game and loads
// snapshots, waiting until the page has settled.

import type { CaseDefinition } from '../game/case';
import type { GameRuntime, GameState, Screen } from '../game/types';
import { waitUntilRendered } from '../boot/ready';
import { loadSnapshot, type RuntimeSnapshot } from './snapshot';

export interface AutomationHook {
  game(): CaseDefinition;
  state(): GameState;
  screen(): Screen;
  missing(): string[];
  show(snapshot: RuntimeSnapshot): Promise<void>;
  rendered(): Promise<void>;
}

declare global {
  interface Window {
    pnc?: AutomationHook;
  }
}

/** Sets `pnc` on the page's global object, replacing any earlier hook. */
export function installAutomationHook(
  runtime: GameRuntime,
  missing: () => string[],
  scope: { pnc?: AutomationHook } = globalThis as { pnc?: AutomationHook },
  rendered: () => Promise<void> = () => waitUntilRendered(),
): AutomationHook {
  const hook: AutomationHook = {
    game: () => runtime.game,
    state: () => runtime.state,
    screen: () => runtime.screen,
    missing,
    show: async (snapshot) => {
      await loadSnapshot(runtime, snapshot);
      await rendered();
    },
    rendered,
  };
  scope.pnc = hook;
  return hook;
}
