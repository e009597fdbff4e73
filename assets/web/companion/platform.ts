// The visitor's platform, so the landing page can put the right download first.

export type Platform = 'windows' | 'macos' | 'linux' | 'ios' | 'android';

interface UserAgentData {
  platform?: string;
  mobile?: boolean;
}

/** The platform named by a user-agent text and platform hint; null when none is recognised. */
export function detectPlatform(userAgent: string, platformHint = '', touchPoints = 0): Platform | null {
  const text = `${platformHint} ${userAgent}`.toLowerCase();
  if (/android/.test(text)) return 'android';
  if (/iphone|ipad|ipod/.test(text)) return 'ios';
  // iPadOS presents itself as a Mac, but a Mac has no touch screen.
  if (/mac/.test(text)) return touchPoints > 1 ? 'ios' : 'macos';
  if (/win/.test(text)) return 'windows';
  if (/linux|x11|cros/.test(text)) return 'linux';
  return null;
}

/** This browser's platform. */
export function currentPlatform(): Platform | null {
  const data = (navigator as Navigator & { userAgentData?: UserAgentData }).userAgentData;
  return detectPlatform(navigator.userAgent, data?.platform ?? navigator.platform ?? '', navigator.maxTouchPoints ?? 0);
}

/**
 * Marks the download card of the visitor's platform as recommended and points the hero's main
 * button at its first link. Without a recognised platform the button keeps leading to the list.
 */
export function recommendDownload(platform: Platform | null): void {
  if (!platform) return;
  const card = document.querySelector<HTMLElement>(`[data-platform="${platform}"]`);
  const link = card?.querySelector<HTMLAnchorElement>('a[href]');
  const button = document.querySelector<HTMLAnchorElement>('[data-download-main]');
  if (!card || !link || !button) return;
  card.classList.add('pnc-recommended');
  button.href = link.href;
  button.textContent = card.dataset.label ?? button.textContent;
}
