// Typings of velmora-core.js, the case engine built to WebAssembly (core/src/binding.cpp and
// core/src/game.post.js).
//
// Everything crosses the boundary as JSON text: parse what comes back with JSON.parse. The parsed
// values' types are generated (below); the functions name the type of each text. A case fault ("unknown item lamp", "unknown puzzle safe"), a
// malformed argument or text that is not JSON throws an Error whose message is the fault's
// message; the game then still holds the state it had before the call.

// ─── Values ──────────────────────────────────────────────────────────────────────────────────────
// Generated from their one description, core/schema/velmora.json (`make types`).

import type { Point, QueryName } from './generated/velmora-types';

export type * from './generated/velmora-types';

// ─── The module ──────────────────────────────────────────────────────────────────────────────────

/** One play session: the case, parsed once, and the current state. */
export interface Game {
  /** Applies a command (JSON of a `Command`) and keeps the new state; JSON of a `CommandResult`. */
  apply(commandJson: string): string;
  /** The same, answered as JSON of `CommandChanges`: what the page needs after each command. */
  applyChanges(commandJson: string): string;
  /** A new game: the start command on a new game state; JSON of a `CommandResult`. */
  start(): string;
  /** JSON of the current `GameState`. */
  state(): string;
  /** Replaces the current state (JSON of a `GameState`; absent fields take their new-game values). */
  setState(stateJson: string): void;
  /**
   * Answers a query by name against the current state, with its arguments by name as JSON of a
   * `QueryArgs` record (absent, "" or "null" for none); JSON of its `QueryResults` entry, "null" for
   * none. tools/cli/README.md describes each query.
   */
  query(name: QueryName, argsJson?: string): string;
  /** JSON of the `Hit` under a normalised point of the current scene, or "null". Cheap: for every pointer move. */
  hitTest(x: number, y: number): string;
  /**
   * What the scene view's pointer is on: the point (bx, by) in the unzoomed photo box of bw × bh
   * pixels tests the exits' arrows and regions, the point (sx, sy) in the zoomed stage of sw × sh
   * pixels the visible hotspots, and a `reach` above 0 (a finger, in stage pixels) the nearest
   * hotspot within it. One call per pointer move, so the hit is one number: −1 for none, i for the
   * current scene's i-th exit, its number of exits + i for its i-th hotspot (the case's order).
   */
  hitStage(bx: number, by: number, bw: number, bh: number, sx: number, sy: number, sw: number, sh: number, reach: number): number;
  /** JSON of the case being played (prepared: its text fields hold text keys). */
  caseJson(): string;
  /** JSON of the English text table of a case prepared here (`shipped`, `authored`); "{}" otherwise. */
  strings(): string;
  /** Frees the session inside the module. The game is unusable afterwards. */
  delete(): void;
}

export interface GameConstructor {
  /**
   * Parses a prepared case (JSON text; its texts are keys). The puzzle types are the built-in ones
   * and the shipped case's "quorril.phone".
   */
  new (caseJson: string): Game;
  /**
   * The shipped case "quorril", prepared. `assetTable` (logical path such as "scenes/living.webp"
   * to served URL) replaces the core's media table first; a file the case names that is not in it
   * throws "missing asset " + kind + "/" + name + "." + extension. Without it the table stays.
   */
  shipped(assetTable?: Record<string, string>): Game;
  /** An authored case (JSON text, texts inline), prepared with the built-in interface table. */
  authored(caseJson: string): Game;
}

/** The one translator of the page: the active language's table over the English one. */
export interface Translator {
  /** The text of the key (English, else the key itself, when the active table lacks it), {name} placeholders filled. */
  t(key: string, params?: Record<string, string | number>): string;
  /** The keys the active table lacked, each once, in the order of their first miss. */
  missing(): string[];
  delete(): void;
}

export interface TranslatorConstructor {
  /** Both tables as JSON text; `activeJson` null or "" for a language without a table. */
  new (activeJson: string | null, englishJson: string): Translator;
}

export interface VelmoraCore extends PaperCore {
  Game: GameConstructor;
  Translator: TranslatorConstructor;
  /** JSON of the list of query names that `Game.query` answers. */
  queryNames(): string;
  /** JSON of the `LocaleEntry` list, by code, of a JSON record of locale code to `StringTable`. */
  localeList(tablesJson: string): string;
  /**
   * JSON of the `LocaleChoice` for JSON of `{available, stored, handed, preferred}` (codes in
   * language-list order; the stored and handed codes, "" for none; the preferred languages).
   */
  chooseLocale(argsJson: string): string;
  /** JSON of the shipped case's walkthrough (a list of walkthrough steps). */
  shippedWalkthrough(): string;
  /** JSON of the shipped case's translations: locale code ("de-DE", "ru-RU") to `StringTable`. */
  shippedLocales(): string;
  /**
   * JSON of the `ExitArrow` of an exit direction on a width × height photo box (where its chevron is
   * drawn; the hit test widens its bounds), or "null" for an unknown direction.
   */
  exitArrow(dir: string, width: number, height: number): string;
  /**
   * JSON of the listed option indices of one question of a questioning (question counted from 0),
   * in the order the view shows them: a fixed seeded shuffle of its own per puzzle and question.
   */
  optionOrder(puzzleId: string, question: number, count: number): string;
}

/** A band of a raster's rows. */
export interface PaperRows {
  first: number;
  count: number;
}

/** A painted paper texture: RGBA bytes in row order, ready for `new ImageData(data, width)`. */
export interface PaperTexture {
  width: number;
  height: number;
  data: Uint8ClampedArray<ArrayBuffer>;
}

/** A sheet's edge polygon and its punched holes ([x, y, radius]), in document pixels. */
export interface PaperOutline {
  points: Point[];
  holes: [x: number, y: number, r: number][];
}

export interface PaperCore {
  /** The paper of a document's `surface` record for a w × h sheet at a raster scale. Throws on a bad record or size. */
  paperTexture(surface: unknown, w: number, h: number, scale: number): PaperTexture;
  /**
   * The same texture handed to `use` as an ImageData over the module's memory, valid only while
   * `use` runs (put it onto a canvas there); returns what `use` returns. Throws as paperTexture.
   * With `rows`, only the raster rows from `first` on, `count` of them (clamped to the raster).
   */
  paintPaper<T>(surface: unknown, w: number, h: number, scale: number, use: (image: ImageData) => T, rows?: PaperRows): T;
  /** Multiplies each pixel's alpha of a stamp raster by the seeded roughness factor, in place. */
  roughStamp(data: Uint8ClampedArray, rough: number, seed: number): void;
  /** The edge of a w × h sheet for an `outline` record (absent: the plain rectangle). Throws on an unknown type. */
  paperOutline(w: number, h: number, outline: unknown): PaperOutline;
}

export interface VelmoraCoreOptions {
  /** The bytes of velmora-core.wasm; required under Node, which cannot fetch it by itself. */
  wasmBinary?: ArrayBuffer | Uint8Array;
  /** Where the page finds velmora-core.wasm (default: beside velmora-core.js). */
  locateFile?(path: string, scriptDirectory: string): string;
}

/** Instantiates the module; resolves once it can be used. */
declare function createVelmoraCore(options?: VelmoraCoreOptions): Promise<VelmoraCore>;
export default createVelmoraCore;
