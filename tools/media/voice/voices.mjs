// The voice lines: which keys are voiced, what each engine is asked to say, and whether the
// committed recordings still match the texts.
//
// A recording is keyed by a hash of the voice that spoke it and of the words it was given, kept in
// assets/src/voice/recordings.json (locale → text key → hash). A changed text, a changed spoken
// form or another voice changes the hash, so the recording counts as stale until it is redone.
import { createHash } from 'node:crypto';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';

export const root = new URL('../../../', import.meta.url).pathname;
export const mediaDir = join(root, 'assets/media/voice');
export const recordingsFile = join(root, 'assets/src/voice/recordings.json');
export const spokenFile = join(root, 'assets/src/voice/spoken.json');

export const LOCALES = ['de-DE', 'en-US', 'ru-RU'];

// ─── Voices ─────────────────────────────────────────────────────────────────────────────────────
// Debian offers espeak-ng for all three languages and Festival voices for English and Russian
// (MBROLA and Pico are not in main). Festival's HTS and unit-selection voices sound far less
// mechanical than espeak-ng's formant speech, so they speak wherever they exist: run through a
// speech recogniser (pocketsphinx, six English lines), the HTS voice came back with 40 % of the
// words wrong, Festival's diphone voice with 50 % and espeak-ng with 91 %.

/** @typedef {{ id: string, engine: 'festival' | 'espeak-ng', voice: string, speed?: number }} Voice */

/** @type {Record<string, Voice>} */
export const VOICES = {
  'en-US': { id: 'festival cmu_us_slt_arctic_hts 1', engine: 'festival', voice: 'cmu_us_slt_arctic_hts' },
  'de-DE': { id: 'espeak-ng de 150 1', engine: 'espeak-ng', voice: 'de', speed: 150 },
  'ru-RU': { id: 'festival msu_ru_nsh_clunits 1', engine: 'festival', voice: 'msu_ru_nsh_clunits' },
};

// ─── Texts ──────────────────────────────────────────────────────────────────────────────────────

/**
 * The voiced keys of a prepared case (its text fields hold keys), sorted: every journal text,
 * wherever an action or the start names one, and every hint. Nothing else has a recording.
 */
export function voicedKeys(game) {
  const keys = new Set();
  const walk = (value) => {
    if (Array.isArray(value)) value.forEach(walk);
    else if (value && typeof value === 'object')
      for (const [field, inner] of Object.entries(value)) {
        if (field === 'journal' && typeof inner === 'string') keys.add(inner);
        else walk(inner);
      }
  };
  walk(game);
  for (const hint of game.hints ?? []) if (typeof hint.text === 'string') keys.add(hint.text);
  return [...keys].sort();
}

// Festival's lexicons know only plain punctuation: its Russian letter-to-sound rules stop at
// guillemets, dashes and the ellipsis character, and then no sound is made at all.
function plain(text) {
  return text
    .replace(/[«»„“”"]/g, '')
    .replace(/\s*[—–]\s*/g, ', ')
    .replace(/…/g, '.')
    .replace(/\s+/g, ' ')
    .trim();
}

/**
 * The words a voice is given for a text: the written text with the locale's spoken forms applied
 * (codes read digit by digit, times and dates written out). A spoken form that no longer matches
 * its text is an error, so that an edited text is never read with stale words.
 */
export function spokenText(locale, key, text, spoken) {
  let words = text;
  for (const [from, to] of spoken[locale]?.[key] ?? []) {
    if (!words.includes(from)) throw new Error(`spoken form "${from}" of ${locale} ${key} no longer matches its text`);
    words = words.replace(from, to);
  }
  // The game shows voiced texts as they stand; a placeholder would be read out as its name.
  const placeholder = words.match(/\{[a-z_]+\}/);
  if (placeholder) throw new Error(`voiced text ${locale} ${key} has the placeholder ${placeholder[0]}`);
  return VOICES[locale]?.engine === 'festival' ? plain(words) : words;
}

export function recordingHash(locale, words) {
  const voice = VOICES[locale];
  if (!voice) throw new Error(`no voice for ${locale}`);
  return createHash('sha256').update(`${voice.id}\n${words}`).digest('hex').slice(0, 16);
}

export function readJson(path, fallback) {
  return existsSync(path) ? JSON.parse(readFileSync(path, 'utf8')) : fallback;
}

export function recordingPath(locale, key) {
  return join(mediaDir, locale, `${key}.mp3`);
}

// ─── Checking ───────────────────────────────────────────────────────────────────────────────────

/**
 * What is wrong with the recordings of the `voiced` keys for the given tables (locale → text key →
 * text): a voiced key without a file ("missing"), a file whose text has changed since ("stale"),
 * and a file for a key that is not voiced ("unexpected").
 * @returns {{ locale: string, key: string, problem: 'missing' | 'stale' | 'unexpected' }[]}
 */
export function checkRecordings(voiced, tables, { recordings, spoken, files }) {
  const problems = [];
  for (const locale of LOCALES) {
    const table = tables[locale] ?? {};
    const present = new Set(files(locale));
    for (const key of voiced) {
      if (!present.has(key)) {
        problems.push({ locale, key, problem: 'missing' });
        continue;
      }
      const text = table[key];
      const hash = text === undefined ? '' : recordingHash(locale, spokenText(locale, key, text, spoken));
      if (recordings[locale]?.[key] !== hash) problems.push({ locale, key, problem: 'stale' });
    }
    const wanted = new Set(voiced);
    for (const key of present) if (!wanted.has(key)) problems.push({ locale, key, problem: 'unexpected' });
  }
  return problems;
}

// ─── Tables ─────────────────────────────────────────────────────────────────────────────────────

/**
 * The prepared case's voiced keys and its final texts in the three languages, from velmora-cli
 * (VELMORA_CLI, else build/bin/velmora-cli).
 */
export async function sourcesFromCli() {
  const { execFileSync } = await import('node:child_process');
  const cli = process.env.VELMORA_CLI ?? join(root, 'build/bin/velmora-cli');
  if (!existsSync(cli)) throw new Error(`${cli} not found: build it first (make native) or set VELMORA_CLI`);
  const json = (...args) => JSON.parse(execFileSync(cli, args, { encoding: 'utf8', maxBuffer: 1 << 26 }));
  return {
    voiced: voicedKeys(json('case')),
    tables: {
      'en-US': json('strings'),
      'de-DE': json('strings', '--locale', 'de-DE'),
      'ru-RU': json('strings', '--locale', 'ru-RU'),
    },
  };
}
