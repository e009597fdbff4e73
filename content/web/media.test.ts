// The media manifest over the committed media: served names, counts, the voice table against the
// case's voiced texts, and the case's locators once its pictures and films exist.

import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { existsSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { spawnSync } from 'node:child_process';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  assetTableOf, countProblems, mediaCounts, scanMedia, servedFiles, voiceTableOf, type MediaFile,
} from '../../tools/web/media-manifest';
import { checkRecordings, readJson, recordingsFile, spokenFile, voicedKeys } from '../../tools/media/voice/voices.mjs';
import { loadCore } from '../../core/tests/support/load-core.mjs';
import type { VelmoraCore } from '$core';
import { assetTable, voices } from './media';

const mediaDir = join(__dirname, '../../assets/media');
const files = scanMedia(mediaDir);
const LOCALES = ['de-DE', 'en-US', 'ru-RU'];
// Rendered from the flat's model and filmed after it; until they exist, their lines are reported.
const NOT_YET = /^(WebP photographs|MP4 videos): /;

let core: VelmoraCore;
let tables: Record<string, Record<string, string>>;
let voiced: string[];

beforeAll(async () => {
  core = (await loadCore()) as VelmoraCore;
  const game = core.Game.shipped({});
  tables = { 'en-US': JSON.parse(game.strings()), ...JSON.parse(core.shippedLocales()) };
  voiced = voicedKeys(JSON.parse(game.caseJson()));
  game.delete();
});

// ─── Served names ───────────────────────────────────────────────────────────────────────────────

describe('served names', () => {
  it('are the base name, eight hash characters and the extension, and unique', () => {
    const served = servedFiles(files);
    for (const f of served) expect(f.served).toMatch(new RegExp(`^${f.name.replace(/\./g, '\\.')}-[A-Za-z0-9_-]{8}\\.${f.ext}$`));
    expect(new Set(served.map((f) => f.served)).size).toBe(served.length);
  });

  it('give the three recordings of hint.1 one base name and three hashes', () => {
    const urls = LOCALES.map((l) => voices[l]?.['hint.1'] ?? '');
    for (const url of urls) expect(url).toMatch(/^\/assets\/hint\.1-[A-Za-z0-9_-]{8}\.mp3$/);
    expect(new Set(urls).size).toBe(3);
  });

  describe('follow the bytes', () => {
    let dir: string;
    beforeAll(() => {
      dir = mkdtempSync(join(tmpdir(), 'velmora-media-'));
      mkdirSync(join(dir, 'scenes'));
    });
    afterAll(() => rmSync(dir, { recursive: true, force: true }));
    const nameOf = () => scanMedia(dir)[0]!.served;

    it('a changed file changes its served name; the same bytes give the same name', () => {
      writeFileSync(join(dir, 'scenes/living.webp'), 'first');
      const first = nameOf();
      expect(nameOf()).toBe(first);
      writeFileSync(join(dir, 'scenes/living.webp'), 'second');
      expect(nameOf()).not.toBe(first);
      expect(nameOf()).toMatch(/^living-[A-Za-z0-9_-]{8}\.webp$/);
    });
  });
});

// ─── Counts ─────────────────────────────────────────────────────────────────────────────────────

describe('counts', () => {
  it('hold for every kind of media made so far, and nothing unexpected is there', () => {
    const problems = countProblems(files);
    const pending = problems.filter((p) => NOT_YET.test(p));
    if (pending.length) console.warn(`media still missing: ${pending.join('; ')}`);
    expect(problems.filter((p) => !NOT_YET.test(p))).toEqual([]);
  });

  it('find missing and surplus files', () => {
    const fake = (logical: string): MediaFile => {
      const [kind = '', rest = ''] = logical.split(/\/(.*)/);
      const last = rest.slice(rest.lastIndexOf('/') + 1);
      return { logical, kind, name: last.replace(/\.[^.]+$/, ''), ext: last.split('.').pop() ?? '', bytes: Buffer.from(logical), served: '' };
    };
    const some = [fake('cursors/default.webp'), fake('scenes/living.webp'), fake('notes/readme.txt')];
    expect(countProblems(some)).toEqual(expect.arrayContaining(['WebP cursor sheets: 1 of 11', 'WebP photographs: 1 of 29', 'unexpected media file notes/readme.txt']));
    expect(mediaCounts(some).find((c) => c.what === 'MP3 voice files')).toEqual({ what: 'MP3 voice files', want: 204, have: 0 });
  });
});

// ─── Voices ─────────────────────────────────────────────────────────────────────────────────────

describe('voice table', () => {
  it('has every voiced key in all three languages and no other key', () => {
    expect(voiced).toHaveLength(68);
    expect(voiced.filter((k) => /^hint\.\d+$/.test(k))).toHaveLength(33);
    // The first entry is named by the start; an interface text that happens to end in "journal" is not voiced.
    expect(voiced).toEqual(expect.arrayContaining(['story.first_journal', 'scene.bedroom_desk.phone.click.b1.journal', 'scene.bedroom_desk.phone.click.b0.journal']));
    expect(voiced).not.toContain('ui.toast.journal');
    expect(Object.keys(voices).sort()).toEqual(LOCALES);
    for (const locale of LOCALES) expect(Object.keys(voices[locale]!).sort()).toEqual(voiced);
  });

  it('has a current recording of each line (tools/media/voice/check)', () => {
    const byLocale = new Map<string, string[]>();
    for (const f of files.filter((x) => x.kind === 'voice')) {
      const locale = f.logical.split('/')[1]!;
      byLocale.set(locale, [...(byLocale.get(locale) ?? []), f.name]);
    }
    const problems = checkRecordings(voiced, tables, {
      recordings: readJson(recordingsFile, {}),
      spoken: readJson(spokenFile, {}),
      files: (locale: string) => byLocale.get(locale) ?? [],
    });
    expect(problems).toEqual([]);
  });

  it('passes the command-line check, which reads the texts from velmora-cli', () => {
    const cli = process.env.VELMORA_CLI ?? join(__dirname, '../../build/bin/velmora-cli');
    if (!existsSync(cli)) return; // the check needs the native build; the table check above stands in
    const run = spawnSync(process.execPath, [join(__dirname, '../../tools/media/voice/check.mjs')], { encoding: 'utf8', env: { ...process.env, VELMORA_CLI: cli } });
    expect(run.stdout.trim()).toBe('voice: every voiced line has a current recording');
    expect(run.status).toBe(0);
  });

  it('reports a changed text as stale, a lost file as missing and a stray one as unexpected', () => {
    const edited = structuredClone(tables);
    edited['de-DE']!['hint.2'] = 'Ein neuer Text.';
    const present = (locale: string) => {
      const keys = voiced.filter((k) => !(locale === 'ru-RU' && k === 'hint.3'));
      return locale === 'en-US' ? [...keys, 'ui.menu.continue'] : keys;
    };
    const problems = checkRecordings(voiced, edited, { recordings: readJson(recordingsFile, {}), spoken: readJson(spokenFile, {}), files: present });
    expect(problems).toEqual([
      { locale: 'de-DE', key: 'hint.2', problem: 'stale' },
      { locale: 'en-US', key: 'ui.menu.continue', problem: 'unexpected' },
      { locale: 'ru-RU', key: 'hint.3', problem: 'missing' },
    ]);
  });

  it('refuses to read an edited text with the words of its old spoken form, or a placeholder', () => {
    const edited = structuredClone(tables);
    edited['en-US']!['hint.22'] = 'The back of the photo told me the date.';
    const sources = { recordings: readJson(recordingsFile, {}), spoken: readJson(spokenFile, {}), files: () => voiced };
    expect(() => checkRecordings(voiced, edited, sources)).toThrow('spoken form "29 June" of en-US hint.22 no longer matches its text');
    edited['en-US']!['hint.22'] = tables['en-US']!['hint.22']!;
    edited['de-DE']!['hint.4'] = 'Frag {name} nach dem Schlüssel.';
    expect(() => checkRecordings(voiced, edited, sources)).toThrow('voiced text de-DE hint.4 has the placeholder {name}');
  });

  it('refuses a path without a locale and a line that occurs twice', () => {
    const file = (logical: string, name: string): MediaFile => ({ logical, kind: 'voice', name, ext: 'mp3', bytes: Buffer.from(''), served: `${name}-AAAAAAAA.mp3` });
    expect(() => voiceTableOf([file('voice/hint.1.mp3', 'hint.1')])).toThrow('is not voice/<locale>/<text key>.mp3');
    expect(() => voiceTableOf([file('voice/de-DE/hint.1.mp3', 'hint.1'), file('voice/de-DE/hint.1.mp3', 'hint.1')])).toThrow('voice line de-DE/hint.1 occurs twice');
  });
});

// ─── Locators ───────────────────────────────────────────────────────────────────────────────────

// Served URLs of the native table are "/assets/" + name + "." + extension: the case's media by name.
function caseMedia(): string[] {
  const game = core.Game.shipped({});
  const json = game.caseJson();
  game.delete();
  return [...new Set([...json.matchAll(/"\/assets\/([^"/]+\.(?:webp|mp4))"/g)].map((m) => m[1]!))].sort();
}

describe('case locators', () => {
  it('are all served by the asset table, or the missing files are named', () => {
    const have = new Set(files.map((f) => `${f.name}.${f.ext}`));
    const wanted = caseMedia();
    expect(wanted.length).toBe(29 + 18); // every photograph and film, each under its own name
    const missing = wanted.filter((n) => !have.has(n));
    if (missing.length) {
      console.warn(`case media not yet made (${missing.length}): ${missing.join(', ')}`);
      expect(() => core.Game.shipped(assetTable)).toThrow(/^missing asset (scenes|overlays|items|docs|video)\//);
      return;
    }
    const game = core.Game.shipped(assetTable);
    const urls = new Set(Object.values(assetTableOf(files)));
    const locators = [...game.caseJson().matchAll(/"(\/assets\/[^"]+)"/g)].map((m) => m[1]!);
    game.delete();
    for (const url of locators) expect(urls.has(url), url).toBe(true);
  });

  it('become the installed table\'s URLs, and a bad table is refused', () => {
    const table = Object.fromEntries(
      caseMedia().map((n) => {
        const kind = n.endsWith('.mp4') ? 'video' : ['earring', 'scissors', 'tea_towel'].includes(n.split('.')[0]!) ? 'items'
          : n === 'earring_macro.webp' ? 'docs' : n.startsWith('sideboard_no_') || n === 'living_quorril_cut.webp' ? 'overlays' : 'scenes';
        return [`${kind}/${n}`, `/assets/${n.replace('.', '-Hash_12-.')}`];
      }),
    );
    const game = core.Game.shipped(table);
    const json = game.caseJson();
    game.delete();
    expect(json).toContain('"/assets/living-Hash_12-.webp"');
    expect(json).toContain('"/assets/wake_up-Hash_12-.mp4"');
    expect(json).not.toMatch(/"\/assets\/[a-z_-]+\.(webp|mp4)"/);
    expect(() => core.Game.shipped({ 'scenes/living.webp': 7 } as unknown as Record<string, string>)).toThrow('asset table entry scenes/living.webp is not a string');
  });

  afterAll(() => {
    if (core) core.Game.shipped({}).delete(); // back to the native table for other suites
  });
});
