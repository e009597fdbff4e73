// The privacy and terms pages open in the player's language.

export function withLocale(url: string, locale: string): string {
  try {
    const base = typeof location !== 'undefined' ? location.href : 'http://localhost/';
    const parsed = new URL(url, base);
    parsed.searchParams.set('locale', locale);
    return parsed.toString();
  } catch {
    return url;
  }
}
