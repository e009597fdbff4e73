// The game's media catalogue for the front end: served URLs of every media file, the voice table,
// the font roles and the four interface sounds. The web build fills the first, second and last
// from the files under assets/media (tools/web/media-plugin.ts, virtual module
// "virtual:velmora-media"); the font roles are the case's own.

import * as media from 'virtual:velmora-media';

export type AssetTable = Record<string, string>; // logical path ("scenes/living.webp") → served URL
export type VoiceTable = Record<string, Record<string, string>>; // locale → text key → URL
export type { FontRole, FontRoles } from './fonts';
export type SoundName = 'select' | 'move' | 'journal' | 'hint';

export const assetTable: AssetTable = media.assetTable;
export const voices: VoiceTable = media.voices;
export const sounds: Partial<Record<SoundName, string>> = media.sounds;

export { fontRoles } from './fonts';
