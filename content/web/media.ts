// The game's media catalogue for the front end: served URLs of every media file, the voice table,
// the font roles and the four interface sounds. The web build fills the first, second and last
// from the files under assets/media (tools/web/media-plugin.ts, virtual module
// "virtual:velmora-media"); the font roles are the case's own.

import * as media from 'virtual:velmora-media';

export type AssetTable = Record<string, string>; // logical path ("scenes/living.webp") → served URL
export type VoiceTable = Record<string, Record<string, string>>; // locale → text key → URL
export interface FontRole { family: string; weight: number }
export type FontRoles = Record<string, FontRole>;
export type SoundName = 'select' | 'move' | 'journal' | 'hint';

export const assetTable: AssetTable = media.assetTable;
export const voices: VoiceTable = media.voices;
export const sounds: Partial<Record<SoundName, string>> = media.sounds;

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
