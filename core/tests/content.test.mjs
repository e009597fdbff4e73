// The shipped case and the text layer through the WebAssembly module: what the game page's
// runtime calls at start-up (prepare, strings, translator, language) and one whole replay.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { before, describe, test } from 'node:test';

import { loadCore } from './support/load-core.mjs';

let core;
before(async () => {
  core = await loadCore();
});

describe('the shipped case', () => {
  test('is prepared: its texts are keys and its English table is complete', () => {
    const game = core.Game.shipped();
    const prepared = JSON.parse(game.caseJson());
    const strings = JSON.parse(game.strings());
    assert.equal(prepared.id, 'quorril');
    assert.equal(prepared.title, 'game.title');
    assert.equal(Object.keys(strings).length, 882);
    assert.equal(strings['ui.menu.continue'], 'Continue investigation');
    game.delete();
  });

  test('its walkthrough replays to the ending with a score of 90', () => {
    const game = core.Game.shipped();
    const walkthrough = JSON.parse(core.shippedWalkthrough());
    assert.equal(walkthrough.length, 41);
    const record = JSON.parse(game.query('replayWalkthrough', JSON.stringify({ walkthrough })));
    assert.deepEqual(record.errors, []);
    assert.equal(record.state.ended, 'epilogue');
    game.setState(JSON.stringify(record.state));
    assert.equal(JSON.parse(game.query('score')), 90);
    game.delete();
  });

  test('its translations cover the English table', () => {
    const game = core.Game.shipped();
    const english = JSON.parse(game.strings());
    game.delete();
    const locales = JSON.parse(core.shippedLocales());
    assert.deepEqual(Object.keys(locales), ['de-DE', 'ru-RU']);
    for (const [code, table] of Object.entries(locales)) {
      assert.deepEqual(Object.keys(table), Object.keys(english), code);
      const tr = new core.Translator(JSON.stringify(table), JSON.stringify(english));
      assert.match(tr.t('ui.toast.added', { item: 'X' }), /X/, code);
      assert.deepEqual(tr.missing(), [], code);
      tr.delete();
    }
  });

  test('an authored case is prepared in the module too', () => {
    const text = readFileSync(new URL('../../engine/tests/fixtures/small_case.json', import.meta.url), 'utf8');
    const game = core.Game.authored(text);
    const start = JSON.parse(game.start());
    assert.equal(start.events[0].key, 'story.first_journal');
    assert.equal(JSON.parse(game.strings())['story.first_journal'], 'Miss Ashford reported her silver brooch stolen.');
    game.delete();
  });
});

describe('translation', () => {
  const english = JSON.stringify({ 'language.name': 'English', 'ui.toast.added': 'Added to inventory: {item}', 'a.b': 'AB' });
  const german = JSON.stringify({ 'language.name': 'Deutsch', 'ui.toast.added': 'Erhalten: {item}' });

  test('looks up the active table, falls back to English and remembers the misses', () => {
    const tr = new core.Translator(german, english);
    const rows = [
      ['ui.toast.added', { item: 'Schere' }, 'Erhalten: Schere'],
      ['ui.toast.added', undefined, 'Erhalten: {item}'],
      ['a.b', undefined, 'AB'],
      ['no.such', undefined, 'no.such'],
      ['a.b', undefined, 'AB'],
    ];
    for (const [key, params, expected] of rows) assert.equal(tr.t(key, params), expected, key);
    assert.deepEqual(tr.missing(), ['a.b', 'no.such']);
    tr.delete();
  });

  test('a text that starts like a fault marker comes through whole', () => {
    const tr = new core.Translator(null, JSON.stringify({ 'x.y': '!Achtung' }));
    assert.equal(tr.t('x.y'), '!Achtung');
    tr.delete();
  });

  test('the language list and the language choice', () => {
    const list = JSON.parse(core.localeList(JSON.stringify({ 'ru-RU': {}, 'en-US': JSON.parse(english), 'de-DE': JSON.parse(german) })));
    assert.deepEqual(list, [
      { code: 'de-DE', name: 'Deutsch' },
      { code: 'en-US', name: 'English' },
      { code: 'ru-RU', name: 'ru-RU' },
    ]);
    const choice = JSON.parse(core.chooseLocale(JSON.stringify({
      available: ['de-DE', 'en-US', 'ru-RU'], stored: 'de-DE', handed: 'ru', preferred: ['en-GB'],
    })));
    assert.deepEqual(choice, { code: 'ru-RU', writeSettings: true });
  });

  test('a malformed table arrives as an Error', () => {
    assert.throws(() => new core.Translator(null, '{"a": 3}'), Error);
    assert.throws(() => core.localeList('[]'), /tables: expected a record/);
  });
});
