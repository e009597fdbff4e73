// The font roles that documents and decals name: a CSS family list and a weight each.
//
// A role whose first family lacks the letters of a game language is set, in that language, wholly
// in the role's first family that has them: falling back letter by letter would put Marek's digits
// in one hand and his letters in another, and break the columns of a typed slip.

export interface FontRole {
  family: string;
  weight: number;
  /** Language code to the family list used instead of `family` in that language. */
  families?: Record<string, string>;
}
export type FontRoles = Record<string, FontRole>;

/** Families whose served faces carry Cyrillic (the @fontsource subsets of tools/media/fonts/build.mjs). */
const CYRILLIC = new Set(['Caveat', 'Inter', 'Lora', 'PT Mono', 'Neucha', 'Bad Script']);
/** The game languages whose letters not every family has, with the families that have them. */
const COVERAGE: Record<string, ReadonlySet<string>> = { 'ru-RU': CYRILLIC };

function role(families: string[], generic: string, weight: number): FontRole {
  const list = (names: string[]) => [...names.map((name) => `'${name}'`), generic].join(', ');
  const byLanguage: Record<string, string> = {};
  for (const [code, covering] of Object.entries(COVERAGE)) {
    const first = families.find((name) => covering.has(name));
    if (first && first !== families[0]) byLanguage[code] = list([first]);
  }
  return Object.keys(byLanguage).length > 0 ? { family: list(families), weight, families: byLanguage } : { family: list(families), weight };
}

export const fontRoles: FontRoles = {
  hand: role(['Caveat'], 'cursive', 500),
  hand_bold: role(['Caveat'], 'cursive', 700),
  hand_marek: role(['Reenie Beanie', 'Neucha', 'Caveat'], 'cursive', 400),
  hand_zofia: role(['Shadows Into Light', 'Bad Script', 'Caveat'], 'cursive', 400),
  mono: role(['Courier Prime', 'PT Mono'], 'monospace', 400),
  mono_bold: role(['Courier Prime', 'PT Mono'], 'monospace', 700),
  sans: role(['Inter'], 'sans-serif', 400),
  sans_bold: role(['Inter'], 'sans-serif', 700),
  sans_black: role(['Inter'], 'sans-serif', 800),
  type: role(['Special Elite', 'PT Mono'], 'monospace', 400),
  serif: role(['Lora'], 'serif', 400),
};
