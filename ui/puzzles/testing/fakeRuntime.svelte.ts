// A stand-in runtime for view tests: the fields and operations the document, puzzle and case-file
// views use, with a scripted engine answer per puzzle input.

import { flushSync, mount, unmount, type Component } from 'svelte';
import type { VelmoraCore } from '$core';
import type { GameRuntime, KeyHandler } from '$runtime/game/types';
import { loadCore } from '../../../core/tests/support/load-core.mjs';
import Harness from './Harness.svelte';

const core = (await loadCore()) as VelmoraCore;

/** The engine's own answer to "lockHint" for a puzzle's params and state, from a one-room case. */
function engineLockHint(params: Record<string, unknown>, puzzleState: unknown): string {
  const room = { name: 'r', image: 'r.webp', hotspots: [] };
  const game = new core.Game(
    JSON.stringify({
      id: 'fake', title: 't', subtitle: 's', start: { scene: 'r' }, scenes: { r: room }, items: {}, combos: [],
      generic: { use: [], combine: [] }, documents: {}, puzzles: {}, objectives: [], hints: [], ranks: [],
      notes: { title: 'n' }, rules: {},
    }),
  );
  try {
    const args = { params, puzzleState: puzzleState ?? {} };
    return JSON.parse(game.query('lockHint', JSON.stringify(args))) as string;
  } finally {
    game.delete();
  }
}

export interface Answer {
  outcome?: string;
  /** The puzzle's new state. */
  state?: unknown;
}

export interface FakeCase {
  puzzles?: Record<string, { type: string; params: Record<string, unknown> }>;
  documents?: Record<string, unknown>;
  notes?: Record<string, unknown>;
  party?: unknown;
}

/** A stand-in for the core's even-odd test, for the paper's torn pieces. */
function fakePointInPolygon(args: Record<string, unknown> | undefined): boolean {
  const polygon = (args?.polygon ?? []) as [number, number][];
  const [x, y] = (args?.point ?? [0, 0]) as [number, number];
  let inside = false;
  for (let i = 0, j = polygon.length - 1; i < polygon.length; j = i++) {
    const [xi, yi] = polygon[i]!;
    const [xj, yj] = polygon[j]!;
    if (yi > y !== yj > y && x < ((xj - xi) * (y - yi)) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

export class FakeRuntime {
  state = $state.raw<{ puzzles: Record<string, unknown>; journal: { key: string; ticks: number }[] }>({ puzzles: {}, journal: [] });
  locale = $state('en-US');
  clock = '16:31';
  readonly game: FakeCase;
  readonly options: Record<string, unknown>;
  readonly sent: unknown[] = [];
  readonly closed: string[] = [];
  popped = 0;
  answer: (id: string, input: unknown) => Answer | undefined = () => undefined;
  queries: Record<string, (args: Record<string, unknown> | undefined) => unknown> = { pointInPolygon: fakePointInPolygon };
  /** The parts of the core the views call directly; a test hands in the real module or a stand-in. */
  core: Partial<VelmoraCore> = {};
  #handlers: KeyHandler[] = [];
  readonly #strings: Record<string, string>;

  constructor(game: FakeCase, strings: Record<string, string> = {}, options: Record<string, unknown> = {}) {
    this.game = { puzzles: {}, documents: {}, ...game };
    this.#strings = strings;
    this.options = options;
  }

  t(key: string, params?: Record<string, string | number>): string {
    const text = this.#strings[key] ?? key;
    return text.replace(/\{([a-z_]+)\}/g, (whole, name: string) => (params && name in params ? String(params[name]) : whole));
  }

  query<T>(name: string, args?: Record<string, unknown>): T {
    const answer = this.queries[name];
    if (!answer) throw new Error(`no fake for query ${name}`);
    return answer(args) as T;
  }

  bindPuzzle(id: string, onOutcome?: (outcome: string) => void) {
    const puzzle = this.game.puzzles?.[id];
    if (!puzzle) throw new Error(`unknown puzzle ${id}`);
    const runtime = this;
    return {
      id,
      params: puzzle.params,
      get state() {
        return runtime.state.puzzles[id];
      },
      send: (input: unknown) => {
        this.sent.push(input);
        const answer = this.answer(id, input);
        if (answer?.state !== undefined) this.state = { ...this.state, puzzles: { ...this.state.puzzles, [id]: answer.state } };
        if (answer?.outcome !== undefined) onOutcome?.(answer.outcome);
        return answer?.outcome !== undefined;
      },
      lockHint: () => engineLockHint(puzzle.params, runtime.state.puzzles[id]),
      close: () => void this.closed.push(id),
      release: () => undefined,
    };
  }

  pushKeyHandler(handler: KeyHandler): () => void {
    this.#handlers = [...this.#handlers, handler];
    return () => (this.#handlers = this.#handlers.filter((h) => h !== handler));
  }

  popModal(): void {
    this.popped += 1;
  }

  /** Offers a key press to the topmost handler, as the root view does; true when taken. */
  key(key: string): boolean {
    const taken = this.#handlers.at(-1)?.(new KeyboardEvent('keydown', { key })) ?? false;
    flushSync();
    return taken;
  }
}

export interface Mounted {
  root: HTMLElement;
  destroy(): void;
}

/** Mounts a view under the fake runtime into a fresh element of the page. */
export function mountView(runtime: FakeRuntime, view: Component<any>, props: Record<string, unknown> = {}): Mounted {
  const root = document.createElement('div');
  document.body.append(root);
  const app = mount(Harness, { target: root, props: { runtime: runtime as unknown as GameRuntime, view, props } });
  flushSync();
  return {
    root,
    destroy: () => {
      void unmount(app);
      root.remove();
    },
  };
}

/** Clicks an element and lets the view update. */
export function click(element: Element | null | undefined): void {
  if (!element) throw new Error('nothing to click');
  (element as HTMLElement).click();
  flushSync();
}
