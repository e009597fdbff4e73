// The game controller as the views see it: its configuration, its observable fields and its
// operations.
//
// Sections: values of the presentation · options · puzzle binding and keys · the runtime.
//
// Every field of a `GameRuntime` is observable (Svelte runes): reading one inside a component or a
// `$derived` re-runs it when the field is replaced. Lists and records are always replaced whole,
// never changed in place.

import type { Component } from 'svelte';
import type { Command, Game, GameState, Hit, LocaleEntry, QueryCall, QueryName, QueryResults, VelmoraCore } from '$core';
import type { PlatformAdapter, ReviewRecord, StoreIds, TextSize, ThemeName, TransitionMode } from '../platform/types';
import type { EffectsPlayer, VoicePlayer } from '../audio/types';
import type { Preloader } from '../boot/preload';
import type { MediaCatalogue } from './media';
import type {
  CaseDefinition,
  ExitDir,
  HintSpot,
  ItemView,
  StringTable,
  TextKey,
  WalkthroughStep,
} from './case';

export type { Command, GameEvent, GameState, Hit } from '$core';

/** A pointer on the scene view, in pixels. */
export interface StagePoint {
  /** The point in pixels of the unzoomed photo box, and the box's size. */
  box: [number, number];
  boxSize: [number, number];
  /** The point in pixels of the zoomed stage, and the stage's size. */
  stage: [number, number];
  stageSize: [number, number];
}
export type { Preloader } from '../boot/preload';

// ─── Values of the presentation ──────────────────────────────────────────────────────────────────

export type Screen = 'loading' | 'title' | 'intro' | 'play' | 'ending' | 'outro';

/** One entry of the modal stack; `type` selects the dialog. */
export type Modal =
  | {
      type: 'doc';
      /** Text key of the title. */
      title: TextKey;
      /** Page references, "doc:" + document id each. */
      pages: string[];
      /** Text key, or "". */
      caption: TextKey;
      /** A photo address, for an item examined without pages. */
      image?: string;
    }
  | { type: 'puzzle'; id: string }
  | { type: 'casefile' | 'restart' | 'settings' | 'quit' | 'help' | 'pause' };

export type ModalType = Modal['type'];

/** A narration line of the log. */
export interface LogLine {
  /** Serial. */
  id: number;
  kind: 'say' | 'hint';
  /** Text key, or the text itself when `literal`. */
  key: string;
  literal: boolean;
}

export interface Toast {
  /** Serial. */
  id: number;
  /** Text key of the message. */
  key: TextKey;
  /** Text key substituted for "{item}", or "". */
  item: TextKey;
}

/** The last puzzle outcome; a new serial per notice, so equal outcomes in a row still differ. */
export interface OutcomeNotice {
  id: string;
  outcome: string;
  serial: number;
}

/** The hint pointer: where it shows, plus a serial per request. */
export interface Sparkle extends HintSpot {
  serial: number;
}

export type { LocaleEntry } from '$core';

// ─── Options ─────────────────────────────────────────────────────────────────────────────────────

// Views are Svelte components whose props are their own business; the table is a boundary.
export type AnyComponent = Component<any>;

export interface SurfaceView {
  view: AnyComponent;
  /** Native drawing size in pixels. */
  width: number;
  height: number;
}

export interface FontRole {
  family: string;
  weight: number;
  /** Language code to the family list used instead of `family` in that language. */
  families?: Record<string, string>;
}

export interface CursorSprite {
  /** Address of the sheet: a horizontal strip of square frames. */
  url: string;
  frames: number;
  fps: number;
  /** Hot spot as a fraction of the frame size. */
  hotspot: readonly [number, number];
}

/** Locale code to (text key to voice file address). */
export type VoiceTable = Record<string, Record<TextKey, string>>;

/** Save-record migrations: version n to the function that turns a version-n state into n + 1. */
export type Migrations = Record<number, (state: unknown) => unknown>;

export interface RuntimeOptions {
  /** The loaded WebAssembly core: translator, language choice and the walkthrough tools. */
  core: VelmoraCore;
  /** The case as a core session (`Game.shipped()`, `Game.authored(json)`): the core prepares it. */
  source: Game;
  views?: {
    /** Puzzle-type name to the view that renders it. */
    puzzles?: Record<string, AnyComponent>;
    /** Surface name to its view and native size. */
    surfaces?: Record<string, SurfaceView>;
  };
  /** Locale code to text table, every language but "en-US". */
  locales?: Record<string, StringTable>;
  voices?: VoiceTable;
  /**
   * The build's media catalogue: logical path ("scenes/living.webp", "cursors/look.webp") to served
   * address. The case's locators and the built-in cursor sheets are looked up in it.
   */
  media?: Readonly<Record<string, string>>;
  /** Effect sounds by name ("select", "move", "journal", "hint"); one without a source stays silent. */
  sounds?: Readonly<Record<string, string | undefined>>;
  fonts?: Record<string, FontRole>;
  cursors?: Record<string, CursorSprite>;
  platform: PlatformAdapter;
  /** Shown in the settings dialog. */
  version?: string;
  walkthrough?: WalkthroughStep[];
  migrations?: Migrations;
  /** The player may choose the light theme; otherwise the appearance is always dark. */
  themes?: boolean;
  /** First-time tips are shown. */
  tips?: boolean;
  links?: { privacy?: string; terms?: string };
  stores?: StoreIds;
  /** Show the developer menu. */
  dev?: boolean;
}

// ─── Puzzle binding and keys ─────────────────────────────────────────────────────────────────────

export interface PuzzleBinding<Params = Record<string, unknown>, PuzzleState = unknown> {
  readonly id: string;
  /** The puzzle's params from the case (text fields hold keys). */
  readonly params: Params;
  /** The puzzle's current state in the game, kept current; `undefined` before its first input. */
  readonly state: PuzzleState | undefined;
  /** Sends one input record (a "puzzle" command). */
  send(input: unknown): boolean;
  /** The hint key a lock adds to its failure text after enough failures (the engine's rule); '' before. */
  lockHint(): string;
  /** Removes the puzzle's dialog. */
  close(): void;
  /** Stops the outcome callback (call it when the view goes away). */
  release(): void;
}

/** Returns true when it consumed the key; the default action is then prevented. */
export type KeyHandler = (event: KeyboardEvent) => boolean;

/** Where the root view installs its listeners (the page's window and document). */
export interface RootTargets {
  window: Window;
  document: Document;
  /** Apple systems use Control+Command+F for full screen; others F11 or Alt+Enter. */
  apple?: boolean;
}

// ─── The runtime ─────────────────────────────────────────────────────────────────────────────────

export interface GameRuntime {
  /** The keyed case. */
  readonly game: CaseDefinition;
  /** The English text table. */
  readonly strings: StringTable;
  readonly options: RuntimeOptions;
  /** The loaded core module. */
  readonly core: VelmoraCore;
  /** The core session that holds the case and mirrors `state`. */
  readonly session: Game;
  /** The build's media: where the case's pictures, films and the cursor sheets are served. */
  readonly media: MediaCatalogue;

  /** The current game state; replaced whole after each command. */
  state: GameState;
  screen: Screen;
  /** The modal stack, bottom first. */
  modals: Modal[];
  /** Item in hand, or "". */
  held: string;
  /** The next item picked is combined with the held one. */
  combining: boolean;
  /** Item shown in the detail panel when nothing is held, or "". */
  selected: string;
  /** The narration log, at most 60 lines. */
  log: LogLine[];
  /** At most one toast. */
  toasts: Toast[];
  outcome: OutcomeNotice | null;
  sparkle: Sparkle | null;
  /**
   * Scene whose name the play screen shows: the scene on display, or the one a running transition
   * film enters (lags `state.scene` while its photo loads or fades in).
   */
  readonly shownScene: string;
  /** Width-to-height ratio of the shown photo, as the scene view reports it. */
  readonly sceneAspect: number;
  /** The start video plays on the next scene display. */
  opening: boolean;
  locale: string;
  voiceVolume: number;
  effectsVolume: number;
  theme: ThemeName;
  /** Text size of panels, narration and reading text, in per cent. */
  textSize: TextSize;
  /** High-contrast outlines, focus and tooltips. */
  contrast: boolean;
  /** `theme` when the `themes` option is set, else "dark". */
  readonly appearance: ThemeName;
  /** Room changes with the transition films, or quick (the cross-fade only). */
  transitions: TransitionMode;
  channel: string;
  review: ReviewRecord;
  /** Ids of tips the player has dismissed. */
  tips: string[];
  readonly sound: EffectsPlayer;
  /** A voice line is audible. */
  speaking: boolean;
  readonly voice: VoicePlayer;
  /** Hint keys already voiced in this game. */
  voiced: string[];
  readonly preload: Preloader;
  hasSave: boolean;
  /** Ending waiting until every modal is closed, or "". */
  pendingEnd: string;
  /** "HH:MM" for `state.ticks`, or "" when the case has no clock. */
  readonly clock: string;

  // Texts: one translator for every view, rebuilt when `locale` changes.
  /** The text of a key in the current language (English, else the key, as fallback). */
  t(key: TextKey, params?: Record<string, string | number>): string;
  /** Keys the current language lacked so far, each once. */
  missing(): string[];
  /** The available languages, sorted by code. */
  readonly locales: LocaleEntry[];

  // Engine questions, answered against `state` (reactive: they read it).
  /** A core query by name with its arguments (`QueryArgs`); the parsed answer. tools/cli/README.md describes each. */
  query<K extends QueryName>(name: K, ...args: QueryCall<K>): QueryResults[K];
  /** What lies under a normalised point of the current scene. */
  hitTest(x: number, y: number): Hit | null;
  /** What the scene view's pointer is on: exits unzoomed, hotspots zoomed, a finger's `reach` in stage pixels (0: none). */
  hitStage(at: StagePoint, reach: number): Hit | null;
  /** The item under its current variants; throws "unknown item " + id. */
  itemView(id: string): ItemView;

  // Commands and player actions.
  dispatch(command: Command): boolean;
  clickHotspot(id: string): void;
  takeExit(dir: ExitDir): void;
  selectItem(id: string): void;
  toggleCombine(): void;
  dropHeld(): void;
  /** The pointer rests on an inventory slot ("" once it leaves): the detail panel shows that item unless one is held. */
  previewItem(id: string): void;
  examineItem(id: string): void;
  sendPuzzleInput(id: string, input: unknown): boolean;
  closePuzzle(id: string): void;
  bindPuzzle<Params = Record<string, unknown>, PuzzleState = unknown>(
    id: string,
    onOutcome?: (outcome: string) => void,
  ): PuzzleBinding<Params, PuzzleState>;
  showHint(): void;
  /** The hint pointer of that serial has twinkled long enough; a newer one stays. */
  endSparkle(serial: number): void;
  /** Adds the tip to the dismissed list and stores it under "tips". */
  dismissTip(id: string): void;

  // What the scene view reports.
  /** True once after the intro asked for the start video (the scene view plays it); clears the request. */
  takeOpening(): boolean;
  /** A film into the scene has begun: the play screen names that room from now on. */
  sceneEntered(scene: string): void;
  /** The scene's photo is on display: the room is named and its neighbours start loading. */
  sceneShown(scene: string): void;
  /** The shown photo's width ÷ height, by which the play screen sizes its scene column. */
  sceneMeasured(aspect: number): void;

  // The modal stack.
  pushModal(modal: Modal): void;
  popModal(): void;
  clearModals(): void;

  // Game flow.
  newGame(): Promise<void>;
  finishIntro(): Promise<void>;
  continueGame(): Promise<void>;
  returnToTitle(): void;
  finishEpilogue(): Promise<void>;
  /** Empties log, hand, selection, pending end and modals, clears the notices, stops the voice; keeps `state`. */
  resetPresentation(): void;

  // Storage.
  saveGame(): Promise<void>;
  clearSave(): Promise<void>;
  /** The restorable saved state, or `undefined`. */
  readSave(): Promise<GameState | undefined>;
  /** The case id, ".", the name. */
  storageKey(name: string): string;

  // Sounds, toasts, serials.
  /** Plays a named effect at `effectsVolume` when that is above 0. */
  playEffect(name: string): void;
  /** Plays the key's voice line for `locale` at `voiceVolume`, when there is one and the volume is above 0. */
  playVoice(key: TextKey): void;
  /** Replaces the toast list with this one toast, which leaves again after 3200 ms. */
  showToast(key: TextKey, item?: TextKey): void;
  /** Appends a narration line unless it repeats the last one; keeps the newest 60. */
  addLogLine(kind: LogLine['kind'], key: string): void;
  nextSerial(): number;

  // Keys.
  /** Registers a handler on top of the stack; the returned function removes it again. */
  pushKeyHandler(handler: KeyHandler): () => void;
  /** Removes the handler's last occurrence. */
  removeKeyHandler(handler: KeyHandler): void;
  /** Offers the key to the topmost handler only; true (and default prevented) when it took it. */
  routeKey(event: KeyboardEvent): boolean;
}
