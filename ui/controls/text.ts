// Formatting of translated texts for display.

/**
 * Groups of digits separated by single spaces ("0159 0372 6481", "030 2804 1177") are joined with
 * no-break spaces, so that a phone number never breaks across two lines. Other spaces stay.
 */
export function unbrokenNumbers(text: string): string {
  return text.replace(/(?<=\d) (?=\d)/g, '\u00a0');
}
