// Records every voice line whose recording is missing or stale, and removes recordings of keys
// that are no longer voiced. Usage: build.mjs [--all] (--all redoes every recording).
//
// Per line: the engine writes a WAV, ffmpeg measures its loudness (EBU R128), then normalises it
// linearly to -18 LUFS with a -2 dBTP ceiling, adds a short tail of silence and encodes mono MP3.
import { execFile } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, renameSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir, cpus } from 'node:os';
import { join, dirname } from 'node:path';
import { promisify } from 'node:util';
import {
  LOCALES, VOICES, mediaDir, readJson, recordingHash, recordingPath, recordingsFile, spokenFile,
  sourcesFromCli, spokenText,
} from './voices.mjs';

const run = promisify(execFile);
const LOUDNESS = { I: -18, TP: -2, LRA: 9 };

// ─── Synthesis ──────────────────────────────────────────────────────────────────────────────────

async function speak(voice, words, wav, work) {
  const input = join(work, `${Math.random().toString(36).slice(2)}.txt`);
  writeFileSync(input, words);
  const { stderr } =
    voice.engine === 'festival'
      ? await run('text2wave', ['-eval', `(voice_${voice.voice})`, input, '-o', wav])
      : await run('espeak-ng', ['-v', voice.voice, '-s', String(voice.speed ?? 160), '-f', input, '-w', wav]);
  // Festival answers a word it cannot pronounce (digits, odd punctuation in Russian) with an empty
  // file and a complaint on stderr, yet exits 0.
  if (!existsSync(wav) || statSync(wav).size < 1024 || /no rule matches/.test(stderr))
    throw new Error(`${voice.engine} could not say "${words}": ${stderr.trim() || 'no sound'}`);
}

async function measure(wav) {
  const filter = `loudnorm=I=${LOUDNESS.I}:TP=${LOUDNESS.TP}:LRA=${LOUDNESS.LRA}:print_format=json`;
  const { stderr } = await run('ffmpeg', ['-hide_banner', '-nostats', '-i', wav, '-af', filter, '-f', 'null', '-']);
  const json = stderr.slice(stderr.lastIndexOf('{'), stderr.lastIndexOf('}') + 1);
  return JSON.parse(json);
}

async function encode(wav, mp3, m) {
  const filter = [
    'highpass=f=70',
    `loudnorm=I=${LOUDNESS.I}:TP=${LOUDNESS.TP}:LRA=${LOUDNESS.LRA}:measured_I=${m.input_i}:measured_TP=${m.input_tp}` +
      `:measured_LRA=${m.input_lra}:measured_thresh=${m.input_thresh}:offset=${m.target_offset}:linear=true`,
    'aresample=44100',
    'apad=pad_dur=0.25',
  ].join(',');
  await run('ffmpeg', [
    '-hide_banner', '-loglevel', 'error', '-y', '-i', wav, '-af', filter, '-ac', '1', '-ar', '44100',
    '-c:a', 'libmp3lame', '-b:a', '64k', '-map_metadata', '-1', '-write_id3v2', '0',
    '-fflags', '+bitexact', '-flags:a', '+bitexact', mp3,
  ]);
}

async function record(job, work) {
  const wav = join(work, `${job.locale}-${job.key}.wav`);
  await speak(VOICES[job.locale], job.words, wav, work);
  const target = recordingPath(job.locale, job.key);
  mkdirSync(dirname(target), { recursive: true });
  const partial = `${target}.part.mp3`;
  await encode(wav, partial, await measure(wav));
  renameSync(partial, target);
}

// ─── Planning ───────────────────────────────────────────────────────────────────────────────────

function plan({ voiced, tables }, recordings, spoken, all) {
  const jobs = [];
  const next = {};
  for (const locale of LOCALES) {
    next[locale] = {};
    for (const key of voiced) {
      const text = tables[locale]?.[key];
      if (text === undefined) throw new Error(`${locale} has no text for the voiced key ${key}`);
      const words = spokenText(locale, key, text, spoken);
      const hash = recordingHash(locale, words);
      next[locale][key] = hash;
      const fresh = recordings[locale]?.[key] === hash && readdirSafe(join(mediaDir, locale)).includes(`${key}.mp3`);
      if (all || !fresh) jobs.push({ locale, key, words, hash });
    }
  }
  return { jobs, next };
}

function readdirSafe(dir) {
  try {
    return readdirSync(dir);
  } catch {
    return [];
  }
}

function removeUnvoiced(next) {
  for (const locale of LOCALES)
    for (const file of readdirSafe(join(mediaDir, locale)))
      if (!file.endsWith('.mp3') || !(file.slice(0, -4) in next[locale])) {
        rmSync(join(mediaDir, locale, file));
        console.log(`voice: removed ${locale}/${file}`);
      }
}

function writeRecordings(recordings) {
  const sorted = Object.fromEntries(LOCALES.map((l) => [l, Object.fromEntries(Object.entries(recordings[l] ?? {}).sort())]));
  writeFileSync(recordingsFile, `${JSON.stringify(sorted, null, 2)}\n`);
}

// ─── Main ───────────────────────────────────────────────────────────────────────────────────────

const sources = await sourcesFromCli();
const recordings = readJson(recordingsFile, {});
const { jobs, next } = plan(sources, recordings, readJson(spokenFile, {}), process.argv.includes('--all'));
const work = mkdtempSync(join(tmpdir(), 'velmora-voice-'));
const done = structuredClone(recordings);
for (const locale of LOCALES) done[locale] = Object.fromEntries(Object.entries(done[locale] ?? {}).filter(([k]) => k in next[locale]));
let failed = 0;
try {
  const queue = [...jobs];
  const worker = async () => {
    for (let job = queue.shift(); job; job = queue.shift()) {
      try {
        await record(job, work);
        done[job.locale][job.key] = job.hash;
      } catch (error) {
        failed += 1;
        console.error(`voice: ${job.locale} ${job.key} failed: ${error.message}`);
      }
    }
  };
  await Promise.all(Array.from({ length: Math.max(1, cpus().length) }, worker));
} finally {
  rmSync(work, { recursive: true, force: true });
  writeRecordings(done);
}
removeUnvoiced(next);
console.log(`voice: ${jobs.length - failed} recorded, ${failed} failed, ${Object.values(next).reduce((n, t) => n + Object.keys(t).length, 0)} voiced lines`);
if (failed) process.exit(1);
