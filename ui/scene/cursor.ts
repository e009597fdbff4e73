// Which cursor the mouse shows over the photo, and the sprite sheets that draw them.

import type { Action, CaseDefinition, Hotspot } from '$runtime/game/case';
import type { CursorSprite } from '$runtime/game/types';
import type { MediaCatalogue } from '$runtime/game/media';

export type CursorKind =
  | 'default'
  | 'look'
  | 'closeup'
  | 'walk'
  | 'back'
  | 'read'
  | 'unlock'
  | 'operate'
  | 'talk'
  | 'use'
  | 'pickup';

export type Hover = { kind: 'exit' | 'hotspot'; id: string } | null;

export interface CursorFacts {
  hover: Hover;
  /** The shown scene is a close-up. */
  closeUp: boolean;
  holding: boolean;
  hotspot: Hotspot | undefined;
  /** What a click on the hovered hotspot would run now. */
  actions: readonly Action[];
  inventory: readonly string[];
  puzzles: CaseDefinition['puzzles'];
}

const LOCK_TYPES = new Set(['combination', 'keypad']);
const TALK_TYPES = new Set(['dialogue', 'conversation']);

export function cursorKind(facts: CursorFacts): CursorKind {
  const { hover } = facts;
  if (!hover) return 'default';
  if (hover.kind === 'exit') return hover.id === 'back' && facts.closeUp ? 'back' : 'walk';
  if (facts.hotspot?.kind === 'exit') return 'walk';
  if (facts.hotspot?.kind === 'zoom') return 'closeup';
  if (facts.holding) return 'use';
  return actionCursor(facts.actions, facts.inventory, facts.puzzles);
}

function actionCursor(actions: readonly Action[], inventory: readonly string[], puzzles: CaseDefinition['puzzles']): CursorKind {
  if (actions.some((a) => a.give !== undefined && !inventory.includes(a.give))) return 'pickup';
  const puzzle = actions.find((a) => a.puzzle !== undefined)?.puzzle;
  if (puzzle !== undefined) {
    const type = puzzles[puzzle]?.type ?? '';
    if (LOCK_TYPES.has(type)) return 'unlock';
    if (TALK_TYPES.has(type)) return 'talk';
    return 'operate';
  }
  if (actions.some((a) => a.doc !== undefined)) return 'read';
  return 'look';
}

/** Every built-in sheet puts its hot spot near the top-left corner. */
const HOT_SPOT = [0.035, 0.035] as const;
const KINDS: CursorKind[] = ['default', 'look', 'closeup', 'walk', 'back', 'read', 'unlock', 'operate', 'talk', 'use', 'pickup'];

/** The built-in sheets that the media catalogue holds; a kind without its sheet uses the system cursor. */
export function builtinCursors(media: MediaCatalogue): Record<string, CursorSprite> {
  const table: Record<string, CursorSprite> = {};
  for (const kind of KINDS) {
    const url = media.get(`cursors/${kind}.webp`);
    if (!url) continue;
    table[kind] = kind === 'pickup' ? { url, frames: 2, fps: 2.5, hotspot: HOT_SPOT } : { url, frames: 1, fps: 1, hotspot: HOT_SPOT };
  }
  return table;
}
