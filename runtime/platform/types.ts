// The runtime's only way out of the web content, and the player's settings.
//
// Sections: themes · the platform adapter · settings and persisted records · what the settings,
// appearance and review code needs of the runtime.
//
// Every adapter operation swallows its own errors: reads give `undefined`, writes and host commands
// complete silently, the channel falls back to "direct". Callers never need a try/catch.

// ─── Themes ──────────────────────────────────────────────────────────────────────────────────────

export type ThemeName = 'light' | 'dark';
/** What the page and the native window show: the theme when the player may choose one, else dark. */
export type Appearance = ThemeName;
/** "films" plays the transition films between rooms; "quick" changes rooms with the cross-fade only. */
export type TransitionMode = 'films' | 'quick';
/** A text size the player may choose, in per cent. */
export type TextSize = 100 | 125 | 150;

// ─── The platform adapter ────────────────────────────────────────────────────────────────────────

/** Key-value storage: the host's store file "game.json", or the page's local storage. */
export interface PlatformStorage {
  /** The stored text, or `undefined` when absent or on any error. */
  read(key: string): Promise<string | undefined>;
  /** Sets the key (native: then saves the store file). Errors are ignored. */
  write(key: string, text: string): Promise<void>;
  /** Removes the key (native: then saves the store file). Errors are ignored. */
  remove(key: string): Promise<void>;
}

export interface PlatformAdapter {
  /** "native" inside the host, "web" in an ordinary browser. */
  readonly kind: 'native' | 'web';
  readonly storage: PlatformStorage;
  /** Native: true unless on a phone or tablet. Browser: the document's full-screen capability. */
  readonly canFullscreen: boolean;
  /** Switches full screen to the opposite of its current state. */
  toggleFullscreen(): Promise<void>;
  /** Native: true unless on a phone or tablet. Browser: a web exit address was supplied. */
  readonly canQuit: boolean;
  /** Native: closes the window. Browser: navigates to the web exit address. */
  quit(): Promise<void>;
  /** Native: ends the host with exit code 0. Browser: nothing. */
  exit(): Promise<void>;
  /** The web view's preferred languages, or its single language when that list is empty. */
  locales(): string[];
  /** Distribution channel: the host's answer ("direct" on error), or "web" in the browser. */
  channel(): Promise<string>;
  /** Opens the address in the system's handler (native) or a new browsing context (browser). */
  openUrl(url: string): Promise<void>;
  /** Asks the system for its store rating prompt (native); nothing in the browser. */
  requestReview(): Promise<void>;
  /** Updates the color-scheme meta (and theme-color in the browser) and, natively, the window. */
  appearance(mode: Appearance): Promise<void>;
  /** Registers a handler for the system back request (native); nothing in the browser. */
  onBack(handler: () => void): Promise<void>;
  /**
   * An address a media element can play, given at once when it is already known. Browser: the
   * address itself. Native: a `blob:` address of the fetched file (the host's media player refuses
   * the asset scheme), made once per address; the address itself when the fetch fails, and a later
   * call fetches again.
   */
  playableUrl(url: string): string | Promise<string>;
  /**
   * Browser only: the address's "locale" query parameter, or "" — removed from the address when
   * present (the history entry is replaced, its state kept).
   */
  takeLocale?: () => string;
}

/** Short name used across the runtime. */
export type Platform = PlatformAdapter;

// ─── Settings and persisted records ──────────────────────────────────────────────────────────────

/** The settings record as written: always these five fields, never `muted`. */
export interface SettingsRecord {
  locale: string;
  theme: ThemeName;
  voiceVolume: number;
  effectsVolume: number;
  transitions: TransitionMode;
  /** Text size in per cent, one of `TEXT_SIZES`. */
  textSize: TextSize;
  /** High-contrast outlines, focus and tooltips. */
  contrast: boolean;
}

/** The review-prompt record under "review". */
export interface ReviewRecord {
  /** Distinct titles (text keys) of every "doc" modal opened, in order of first opening. */
  docs: string[];
  /** The mid-game prompt has been requested. */
  asked: boolean;
  /** The end-of-game prompt has been requested. */
  ended: boolean;
}

/** Store product ids by store (the `stores` runtime option). */
export interface StoreIds {
  play?: string;
  appStore?: string;
  microsoft?: string;
}

/** The core's language chooser (velmora-core `chooseLocale`: JSON in, JSON out). */
export interface LocaleCore {
  chooseLocale(argsJson: string): string;
}

// ─── What the platform code needs of the runtime ─────────────────────────────────────────────────

/** The options the settings, appearance and review code reads. */
export interface PlatformOptions {
  platform: PlatformAdapter;
  /** The player may choose the light theme. */
  themes?: boolean;
  stores?: StoreIds;
}

/**
 * The part of the `GameRuntime` that `loadSettings`, `saveSettings`, `applySettings` and the
 * settings and appearance watchers read and write. The runtime's fields are observable (runes), so
 * the watchers see every replacement.
 */
export interface SettingsRuntime {
  readonly options: PlatformOptions;
  /** The core module, for its language chooser. */
  readonly core: LocaleCore;
  locale: string;
  voiceVolume: number;
  effectsVolume: number;
  theme: ThemeName;
  textSize: TextSize;
  contrast: boolean;
  /** `theme` when the `themes` option is set, else "dark". */
  readonly appearance: Appearance;
  transitions: TransitionMode;
  hasSave: boolean;
  voiced: string[];
  channel: string;
  review: ReviewRecord;
  tips: string[];
  /** The case id, ".", the name. */
  storageKey(name: string): string;
  /** The restorable save's state, or `undefined`. */
  readSave(): Promise<unknown>;
  /** The voice player; stopped when the voice volume drops to 0. */
  readonly voice: { stop(): void };
}
