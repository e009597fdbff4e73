// Names shared by the game script and the native bridge module: the store file, the persisted
// keys, themes and their page hooks, store channels, and the host's command names.

// ─── Storage ─────────────────────────────────────────────────────────────────────────────────────

/** The host's key-value store file. */
export const STORE_FILE = 'game.json';

/** Persisted value names; each is stored under the case id, ".", the name. */
export const KEYS = {
  save: 'save',
  settings: 'settings',
  locale: 'locale',
  voiced: 'voiced',
  review: 'review',
  tips: 'tips',
} as const;

/** The language of the base text table. */
export const BASE_LOCALE = 'en-US';

// ─── Themes ──────────────────────────────────────────────────────────────────────────────────────

export const THEMES = ['light', 'dark'] as const;
export const DEFAULT_THEME = 'dark';
/** How the view changes rooms: with the transition films, or with the quick cross-fade only. */
export const TRANSITION_MODES = ['films', 'quick'] as const;
export const DEFAULT_TRANSITIONS = 'films';
/** On the root element, switches the palette to the light one. */
export const LIGHT_THEME_CLASS = 'pnc-theme-light';
// ─── Reading aids ────────────────────────────────────────────────────────────────────────────────

/** Text sizes the player may choose, in per cent of the interface's own; the first is the default. */
export const TEXT_SIZES = [100, 125, 150] as const;
/** On the root element, switches outlines, focus and tooltips to high contrast. */
export const CONTRAST_CLASS = 'pnc-contrast';

export const COLOR_SCHEME_META = 'meta[name="color-scheme"]';
export const THEME_COLOR_META = 'meta[name="theme-color"]';
/** The page background, sent to the host so the window frame matches the page. */
export const BACKGROUND_PROPERTY = '--pnc-bg';

// ─── Store channels ──────────────────────────────────────────────────────────────────────────────

/** Channels whose store can show its own rating prompt. */
export const REVIEW_CHANNELS = ['play', 'app-store', 'mac-app-store'] as const;
/** Replaced by the URL-encoded product id. */
export const STORE_ID_PLACEHOLDER = '{id}';

/** Store review address pattern and the `stores` field holding the product id, by channel. */
export const STORE_REVIEW = {
  play: { field: 'play', address: 'https://play.google.com/store/apps/details?id={id}' },
  'app-store': { field: 'appStore', address: 'https://apps.apple.com/app/id{id}?action=write-review' },
  'mac-app-store': { field: 'appStore', address: 'macappstore://apps.apple.com/app/id{id}?action=write-review' },
  'microsoft-store': { field: 'microsoft', address: 'ms-windows-store://review/?ProductId={id}' },
} as const;

// ─── Host commands ───────────────────────────────────────────────────────────────────────────────

export const SHELL = {
  channel: 'plugin:pnc-shell|channel',
  requestReview: 'plugin:pnc-shell|request_review',
  appearance: 'plugin:pnc-shell|appearance',
} as const;

export const STORE = {
  load: 'plugin:store|load',
  get: 'plugin:store|get',
  set: 'plugin:store|set',
  save: 'plugin:store|save',
  delete: 'plugin:store|delete',
} as const;

export const WINDOW = {
  isFullscreen: 'plugin:window|is_fullscreen',
  setFullscreen: 'plugin:window|set_fullscreen',
  close: 'plugin:window|close',
} as const;

export const APP = {
  exit: 'plugin:app|exit',
  registerListener: 'plugin:app|register_listener',
} as const;

export const OPENER = { openUrl: 'plugin:opener|open_url' } as const;

/** The host opens exactly one window. */
export const MAIN_WINDOW = 'main';
/** The app plugin's event for a system back request. */
export const BACK_EVENT = 'back-button';

// ─── Web view ────────────────────────────────────────────────────────────────────────────────────

/** The web view's preferred languages, or its single language when that list is empty. */
export function preferredLanguages(nav: Pick<Navigator, 'languages' | 'language'> = navigator): string[] {
  const list = nav.languages ?? [];
  if (list.length > 0) return [...list];
  return nav.language ? [nav.language] : [];
}
