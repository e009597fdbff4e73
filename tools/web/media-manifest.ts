// The media manifest: every file under assets/media with its logical path and served name, and
// the tables the game is given (asset table, voice table, embedded sounds).
//
// Served names are flat under /assets/: the file's base name, "-", eight characters of the
// base64url SHA-256 of its bytes (letters, digits, "-" and "_"), and the extension. The hash
// follows the bytes only, so a file keeps its name until its content changes.
//
// The four interface sounds (sounds/*.mp3) are not served: they travel inside the script as data
// addresses.

import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join, relative, sep } from 'node:path';

// ─── Files ──────────────────────────────────────────────────────────────────────────────────────

export interface MediaFile {
  logical: string; // "scenes/living.webp", "voice/de-DE/hint.1.mp3"
  kind: string; // first folder: "scenes", "voice", "cursors", …
  name: string; // last path component without its extension
  ext: string; // without the dot
  bytes: Buffer;
  served: string; // "living-Ab3_x-9Z.webp"
}

export const EMBEDDED_KIND = 'sounds';

export function contentHash(bytes: Uint8Array): string {
  return createHash('sha256').update(bytes).digest('base64url').slice(0, 8);
}

export function servedName(logical: string, bytes: Uint8Array): string {
  const last = logical.slice(logical.lastIndexOf('/') + 1);
  const dot = last.lastIndexOf('.');
  if (dot <= 0) throw new Error(`media file ${logical} has no extension`);
  return `${last.slice(0, dot)}-${contentHash(bytes)}${last.slice(dot)}`;
}

function walk(dir: string, found: string[] = []): string[] {
  let names: string[];
  try {
    names = readdirSync(dir).sort();
  } catch {
    return found;
  }
  for (const name of names) {
    if (name.startsWith('.')) continue;
    const path = join(dir, name);
    if (statSync(path).isDirectory()) walk(path, found);
    else found.push(path);
  }
  return found;
}

/** Every media file below `mediaDir`, in path order; a missing folder has none. */
export function scanMedia(mediaDir: string): MediaFile[] {
  return walk(mediaDir).map((path) => {
    const logical = relative(mediaDir, path).split(sep).join('/');
    const last = logical.slice(logical.lastIndexOf('/') + 1);
    const dot = last.lastIndexOf('.');
    const bytes = readFileSync(path);
    return {
      logical,
      kind: logical.includes('/') ? logical.slice(0, logical.indexOf('/')) : '',
      name: dot > 0 ? last.slice(0, dot) : last,
      ext: dot > 0 ? last.slice(dot + 1) : '',
      bytes,
      served: servedName(logical, bytes),
    };
  });
}

export function servedFiles(files: MediaFile[]): MediaFile[] {
  return files.filter((f) => f.kind !== EMBEDDED_KIND);
}

// ─── Tables ─────────────────────────────────────────────────────────────────────────────────────

export type AssetTable = Record<string, string>;
export type VoiceTable = Record<string, Record<string, string>>;

export const ASSET_BASE = '/assets/';

/** Logical path to served URL, for every served file. */
export function assetTableOf(files: MediaFile[]): AssetTable {
  const table: AssetTable = {};
  for (const f of servedFiles(files)) table[f.logical] = ASSET_BASE + f.served;
  return table;
}

/**
 * Locale code to text key to URL, from the voice files' paths: the folder below voice/ is the
 * locale, the file name without ".mp3" the key.
 */
export function voiceTableOf(files: MediaFile[]): VoiceTable {
  const table: VoiceTable = {};
  for (const f of files) {
    if (f.kind !== 'voice' || f.ext !== 'mp3') continue;
    const parts = f.logical.split('/');
    if (parts.length !== 3) throw new Error(`voice file ${f.logical} is not voice/<locale>/<text key>.mp3`);
    const locale = parts[1] as string;
    const lines = (table[locale] ??= {});
    if (f.name in lines) throw new Error(`voice line ${locale}/${f.name} occurs twice`);
    lines[f.name] = ASSET_BASE + f.served;
  }
  return table;
}

/** Sound name to "data:audio/mpeg;base64," address. */
export function soundsOf(files: MediaFile[]): Record<string, string> {
  const sounds: Record<string, string> = {};
  for (const f of files)
    if (f.kind === EMBEDDED_KIND && f.ext === 'mp3') sounds[f.name] = `data:audio/mpeg;base64,${f.bytes.toString('base64')}`;
  return sounds;
}

// ─── Counts ─────────────────────────────────────────────────────────────────────────────────────

export interface CountLine {
  what: string;
  want: number;
  have: number;
}

// The game's own media, by what they are: the photographs are rendered from the flat's model and
// the films follow them, so until then their lines show what is still missing.
const EXPECTED: { what: string; want: number; match: (f: MediaFile) => boolean }[] = [
  { what: 'WebP photographs', want: 29, match: (f) => ['scenes', 'overlays', 'items', 'docs'].includes(f.kind) && f.ext === 'webp' },
  { what: 'WebP cursor sheets', want: 11, match: (f) => f.kind === 'cursors' && f.ext === 'webp' },
  { what: 'MP4 videos', want: 18, match: (f) => f.kind === 'video' && f.ext === 'mp4' },
  { what: 'MP3 voice files', want: 204, match: (f) => f.kind === 'voice' && f.ext === 'mp3' },
  { what: 'page and app icons', want: 5, match: (f) => f.kind === 'icons' },
  { what: 'embedded sounds', want: 4, match: (f) => f.kind === EMBEDDED_KIND && f.ext === 'mp3' },
];

export function mediaCounts(files: MediaFile[]): CountLine[] {
  return EXPECTED.map(({ what, want, match }) => ({ what, want, have: files.filter(match).length }));
}

/** One line per count that does not hold, e.g. "MP4 videos: 0 of 18". */
export function countProblems(files: MediaFile[]): string[] {
  const unexpected = files.filter((f) => !EXPECTED.some((e) => e.match(f)));
  return [
    ...mediaCounts(files).filter((c) => c.have !== c.want).map((c) => `${c.what}: ${c.have} of ${c.want}`),
    ...unexpected.map((f) => `unexpected media file ${f.logical}`),
  ];
}
