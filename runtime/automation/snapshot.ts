// Snapshots: put the game into a chosen situation in one step, without playing there.

import { tick } from 'svelte';
import type { Command, CommandResult, GameState, ReplayRecord } from '$core';
import type { WalkthroughStep } from '../game/case';
import type { GameRuntime, Modal, Screen } from '../game/types';

export interface RuntimeSnapshot {
  /** Replayed on a fresh game to produce the state. */
  steps?: WalkthroughStep[];
  locale?: string;
  /** Used when `steps` is absent. */
  state?: GameState;
  /** Default "play". */
  screen?: Screen;
  /** Dispatched once the state is in place. */
  commands?: Command[];
  held?: string;
  /** Only together with `held`. */
  combining?: boolean;
  examine?: string;
  modals?: Modal[];
  /** True lets first-time tips show; otherwise all of them count as dismissed. */
  tips?: boolean;
}

/** The case's first-time tips. */
export const TIP_IDS = ['look', 'inventory', 'hint'] as const;

/** Replays walkthrough steps on a fresh game (the core's headless driver). */
export function replay(runtime: GameRuntime, steps: readonly WalkthroughStep[]): ReplayRecord {
  return runtime.query('replayWalkthrough', { walkthrough: steps });
}

// The state a snapshot plays in, and whether it is worth keeping as the save.
function snapshotState(runtime: GameRuntime, snapshot: RuntimeSnapshot): { state: GameState; keep: boolean } {
  if (snapshot.steps !== undefined) {
    const record = replay(runtime, snapshot.steps);
    if (record.errors.length > 0) throw new Error(record.errors.join('\n'));
    return { state: record.state, keep: true };
  }
  if (snapshot.state !== undefined) return { state: snapshot.state, keep: true };
  const fresh = JSON.parse(runtime.session.start()) as CommandResult;
  return { state: fresh.state, keep: false };
}

/** Sets up state, screen, hand and dialogs; a walkthrough that does not replay cleanly changes nothing. */
export async function loadSnapshot(runtime: GameRuntime, snapshot: RuntimeSnapshot): Promise<void> {
  // the replay runs first so that a broken one is refused before anything is reset
  const steps = snapshot.steps !== undefined ? snapshotState(runtime, snapshot) : undefined;
  runtime.resetPresentation();
  runtime.screen = 'loading';
  await tick();
  if (snapshot.locale !== undefined) runtime.locale = snapshot.locale;
  const { state, keep } = steps ?? snapshotState(runtime, snapshot);
  runtime.state = state;
  await (keep ? runtime.saveGame() : runtime.clearSave());
  for (const key of runtime.state.log) runtime.addLogLine('say', key);
  runtime.screen = snapshot.screen ?? 'play';
  for (const command of snapshot.commands ?? []) runtime.dispatch(command);
  placeHand(runtime, snapshot);
  if (snapshot.examine !== undefined) runtime.examineItem(snapshot.examine);
  for (const modal of snapshot.modals ?? []) runtime.pushModal(modal);
  runtime.tips = snapshot.tips === true ? [] : [...TIP_IDS];
}

function placeHand(runtime: GameRuntime, snapshot: RuntimeSnapshot): void {
  const held = snapshot.held ?? '';
  runtime.held = held;
  runtime.combining = held !== '' && snapshot.combining === true;
  if (held !== '') runtime.selected = held;
}
