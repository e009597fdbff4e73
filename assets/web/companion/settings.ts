// What the companion pages share with the game in the browser: the player's settings record
// (theme), the "locale" query parameter, and the site's own consent record, all under the
// case's storage prefix.

const prefix = 'quorril.';

/** The stored JSON value under `name`, or null when absent, unreadable or storage is blocked. */
export function readStored(name: string): unknown {
  try {
    const text = window.localStorage.getItem(prefix + name);
    return text === null ? null : (JSON.parse(text) as unknown);
  } catch {
    return null;
  }
}

/** Stores `value` as JSON under `name`; a blocked storage is ignored. */
export function writeStored(name: string, value: unknown): void {
  try {
    window.localStorage.setItem(prefix + name, JSON.stringify(value));
  } catch {
    // Private windows may refuse storage; the choice then lasts for this page only.
  }
}

/** The theme of the game's settings record: "light" only when stored exactly so. */
export function storedTheme(): 'light' | 'dark' {
  const record = readStored('settings');
  return typeof record === 'object' && record !== null && (record as { theme?: unknown }).theme === 'light'
    ? 'light'
    : 'dark';
}

/** The "locale" query parameter of this page's address, else the settings record's language. */
export function sharedLocale(): string {
  const fromAddress = new URLSearchParams(window.location.search).get('locale');
  if (fromAddress) return fromAddress;
  const record = readStored('settings');
  const locale = typeof record === 'object' && record !== null ? (record as { locale?: unknown }).locale : undefined;
  return typeof locale === 'string' ? locale : '';
}

/** Applies the player's theme to the page, as the game's appearance watcher does. */
export function applyTheme(): void {
  const light = storedTheme() === 'light';
  document.documentElement.classList.toggle('pnc-theme-light', light);
  document.querySelector('meta[name="color-scheme"]')?.setAttribute('content', light ? 'light' : 'dark');
  document.querySelector('meta[name="theme-color"]')?.setAttribute('content', light ? '#efebe3' : '#121214');
}

/** Carries the "locale" parameter over to every link marked `data-keep-locale`. */
export function keepLocale(): void {
  const locale = sharedLocale();
  if (!locale) return;
  for (const link of document.querySelectorAll<HTMLAnchorElement>('a[data-keep-locale]')) {
    const url = new URL(link.href, window.location.href);
    url.searchParams.set('locale', locale);
    // the configured privacy and terms addresses may name the published site from a staging copy
    link.href = url.origin === window.location.origin ? url.pathname + url.search + url.hash : url.href;
  }
}
