// The clock's tooltip: the case's date in the player's language, read and shown in UTC so that no
// time zone moves it to another day.

export function formatCaseDate(date: string, locale: string): string {
  const parsed = new Date(`${date}T00:00:00Z`);
  if (Number.isNaN(parsed.getTime())) return date;
  const options: Intl.DateTimeFormatOptions = {
    weekday: 'long',
    day: 'numeric',
    month: 'long',
    year: 'numeric',
    timeZone: 'UTC',
  };
  try {
    return new Intl.DateTimeFormat(locale, options).format(parsed);
  } catch {
    return new Intl.DateTimeFormat('en-US', options).format(parsed);
  }
}

export function clockTitle(
  t: (key: string, params?: Record<string, string | number>) => string,
  clock: string,
  date: string | undefined,
  locale: string,
): string {
  if (date) return t('ui.clock.title_date', { date: formatCaseDate(date, locale), time: clock });
  return t('ui.clock.title', { time: clock });
}
