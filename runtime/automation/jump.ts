// The developer jump: any scene, with exactly the progress the reference walkthrough needs to get
// there, optionally merged into what the player already has.

import type { GameRuntime } from '../game/types';
import { loadSnapshot, replay } from './snapshot';

/** The switch "Keep current game state" is stored under this name. */
export const KEEP_STATE = 'dev.keep-state';

/** The stored switch: on only for the exact text "true". */
export async function readKeepState(runtime: GameRuntime): Promise<boolean> {
  return (await runtime.options.platform.storage.read(runtime.storageKey(KEEP_STATE))) === 'true';
}

export function writeKeepState(runtime: GameRuntime, keep: boolean): Promise<void> {
  return runtime.options.platform.storage.write(runtime.storageKey(KEEP_STATE), keep ? 'true' : 'false');
}

export async function jumpToScene(runtime: GameRuntime, scene: string, keep: boolean): Promise<void> {
  const walkthrough = runtime.options.walkthrough ?? [];
  const steps = runtime.query('walkthroughPrefix', { walkthrough, target: scene }) ?? [];
  const required = replay(runtime, steps).state;
  const state = keep
    ? runtime.query('mergeStates', { current: runtime.state, replayed: required })
    : required;
  await loadSnapshot(runtime, { state, commands: [{ type: 'goto', scene }] });
}
