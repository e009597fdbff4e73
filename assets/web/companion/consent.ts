// The cookie-consent banner. The site sets no cookies of its own and loads nothing from other
// sites; what it asks for is permission to count visits anonymously. The choice is kept in local
// storage (never sent anywhere) and can be changed from the privacy page.

import { readStored, writeStored } from './settings';

export interface ConsentRecord {
  statistics: boolean;
  decided: string; // ISO date of the choice
}

/** The stored choice, or null when the visitor has not chosen yet (or the record is damaged). */
export function storedConsent(): ConsentRecord | null {
  const value = readStored('consent');
  if (typeof value !== 'object' || value === null) return null;
  const { statistics, decided } = value as Partial<ConsentRecord>;
  return typeof statistics === 'boolean' && typeof decided === 'string' ? { statistics, decided } : null;
}

function button(label: string, primary: boolean, choose: () => void): HTMLButtonElement {
  const element = document.createElement('button');
  element.type = 'button';
  element.className = primary ? 'pnc-button pnc-small pnc-primary' : 'pnc-button pnc-small';
  element.textContent = label;
  element.addEventListener('click', choose);
  return element;
}

function buildBanner(): HTMLElement {
  const banner = document.createElement('section');
  banner.className = 'pnc-consent';
  banner.setAttribute('aria-label', 'Cookie consent');
  banner.dataset.consent = '';
  banner.hidden = true;

  const text = document.createElement('p');
  const title = document.createElement('strong');
  title.textContent = 'Your choice, kept on this device';
  const privacy = document.createElement('a');
  privacy.href = '/privacy/#cookies';
  privacy.textContent = 'privacy policy';
  text.append(
    title,
    'Saves and settings stay in your browser. With your permission we also count visits anonymously, ' +
      'without cookies from other sites. Read more in our ',
    privacy,
    '.',
  );

  const actions = document.createElement('div');
  actions.className = 'pnc-actions';
  const choose = (statistics: boolean) => () => {
    writeStored('consent', { statistics, decided: new Date().toISOString() } satisfies ConsentRecord);
    banner.hidden = true;
    document.dispatchEvent(new CustomEvent('pnc-consent', { detail: statistics }));
  };
  actions.append(button('Essential only', false, choose(false)), button('Allow statistics', true, choose(true)));
  banner.append(text, actions);
  return banner;
}

/** Shows the banner until a choice is stored; buttons marked `data-consent-open` reopen it. */
export function startConsent(): void {
  const banner = buildBanner();
  document.body.append(banner);
  banner.hidden = storedConsent() !== null;
  for (const opener of document.querySelectorAll<HTMLElement>('[data-consent-open]')) {
    opener.hidden = false;
    opener.addEventListener('click', () => {
      banner.hidden = false;
      banner.querySelector<HTMLButtonElement>('button')?.focus();
    });
  }
}

/**
 * Counts this visit when the visitor allowed statistics and the build names a counter
 * (VITE_STATS_URL): one beacon with the page's path, no identifier, no cookie.
 */
export function countVisit(counter: string): void {
  const send = () => {
    if (counter) navigator.sendBeacon(counter, JSON.stringify({ page: window.location.pathname }));
  };
  if (storedConsent()?.statistics) send();
  else document.addEventListener('pnc-consent', (event) => (event as CustomEvent<boolean>).detail && send(), { once: true });
}
