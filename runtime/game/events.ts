// What each event of a command does on screen and in the speakers.

import type { GameEvent } from '$core';
import type { GameRuntime } from './types';

type EventOf<T extends GameEvent['type']> = Extract<GameEvent, { type: T }>;
type Effects = { [T in GameEvent['type']]: (runtime: GameRuntime, event: EventOf<T>) => void };

const effects: Effects = {
  say: (runtime, { key }) => runtime.addLogLine('say', key),
  journal: (runtime, { key }) => {
    runtime.showToast('ui.toast.journal');
    runtime.playEffect('journal');
    runtime.playVoice(key);
  },
  give: (runtime, { item, added }) => {
    if (!added) return;
    runtime.showToast('ui.toast.added', runtime.game.items[item]?.name ?? '');
    runtime.selected = item;
  },
  remove: (runtime, { item }) => {
    if (runtime.held === item) runtime.dropHeld();
    if (runtime.selected === item) runtime.selected = '';
  },
  doc: (runtime, { title, pages, caption }) => runtime.pushModal({ type: 'doc', title, pages, caption }),
  puzzle: (runtime, { id }) => {
    const open = runtime.modals.some((modal) => modal.type === 'puzzle' && modal.id === id);
    if (!open) runtime.pushModal({ type: 'puzzle', id });
  },
  outcome: (runtime, { id, outcome }) => {
    runtime.outcome = { id, outcome, serial: runtime.nextSerial() };
  },
  hint: (runtime) => runtime.showHint(),
  end: (runtime, { id }) => {
    runtime.pendingEnd = id;
  },
  scene: (runtime) => runtime.playEffect('move'),
};

/** Applies one event; an event type this runtime does not know is ignored. */
export function applyEvent(runtime: GameRuntime, event: GameEvent): void {
  const effect = effects[event.type] as ((runtime: GameRuntime, event: GameEvent) => void) | undefined;
  effect?.(runtime, event);
}
