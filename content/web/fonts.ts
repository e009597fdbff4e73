// The font roles that documents and decals name: a CSS family list and a weight each.

export interface FontRole { family: string; weight: number }
export type FontRoles = Record<string, FontRole>;

// Each handwriting and typewriter role whose first family lacks Cyrillic names one after it that
// has it (Neucha, Bad Script, PT Mono), so that Russian texts keep a matching hand.
export const fontRoles: FontRoles = {
  hand: { family: "'Caveat', cursive", weight: 500 },
  hand_bold: { family: "'Caveat', cursive", weight: 700 },
  hand_marek: { family: "'Reenie Beanie', 'Neucha', 'Caveat', cursive", weight: 400 },
  hand_zofia: { family: "'Shadows Into Light', 'Bad Script', 'Caveat', cursive", weight: 400 },
  mono: { family: "'Courier Prime', 'PT Mono', monospace", weight: 400 },
  mono_bold: { family: "'Courier Prime', 'PT Mono', monospace", weight: 700 },
  sans: { family: "'Inter', sans-serif", weight: 400 },
  sans_bold: { family: "'Inter', sans-serif", weight: 700 },
  sans_black: { family: "'Inter', sans-serif", weight: 800 },
  type: { family: "'Special Elite', 'PT Mono', monospace", weight: 400 },
  serif: { family: "'Lora', serif", weight: 400 },
};
