// The game's media catalogue for the front end: served URLs of every media file, the voice table,
// the font roles and the four interface sounds. Filled from the media files by the web build.

export type AssetTable = Record<string, string>; // logical path ("scenes/living.webp") → served URL
export type VoiceTable = Record<string, Record<string, string>>; // locale → text key → URL
export interface FontRole { family: string; weight: number }
export type FontRoles = Record<string, FontRole>;
export type SoundName = 'select' | 'move' | 'journal' | 'hint';

export const assetTable: AssetTable = {};
export const voices: VoiceTable = {};
export const fontRoles: FontRoles = {};
export const sounds: Partial<Record<SoundName, string>> = {};
