// The game controller: the one object between the core and the views. It holds the only game
// state (mirrored by the core session, which answers every rule), the presentation state the core
// knows nothing of, and the players and platform.

import type { CommandChanges, CommandResult, Game, GameState, Hit, QueryCall, QueryName, QueryResults, Translator, VelmoraCore } from '$core';
import type { Command } from '$core';
import { createPlayers, playEffect, playVoice } from '../audio';
import { createPreloader } from '../boot/preload';
import { reviewAtEnd } from '../review/review';
import type { EffectsPlayer, VoicePlayer } from '../audio/types';
import { KEYS, BASE_LOCALE } from '../platform/constants';
import type { ReviewRecord, TextSize, ThemeName, TransitionMode } from '../platform/types';
import type { CaseDefinition, ExitDir, ItemView, StringTable, TextKey } from './case';
import { applyEvent } from './events';
import { KeyStack } from './keys';
import { MediaCatalogue } from './media';
import { TOAST_MS, repeatsLast, withLine, withoutToast } from './log';
import { restoreSave } from './save';
import type {
  GameRuntime,
  KeyHandler,
  LocaleEntry,
  LogLine,
  Modal,
  OutcomeNotice,
  Preloader,
  PuzzleBinding,
  RuntimeOptions,
  Screen,
  Sparkle,
  StagePoint,
  Toast,
} from './types';

/** Parts a test or a special page may supply instead of the page's own. */
export interface RuntimeParts {
  sound?: EffectsPlayer;
  voice?: VoicePlayer;
  preload?: Preloader;
  /** Called by `finishEpilogue` without an epilogue video: the end-of-game review request. */
  reviewAtEnd?: (runtime: GameRuntime) => void;
}

// Outside a page (tests, tools) there is nothing to fetch into.
const idlePreloader: Preloader = { scene() {}, video() {}, around() {}, start() {}, requested: () => [] };

function pagePreloader(runtime: Runtime): Preloader {
  if (typeof document === 'undefined') return idlePreloader;
  return createPreloader(runtime.game, {
    document,
    sceneLinks: (id) => runtime.query('sceneLinks', { scene: id }),
  });
}

interface OutcomeListener {
  id: string;
  notify(outcome: string): void;
}

export class Runtime implements GameRuntime {
  readonly game: CaseDefinition;
  readonly strings: StringTable;
  readonly options: RuntimeOptions;
  readonly core: VelmoraCore;
  /** The build's media: where the case's pictures, films and the cursor sheets are served. */
  readonly media: MediaCatalogue;
  readonly session: Game;
  readonly sound: EffectsPlayer;
  readonly voice: VoicePlayer;
  readonly preload: Preloader;
  readonly locales: LocaleEntry[];

  #state = $state.raw<GameState>() as GameState;
  screen = $state<Screen>('loading');
  modals = $state.raw<Modal[]>([]);
  held = $state('');
  combining = $state(false);
  selected = $state('');
  log = $state.raw<LogLine[]>([]);
  toasts = $state.raw<Toast[]>([]);
  #outcome = $state.raw<OutcomeNotice | null>(null);
  sparkle = $state.raw<Sparkle | null>(null);
  shownScene = $state('');
  sceneAspect = $state(0.75);
  opening = $state(false);
  #locale = $state(BASE_LOCALE);
  voiceVolume = $state(1);
  effectsVolume = $state(0.5);
  theme = $state<ThemeName>('dark');
  transitions = $state<TransitionMode>('films');
  textSize = $state<TextSize>(100);
  contrast = $state(false);
  channel = $state('web');
  review = $state.raw<ReviewRecord>({ docs: [], asked: false, ended: false });
  tips = $state.raw<string[]>([]);
  speaking = $state(false);
  voiced = $state.raw<string[]>([]);
  hasSave = $state(false);
  pendingEnd = $state('');

  readonly appearance: ThemeName = $derived.by(() => (this.options.themes === true ? this.theme : 'dark'));
  readonly clock: string = $derived.by(() => this.query('clockText', { ticks: this.state.ticks }));

  #translator = $state.raw<Translator>() as Translator;
  #tables: Record<string, string>;
  #serial = 0;
  #saveGeneration = 0;
  #keys = new KeyStack();
  #outcomeListeners = new Set<OutcomeListener>();
  #reviewAtEnd: (runtime: GameRuntime) => void;

  constructor(options: RuntimeOptions, parts: RuntimeParts = {}) {
    this.options = options;
    this.core = options.core;
    this.media = new MediaCatalogue(options.media);
    this.session = options.source;
    this.game = JSON.parse(this.session.caseJson()) as CaseDefinition;
    const english = this.session.strings();
    this.strings = JSON.parse(english) as StringTable;
    this.#tables = { [BASE_LOCALE]: english };
    for (const [code, table] of Object.entries(options.locales ?? {})) this.#tables[code] = JSON.stringify(table);
    this.locales = JSON.parse(
      this.core.localeList(JSON.stringify({ ...options.locales, [BASE_LOCALE]: this.strings })),
    ) as LocaleEntry[];
    this.#translator = this.#makeTranslator(BASE_LOCALE);
    this.#state = JSON.parse(this.session.state()) as GameState;
    const players =
      parts.sound && parts.voice
        ? { sound: parts.sound, voice: parts.voice }
        : createPlayers(
            options.sounds,
            (speaking) => (this.speaking = speaking),
            (url) => options.platform.playableUrl(url),
          );
    this.sound = parts.sound ?? players.sound;
    this.voice = parts.voice ?? players.voice;
    this.preload = parts.preload ?? pagePreloader(this);
    this.#reviewAtEnd = parts.reviewAtEnd ?? reviewAtEnd;
  }

  // ─── Observable values with side duties ───────────────────────────────────────────────────────

  get state(): GameState {
    return this.#state;
  }

  /** Installs a state from outside (a save, a snapshot): the core session takes it over first. */
  set state(value: GameState) {
    this.session.setState(JSON.stringify(value));
    this.#state = JSON.parse(this.session.state()) as GameState;
  }

  get outcome(): OutcomeNotice | null {
    return this.#outcome;
  }

  set outcome(value: OutcomeNotice | null) {
    this.#outcome = value;
    if (value === null) return;
    for (const listener of [...this.#outcomeListeners]) if (listener.id === value.id) listener.notify(value.outcome);
  }

  get locale(): string {
    return this.#locale;
  }

  /** A new language gets a new translator, whose missing list starts empty. */
  set locale(code: string) {
    if (code === this.#locale) return;
    const previous = this.#translator;
    this.#translator = this.#makeTranslator(code);
    this.#locale = code;
    previous.delete();
  }

  #makeTranslator(code: string): Translator {
    return new this.core.Translator(this.#tables[code] ?? null, this.#tables[BASE_LOCALE] ?? '{}');
  }

  // ─── Texts and engine questions ───────────────────────────────────────────────────────────────

  t(key: TextKey, params?: Record<string, string | number>): string {
    return this.#translator.t(key, params);
  }

  missing(): string[] {
    return this.#translator.missing();
  }

  query<K extends QueryName>(name: K, ...[args]: QueryCall<K>): QueryResults[K] {
    void this.state; // answers depend on the state: let a reading view re-run when it changes
    return JSON.parse(this.session.query(name, args === undefined ? '' : JSON.stringify(args))) as QueryResults[K];
  }

  hitTest(x: number, y: number): Hit | null {
    void this.state;
    return JSON.parse(this.session.hitTest(x, y)) as Hit | null;
  }

  hitStage({ box, boxSize, stage, stageSize }: StagePoint, reach: number): Hit | null {
    void this.state;
    const index = this.session.hitStage(box[0], box[1], boxSize[0], boxSize[1], stage[0], stage[1], stageSize[0], stageSize[1], reach);
    const scene = this.game.scenes[this.state.scene];
    if (index < 0 || !scene) return null;
    const exits = scene.exits ?? [];
    const exit = exits[index];
    if (exit) return { kind: 'exit', id: exit.dir };
    const hotspot = scene.hotspots?.[index - exits.length];
    return hotspot ? { kind: 'hotspot', id: hotspot.id } : null;
  }

  itemView(id: string): ItemView {
    return this.query('itemView', { item: id });
  }

  // ─── Commands ─────────────────────────────────────────────────────────────────────────────────

  dispatch(command: Command): boolean {
    const result = JSON.parse(this.session.applyChanges(JSON.stringify(command))) as CommandChanges;
    // Only the fields the command changed cross from the core; a state with none keeps its value.
    if (Object.keys(result.changed).length > 0) this.#state = { ...this.#state, ...result.changed };
    for (const event of result.events) applyEvent(this, event);
    void this.saveGame();
    return result.ok;
  }

  clickHotspot(id: string): void {
    if (this.modals.length > 0) return;
    // the engine decides: an object takes the held item, a door or close-up leaves it in hand
    const click = this.query('clickWithItem', { hotspot: id, held: this.held });
    if (click === null) return;
    this.playEffect('select');
    if (!click.keepsItem) this.dropHeld();
    this.dispatch(click.command);
  }

  takeExit(dir: ExitDir): void {
    if (this.modals.length > 0) return;
    this.dispatch({ type: 'exit', dir });
  }

  selectItem(id: string): void {
    if (this.modals.length > 0) return;
    const held = this.held;
    const completes = this.combining && held !== '' && held !== id;
    this.combining = false;
    if (completes) {
      this.held = '';
      this.dispatch({ type: 'combine', a: held, b: id });
    } else if (held === id) {
      this.held = '';
    } else {
      this.held = id;
      this.selected = id;
    }
  }

  toggleCombine(): void {
    this.combining = this.held !== '' && !this.combining;
  }

  dropHeld(): void {
    this.held = '';
    this.combining = false;
  }

  previewItem(id: string): void {
    if (this.held === '') this.selected = id;
  }

  examineItem(id: string): void {
    if (!this.state.inventory.includes(id)) return;
    const view = this.itemView(id);
    const modal: Modal = { type: 'doc', title: view.name, pages: view.pages, caption: view.desc };
    this.pushModal(view.pages.length > 0 ? modal : { ...modal, image: view.icon });
  }

  sendPuzzleInput(id: string, input: unknown): boolean {
    return this.dispatch({ type: 'puzzle', id, input });
  }

  closePuzzle(id: string): void {
    this.modals = this.modals.filter((modal) => !(modal.type === 'puzzle' && modal.id === id));
  }

  bindPuzzle<Params = Record<string, unknown>, PuzzleState = unknown>(
    id: string,
    onOutcome?: (outcome: string) => void,
  ): PuzzleBinding<Params, PuzzleState> {
    const puzzle = this.game.puzzles[id];
    if (puzzle === undefined) throw new Error(`unknown puzzle ${id}`);
    const listener: OutcomeListener = { id, notify: (outcome) => onOutcome?.(outcome) };
    if (onOutcome) this.#outcomeListeners.add(listener);
    const runtime = this;
    return {
      id,
      params: puzzle.params as Params,
      get state() {
        return runtime.state.puzzles[id] as PuzzleState | undefined;
      },
      send: (input) => this.sendPuzzleInput(id, input),
      lockHint: () => this.query('lockHint', { puzzle: id }),
      close: () => this.closePuzzle(id),
      release: () => this.#outcomeListeners.delete(listener),
    };
  }

  // ─── Hints, log, toasts, sounds ───────────────────────────────────────────────────────────────

  showHint(): void {
    const key = this.query('hintText');
    const target = this.query('hintTarget');
    if (key !== '') {
      this.addLogLine('hint', key);
      this.playEffect('hint');
      if (!this.voiced.includes(key)) {
        this.voiced = [...this.voiced, key];
        void this.options.platform.storage.write(this.storageKey(KEYS.voiced), JSON.stringify(this.voiced));
        this.playVoice(key);
      }
    }
    this.sparkle = target ? { ...target, serial: this.nextSerial() } : null;
  }

  endSparkle(serial: number): void {
    if (this.sparkle?.serial === serial) this.sparkle = null;
  }

  dismissTip(id: string): void {
    if (this.tips.includes(id)) return;
    this.tips = [...this.tips, id];
    void this.options.platform.storage.write(this.storageKey(KEYS.tips), JSON.stringify(this.tips));
  }

  addLogLine(kind: LogLine['kind'], key: string): void {
    if (repeatsLast(this.log, kind, key)) return;
    this.log = withLine(this.log, { id: this.nextSerial(), kind, key, literal: false });
  }

  showToast(key: TextKey, item: TextKey = ''): void {
    const toast: Toast = { id: this.nextSerial(), key, item };
    this.toasts = [toast];
    setTimeout(() => (this.toasts = withoutToast(this.toasts, toast)), TOAST_MS);
  }

  playEffect(name: string): void {
    playEffect(this, name);
  }

  playVoice(key: TextKey): void {
    playVoice(this, key);
  }

  nextSerial(): number {
    return ++this.#serial;
  }

  // ─── The modal stack ──────────────────────────────────────────────────────────────────────────

  pushModal(modal: Modal): void {
    this.modals = [...this.modals, modal];
  }

  popModal(): void {
    if (this.modals.length > 0) this.modals = this.modals.slice(0, -1);
  }

  clearModals(): void {
    if (this.modals.length > 0) this.modals = [];
  }

  // ─── What the scene view shows ────────────────────────────────────────────────────────────────

  takeOpening(): boolean {
    const opening = this.opening;
    this.opening = false;
    return opening;
  }

  sceneEntered(scene: string): void {
    this.shownScene = scene;
  }

  sceneShown(scene: string): void {
    this.shownScene = scene;
    this.preload.around(scene);
  }

  sceneMeasured(aspect: number): void {
    this.sceneAspect = aspect;
  }

  // ─── Game flow ────────────────────────────────────────────────────────────────────────────────

  resetPresentation(): void {
    this.log = [];
    this.held = '';
    this.selected = '';
    this.pendingEnd = '';
    this.combining = false;
    this.outcome = null;
    this.sparkle = null;
    this.voice.stop();
    this.modals = [];
  }

  async newGame(): Promise<void> {
    await this.clearSave();
    this.resetPresentation();
    const result = JSON.parse(this.session.start()) as CommandResult;
    this.#state = result.state;
    this.screen = this.game.intro ? 'intro' : 'play';
  }

  async finishIntro(): Promise<void> {
    this.#sayStateLog();
    this.opening = Boolean(this.game.start.video);
    this.screen = 'play';
    if (this.game.start.journal) this.playVoice(this.game.start.journal);
    await this.saveGame();
  }

  async continueGame(): Promise<void> {
    const restored = await this.readSave();
    if (restored === undefined) {
      await this.clearSave();
      return;
    }
    this.resetPresentation();
    this.state = restored;
    this.#sayStateLog();
    this.opening = false; // a continued game goes straight to its room
    this.screen = 'play';
  }

  returnToTitle(): void {
    this.resetPresentation();
    this.screen = 'title';
  }

  async finishEpilogue(): Promise<void> {
    await this.clearSave();
    if (this.game.epilogue?.video) {
      this.resetPresentation();
      this.screen = 'outro';
      return;
    }
    this.returnToTitle();
    this.#reviewAtEnd(this);
  }

  #sayStateLog(): void {
    for (const key of this.state.log) this.addLogLine('say', key);
  }

  // ─── Storage ──────────────────────────────────────────────────────────────────────────────────

  storageKey(name: string): string {
    return `${this.game.id}.${name}`;
  }

  // The record is taken now, before the first await: each save holds the state of its moment.
  // A save still in flight when the save is cleared must not report a save afterwards: the store
  // runs the removal after that write, so nothing is left to continue.
  async saveGame(): Promise<void> {
    const record = this.session.query('wrapSave');
    const generation = this.#saveGeneration;
    await this.options.platform.storage.write(this.storageKey(KEYS.save), record);
    if (generation === this.#saveGeneration) this.hasSave = true;
  }

  async clearSave(): Promise<void> {
    this.#saveGeneration++;
    this.hasSave = false;
    this.voiced = [];
    const { storage } = this.options.platform;
    await Promise.all([storage.remove(this.storageKey(KEYS.save)), storage.remove(this.storageKey(KEYS.voiced))]);
  }

  async readSave(): Promise<GameState | undefined> {
    const text = await this.options.platform.storage.read(this.storageKey(KEYS.save));
    return restoreSave(this.session, text, this.options.migrations);
  }

  // ─── Keys ─────────────────────────────────────────────────────────────────────────────────────

  pushKeyHandler(handler: KeyHandler): () => void {
    return this.#keys.push(handler);
  }

  removeKeyHandler(handler: KeyHandler): void {
    this.#keys.remove(handler);
  }

  routeKey(event: KeyboardEvent): boolean {
    return this.#keys.route(event);
  }
}

/** Builds the page's runtime with its initial values; touches no storage. */
export function createRuntime(options: RuntimeOptions, parts?: RuntimeParts): GameRuntime {
  return new Runtime(options, parts);
}
