// The description of the engine's JSON (core/schema/velmora.json) against the engine itself: the
// generated TypeScript is current, the checker rejects what the description does not allow, and
// the module's real answers — the prepared cases, every command's result and changes along two
// walkthroughs, the hit test and every query on states along the way, the language list and
// choice — fit it exactly.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { before, describe, test } from 'node:test';

import {
  argRecords,
  argsType,
  descriptionPath,
  generate,
  generatedPath,
  problems,
  regenerate,
  requiredFields,
} from '../../tools/types/description.mjs';
import { loadCore } from './support/load-core.mjs';

const root = new URL('../../', import.meta.url);
const read = (path) => readFileSync(new URL(path, root), 'utf8');
const description = JSON.parse(read(descriptionPath));

let core;
before(async () => {
  core = await loadCore();
});

function assertFits(type, value, path) {
  const found = problems(description, type, value, path);
  assert.deepEqual(found.slice(0, 10), [], `${path} does not fit ${JSON.stringify(type)}`);
}

describe('the description', () => {
  test('the generated types are current', () => {
    assert.ok(generate(description) === read(generatedPath), `${generatedPath} is stale: run \`${regenerate}\``);
  });

  test('the checker rejects what the description does not allow', () => {
    const point = [0.5, 0.5];
    const rows = [
      ['a fitting hit', 'Hit', { kind: 'exit', id: 'left' }, []],
      ['an unknown field', 'Hit', { kind: 'exit', id: 'left', x: 1 }, ['v.x: not in the description']],
      ['a missing field', 'Hit', { kind: 'exit' }, ['v.id: missing']],
      ['a value outside an enum', 'Hit', { kind: 'door', id: 'a' }, ['v.kind: expected one of exit, hotspot, found "door"']],
      ['a fraction where a whole number belongs', 'UnwrappedSave', { version: 1.5, state: {} }, ['v.version: expected a whole number, found a number']],
      ['a tuple of the wrong length', 'Point', [1], ['v: expected 2 entries, found 1']],
      ['an unknown command', 'Command', { type: 'jump' }, ['v.type: expected one of start, click, use, combine, exit, goto, puzzle, found "jump"']],
      ['a field of another command', 'Command', { type: 'start', hotspot: 'a' }, ['v.hotspot: not in the description']],
      ['the extra keys of a journal entry', 'JournalEntry', { ticks: 0, key: 'k', note: [1] }, []],
      ['a partial state', { partial: 'GameState' }, { ticks: 3 }, []],
      ['a partial state with a stray field', { partial: 'GameState' }, { tick: 3 }, ['v.tick: not in the description']],
      ['none where none is allowed', { or: ['Point', 'null'] }, null, []],
      ['a list deep inside', { list: 'Polygon' }, [[point, [0, 'y']]], ['v[0][1][1]: expected a number, found a string']],
    ];
    for (const [name, type, value, expected] of rows) assert.deepEqual(problems(description, type, value, 'v'), expected, name);
  });

  test('names the same queries as the module, both ways', () => {
    assert.deepEqual(JSON.parse(core.queryNames()).sort(), Object.keys(description.queries).sort());
  });
});

// The commands that play one walkthrough step, as the engine's replay plays it: to the step's
// scene, then the click, the use (a click where the item in hand does not take one) or the pair,
// then the inputs of each puzzle the step opens.
function commandsOf(step, game) {
  const inputs = (id, list) => list.map((input) => ({ type: 'puzzle', id, input }));
  const feeds = (step.puzzles ?? []).flatMap((feed) => inputs(feed.id, feed.inputs));
  switch (step.op) {
    case 'click':
      return [{ type: 'goto', scene: step.scene }, { type: 'click', hotspot: step.hs }, ...feeds];
    case 'use':
      return [{ type: 'goto', scene: step.scene }, () => {
        const click = JSON.parse(game.query('clickWithItem', JSON.stringify({ hotspot: step.hs, held: step.item })));
        return click?.keepsItem ? click.command : { type: 'use', item: step.item, hotspot: step.hs };
      }, ...feeds];
    case 'combine':
      return [{ type: 'combine', a: step.a, b: step.b }];
    default:
      return inputs(step.id, step.inputs);
  }
}

// Arguments for every query, taken from the case and the state at hand; undefined skips a query
// in a state where it has nothing to ask about (no item held yet).
function queryArgs(prepared, state, walkthrough) {
  const scene = prepared.scenes[state.scene];
  const hotspot = scene?.hotspots[0];
  const shape = hotspot?.shape ?? [[0.1, 0.1], [0.9, 0.1], [0.5, 0.9]];
  const puzzles = Object.entries(prepared.puzzles);
  const talk = puzzles.find(([, p]) => p.type === 'conversation');
  const lock = puzzles.find(([, p]) => p.type === 'keypad' || p.type === 'quorril.phone') ?? puzzles[0];
  const talkArgs = talk ? { puzzle: talk[0] } : { params: { topics: [] } };
  const item = state.inventory[0];
  const quad = [[0.1, 0.1], [0.9, 0.2], [0.8, 0.9], [0.2, 0.8]];
  return {
    conditionHolds: { condition: ['!nothing'] },
    visibleHotspots: {},
    clickActions: hotspot && { hotspot: hotspot.id },
    clickWithItem: hotspot && { hotspot: hotspot.id, held: item ?? '' },
    isZoomTarget: { scene: state.scene },
    objectiveList: {},
    hintText: {},
    itemView: item && { item },
    evidenceList: {},
    peopleList: {},
    sceneLinks: { scene: state.scene },
    findRoute: { target: Object.keys(prepared.scenes).at(-1) },
    hintTarget: {},
    clockMinutes: {},
    clockText: { ticks: 7 },
    foundOptional: {},
    score: {},
    rank: {},
    pointInPolygon: { polygon: shape, point: [0.5, 0.5] },
    boundingBox: { polygon: shape },
    distanceToPolygon: { polygon: shape, point: [0.5, 0.5] },
    hitTest: { point: shape[0] },
    hitStage: { box: [10, 300], boxSize: [800, 600], stage: [400, 300], stageSize: [800, 600], reach: 40 },
    anchorPoint: hotspot && { hotspot: hotspot.id, samples: 8 },
    focusOrder: {},
    solveLinearSystem: { A: [[2, 1], [1, 3]], b: [1, 2] },
    saveVersion: {},
    wrapSave: {},
    unwrapSave: { value: { version: 1, state } },
    validateState: { value: state },
    loadSave: { value: { version: 1, state } },
    availableTopics: talkArgs,
    activeMembers: talkArgs,
    topicAsker: talk && { puzzle: talk[0], topic: talk[1].params.topics[0].id },
    askers: talkArgs,
    lockHint: lock && { puzzle: lock[0] },
    replayWalkthrough: { walkthrough },
    walkthroughPrefix: { walkthrough, target: state.scene },
    mergeStates: { replayed: state },
    seededRandom: { seed: state.ticks, count: 3 },
    homographyMatrix: { w: 400, h: 300, points: quad },
    wobble: { polygon: shape, seed: state.ticks, step: 0.2 },
  };
}

// The description's arguments of a query are the engine's: the test's own arguments fit them, the
// required ones of that alternative alone get an answer, and the query refuses a call without any
// one of them.
function checkArgs(game, name, args, label) {
  const query = description.queries[name];
  assertFits(argsType(query), args, `${label} ${name} args`);
  const record = argRecords(query).find((fields) => problems(description, { record: fields }, args).length === 0);
  const required = Object.fromEntries(requiredFields(record).map((field) => [field, args[field]]));
  try {
    game.query(name, JSON.stringify(required));
  } catch (error) {
    assert.fail(`${label} ${name} with only the arguments the description requires: ${error.message}`);
  }
  for (const field of Object.keys(required)) {
    const { [field]: left, ...rest } = required;
    assert.throws(() => game.query(name, JSON.stringify(rest)), Error, `${label} ${name} answers without ${field}, which the description requires`);
  }
}

// Plays the walkthrough through `apply` in one game and `applyChanges` in another, checking every
// answer, and asks every query on the first state, every fifth one and the last.
function playThrough(makeGame, walkthrough, label) {
  const game = makeGame();
  const mirror = makeGame();
  const prepared = JSON.parse(game.caseJson());
  assertFits('CaseDefinition', prepared, `${label}.case`);
  const asked = new Set();
  const askAll = (state, at) => {
    for (const [name, args] of Object.entries(queryArgs(prepared, state, walkthrough))) {
      if (args === undefined) continue;
      assert.ok(Object.hasOwn(description.queries, name), `the description lacks the query ${name}`);
      const answer = JSON.parse(game.query(name, JSON.stringify(args)));
      assertFits(description.queries[name].result, answer, `${label} ${at} ${name}`);
      if (!asked.has(name)) checkArgs(game, name, args, label);
      asked.add(name);
    }
  };
  const start = JSON.parse(game.start());
  mirror.start();
  assertFits('CommandResult', start, `${label}.start`);
  askAll(start.state, 'after the start');
  walkthrough.forEach((step, i) => {
    for (const made of commandsOf(step, game)) {
      const command = typeof made === 'function' ? made() : made;
      assertFits('Command', command, `${label} step ${i} command`);
      const text = JSON.stringify(command);
      assertFits('CommandResult', JSON.parse(game.apply(text)), `${label} step ${i} ${command.type}`);
      assertFits('CommandChanges', JSON.parse(mirror.applyChanges(text)), `${label} step ${i} ${command.type} changes`);
    }
    // the pointer's hit test writes its answer by hand, not through the engine's converters
    for (const [x, y] of [[0.02, 0.5], [0.5, 0.5], [0.5, 0.97]]) {
      assertFits({ or: ['Hit', 'null'] }, JSON.parse(game.hitTest(x, y)), `${label} step ${i} hitTest`);
    }
    if (i % 5 === 0 || i === walkthrough.length - 1) askAll(JSON.parse(game.state()), `after step ${i}`);
  });
  const end = JSON.parse(game.state());
  assert.notEqual(end.ended, '', `${label} ends`);
  assertFits('StringTable', JSON.parse(game.strings()), `${label} strings`);
  game.delete();
  mirror.delete();
  return asked;
}

describe('the engine answers as described', () => {
  test('the module\'s answers outside a game', () => {
    const locales = JSON.parse(core.shippedLocales());
    const rows = [
      ['LocaleEntry list', { list: 'LocaleEntry' }, core.localeList(JSON.stringify({ 'en-US': {}, ...locales }))],
      ['LocaleChoice', 'LocaleChoice', core.chooseLocale(JSON.stringify({ available: ['en-US', 'de-DE'], stored: '', handed: 'de', preferred: [] }))],
      ['shipped locales', { map: 'StringTable' }, core.shippedLocales()],
      ['exit arrow', { or: ['ExitArrow', 'null'] }, core.exitArrow('back', 400, 300)],
      ['no exit arrow', { or: ['ExitArrow', 'null'] }, core.exitArrow('up', 400, 300)],
    ];
    for (const [name, type, text] of rows) assertFits(type, JSON.parse(text), name);
  });

  test('the shipped case and its walkthrough', () => {
    const walkthrough = JSON.parse(core.shippedWalkthrough());
    assertFits({ list: 'WalkthroughStep' }, walkthrough, 'shipped walkthrough');
    const asked = playThrough(() => core.Game.shipped(), walkthrough, 'shipped');
    assert.ok(asked.has('itemView') && asked.has('lockHint'));
  });

  test('the small case, with its party and conversation, and its walkthrough', () => {
    const text = read('engine/tests/fixtures/small_case.json');
    const walkthrough = JSON.parse(read('engine/tests/fixtures/small_walkthrough.json'));
    const asked = new Set([
      ...playThrough(() => new core.Game(text), walkthrough, 'small'),
      ...playThrough(() => core.Game.authored(text), walkthrough, 'small prepared'),
    ]);
    assert.deepEqual([...asked].sort(), Object.keys(description.queries).sort(), 'every query was asked');
  });
});
