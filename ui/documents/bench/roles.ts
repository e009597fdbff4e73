// The font roles of the documents, for the gallery while the media build has not filled its table.

import type { FontRole } from '$runtime/game/types';

export const ROLES: Record<string, FontRole> = {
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
