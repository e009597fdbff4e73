// The WebAssembly module as the game page uses it: the small fixture case played through `Game`
// from start to its ending, case faults arriving as Errors, and the pointer's hit test.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { before, describe, test } from 'node:test';

import { loadCore } from './support/load-core.mjs';

const caseText = readFileSync(new URL('../../engine/tests/fixtures/small_case.json', import.meta.url), 'utf8');

let core;
before(async () => {
  core = await loadCore();
});

function newGame(text = caseText) {
  const game = new core.Game(text);
  game.start();
  return game;
}

const send = (game, command) => JSON.parse(game.apply(JSON.stringify(command)));
const ask = (game, name, args) => JSON.parse(game.query(name, args === undefined ? undefined : JSON.stringify(args)));
const eventTypes = (result) => result.events.map((e) => e.type);

describe('a game of the small case', () => {
  // Each step: the command, then what must come back. `events` lists the event types in order;
  // `has` lists events that must be among them.
  const steps = [
    { name: 'coat stand gives the torch', command: { type: 'click', hotspot: 'coat' },
      events: ['give', 'say'], has: [{ type: 'give', item: 'torch', added: true }] },
    { name: 'the closet is a zoom', command: { type: 'click', hotspot: 'closet_door' },
      events: ['scene'], scene: 'closet' },
    { name: 'the flat torch shows nothing', command: { type: 'use', item: 'torch', hotspot: 'shelf' },
      events: ['say'], has: [{ type: 'say', key: 'The torch is flat.' }] },
    { name: 'back to the hall', command: { type: 'exit', dir: 'back' }, events: ['scene'], scene: 'hall' },
    { name: 'the study lies to the right', command: { type: 'exit', dir: 'right' },
      events: ['scene', 'say'], scene: 'study' },
    { name: 'the drawer holds a battery', command: { type: 'click', hotspot: 'drawer' },
      events: ['give'], has: [{ type: 'give', item: 'battery', added: true }] },
    { name: 'torch and battery combine', command: { type: 'combine', a: 'battery', b: 'torch' },
      events: ['remove', 'say'] },
    { name: 'the desk shows the letter', command: { type: 'click', hotspot: 'desk' }, events: ['give', 'doc'],
      has: [{ type: 'doc', title: 'A letter on the desk', pages: ['doc:letter'], caption: 'It is addressed to Miss Ashford.' }] },
    { name: 'back in the hall', command: { type: 'exit', dir: 'left' }, events: ['scene'], scene: 'hall' },
    { name: 'the cabinet opens its lock', command: { type: 'click', hotspot: 'cabinet' },
      events: ['puzzle'], has: [{ type: 'puzzle', id: 'cabinet_lock' }] },
    { name: 'a wrong code fails', command: { type: 'puzzle', id: 'cabinet_lock', input: '000' },
      events: ['outcome'], has: [{ type: 'outcome', id: 'cabinet_lock', outcome: 'failed' }] },
    { name: 'the letter\'s code opens it', command: { type: 'puzzle', id: 'cabinet_lock', input: '417' },
      events: ['outcome', 'give', 'say'], has: [{ type: 'give', item: 'brooch', added: true }] },
    { name: 'the garden door leads out', command: { type: 'click', hotspot: 'garden_door' },
      events: ['scene'], scene: 'garden' },
    { name: 'Hale agrees to talk', command: { type: 'click', hotspot: 'hale' }, events: ['puzzle'] },
    { name: 'the code question waits for the first', command: { type: 'puzzle', id: 'talk_hale', input: 'safe' },
      ok: false, events: [] },
    { name: 'Hale was in the shed', command: { type: 'puzzle', id: 'talk_hale', input: 'night' }, events: ['outcome'] },
    { name: 'Hale knows the code', command: { type: 'puzzle', id: 'talk_hale', input: 'safe' },
      events: ['outcome', 'journal'], has: [{ type: 'journal', key: 'Hale told me the safe code.' }] },
    { name: 'to the study', command: { type: 'goto', scene: 'study' }, events: ['scene'], scene: 'study' },
    { name: 'the safe opens its keypad', command: { type: 'click', hotspot: 'safe' }, events: ['puzzle'] },
    { name: 'Hale\'s code opens the safe', command: { type: 'puzzle', id: 'safe_keypad', input: '2609' },
      events: ['outcome', 'give', 'journal'], has: [{ type: 'give', item: 'ledger', added: true }] },
    { name: 'to the garden', command: { type: 'goto', scene: 'garden' }, events: ['scene'], scene: 'garden' },
    { name: 'the inspector has come', command: { type: 'click', hotspot: 'inspector' }, events: ['puzzle'] },
    { name: 'Hale is the wrong answer', command: { type: 'puzzle', id: 'questioning', input: 0 },
      events: ['outcome'], has: [{ type: 'outcome', id: 'questioning', outcome: 'wrong' }] },
    { name: 'Miss Ashford hid it', command: { type: 'puzzle', id: 'questioning', input: 1 }, events: ['outcome'] },
    { name: 'for the insurance: the end', command: { type: 'puzzle', id: 'questioning', input: 0 },
      events: ['outcome', 'journal', 'end'], has: [{ type: 'end', id: 'solved' }] },
  ];

  test('from the start to the ending', () => {
    const game = new core.Game(caseText);
    const start = JSON.parse(game.start());
    assert.deepEqual(eventTypes(start), ['journal', 'scene', 'say', 'say']);
    assert.equal(start.state.scene, 'hall');

    for (const step of steps) {
      const result = send(game, step.command);
      assert.equal(result.ok, step.ok ?? true, step.name);
      assert.deepEqual(eventTypes(result), step.events, step.name);
      for (const event of step.has ?? []) assert.deepEqual(result.events.find((e) => e.type === event.type), event, step.name);
      if (step.scene) assert.equal(result.state.scene, step.scene, step.name);
      // The answer's state is the state the game keeps.
      assert.deepEqual(JSON.parse(game.state()), result.state, step.name);
    }

    const end = JSON.parse(game.state());
    assert.equal(end.ended, 'solved');
    assert.deepEqual(end.counters, { mistakes: 2 });
    assert.deepEqual(end.inventory, ['torch', 'letter', 'brooch', 'ledger']);
    assert.equal(ask(game, 'score'), 60);
    game.delete();
  });

  test('a saved state plays on where it was left', () => {
    const game = newGame();
    send(game, { type: 'click', hotspot: 'coat' });
    const saved = game.state();
    const other = newGame();
    other.setState(saved);
    assert.equal(other.state(), saved);
    assert.equal(send(other, { type: 'click', hotspot: 'coat' }).events[0].key, 'Only coats now.');
    game.delete();
    other.delete();
  });
});

describe('faults', () => {
  // The fixture with one more hotspot in the hall whose puzzle the case does not have.
  const faultyCase = (() => {
    const json = JSON.parse(caseText);
    json.scenes.hall.hotspots.push({
      id: 'music_box', name: 'Music box', kind: 'look',
      shape: [[0.3, 0.75], [0.5, 0.75], [0.5, 0.9], [0.3, 0.9]],
      click: [{ do: [{ say: 'It starts to play.' }, { puzzle: 'ghost' }] }],
    });
    return JSON.stringify(json);
  })();

  const faults = [
    { name: 'a puzzle the case lacks', call: (g) => g.apply('{"type":"click","hotspot":"music_box"}'), message: 'unknown puzzle ghost' },
    { name: 'an item the case lacks', call: (g) => g.query('itemView', '{"item":"spoon"}'), message: 'unknown item spoon' },
    { name: 'a query nobody answers', call: (g) => g.query('teleport', '{}'), message: 'unknown query teleport' },
    { name: 'a command that is not JSON', call: (g) => g.apply('{"type":'), message: /^command is not JSON: / },
    { name: 'a state of the wrong shape', call: (g) => g.setState('{"ticks":"soon"}'), message: /ticks/ },
    { name: 'arguments that are not a record', call: (g) => g.query('score', '[1]'), message: 'score: args must be a record' },
  ];

  test('arrive as Errors with the fault\'s message, and the game keeps its state', () => {
    const game = newGame(faultyCase);
    send(game, { type: 'click', hotspot: 'coat' });
    for (const fault of faults) {
      const before = game.state();
      assert.throws(() => fault.call(game), (error) => {
        assert.ok(error instanceof Error, fault.name);
        if (typeof fault.message === 'string') assert.equal(error.message, fault.message, fault.name);
        else assert.match(error.message, fault.message, fault.name);
        return true;
      });
      assert.equal(game.state(), before, fault.name);
    }
    // Still playing after all that.
    assert.equal(send(game, { type: 'click', hotspot: 'coat' }).ok, true);
    game.delete();
  });

  test('a case that does not read fails the constructor', () => {
    assert.throws(() => new core.Game('{"id": 7}'), Error);
    assert.throws(() => new core.Game('not a case'), { message: /^case is not JSON: / });
    const json = JSON.parse(caseText);
    json.scenes.hall.exits[0].dir = 'up';
    assert.throws(() => new core.Game(JSON.stringify(json)), { message: 'case.scenes.hall.exits[0].dir: unknown direction up' });
    json.scenes.hall.exits[0].dir = 'left';
    json.scenes.hall.hotspots[0].kind = 'door';
    assert.throws(() => new core.Game(JSON.stringify(json)), { message: 'case.scenes.hall.hotspots[0].kind: unknown kind door' });
  });

  test('leave the module\'s stack where it was', () => {
    // An exception thrown from inside the module would skip the epilogues of the C++ frames it
    // passes and leave the stack pointer lower, until the module breaks. Faults must come back
    // out as values and be thrown only in JavaScript.
    const game = newGame(faultyCase);
    const stack = core.stackSave();
    for (let i = 0; i < 1000; i++) assert.throws(() => game.apply('{"type":"click","hotspot":"music_box"}'));
    assert.throws(() => new core.Game('{}'));
    assert.equal(core.stackSave(), stack);
    assert.equal(send(game, { type: 'click', hotspot: 'coat' }).ok, true);
    game.delete();
  });

  test('refuse JSON nested too deep with a clear error in every reader, and leave no heap or stack behind', () => {
    const game = newGame(faultyCase);
    const deep = '['.repeat(20000) + ']'.repeat(20000);
    const readers = [
      { name: 'apply', call: () => game.apply(`{"type":"puzzle","puzzle":"p","input":${deep}}`) },
      { name: 'setState', call: () => game.setState(deep) },
      { name: 'query', call: () => game.query('score', `{"x":${deep}}`) },
      { name: 'loadSave', call: () => game.query('loadSave', `{"value":{"version":1,"state":${deep}}}`) },
    ];
    const fault = () => {
      for (const reader of readers)
        assert.throws(reader.call, { message: /nested deeper than 100 levels/ }, reader.name);
    };
    fault(); // the first faults may size the heap
    const heap = core.HEAP8.buffer.byteLength;
    const stack = core.stackSave();
    for (let i = 0; i < 300; i++) fault();
    assert.equal(core.stackSave(), stack);
    assert.ok(core.HEAP8.buffer.byteLength - heap < 4 << 20, `heap grew by ${core.HEAP8.buffer.byteLength - heap} bytes`);
    assert.equal(send(game, { type: 'click', hotspot: 'coat' }).ok, true);
    game.delete();
  });
});

describe('hitTest', () => {
  const cases = [
    { name: 'the left exit strip', scene: 'hall', point: [0.05, 0.5], hit: { kind: 'exit', id: 'left' } },
    { name: 'the exit strip includes its edge', scene: 'hall', point: [0.075, 0.5], hit: { kind: 'exit', id: 'left' } },
    { name: 'the back exit band', scene: 'hall', point: [0.5, 0.95], hit: { kind: 'exit', id: 'back' } },
    { name: 'a hotspot', scene: 'hall', point: [0.15, 0.3], hit: { kind: 'hotspot', id: 'coat' } },
    { name: 'a door hotspot', scene: 'hall', point: [0.85, 0.3], hit: { kind: 'hotspot', id: 'garden_door' } },
    { name: 'bare wall', scene: 'hall', point: [0.5, 0.1], hit: null },
    { name: 'a hotspot hidden by its condition', scene: 'study', point: [0.5, 0.2], hit: null },
    { name: 'the same place once the letter is read', scene: 'study', point: [0.5, 0.2], flags: ['read_letter'],
      hit: { kind: 'hotspot', id: 'safe' } },
  ];

  test('finds the exit or hotspot under the point in the current scene', () => {
    const game = newGame();
    for (const c of cases) {
      const state = JSON.parse(game.state());
      game.setState(JSON.stringify({ ...state, scene: c.scene, flags: c.flags ?? [] }));
      assert.deepEqual(JSON.parse(game.hitTest(c.point[0], c.point[1])), c.hit, c.name);
    }
    game.delete();
  });

  test('answers as the hitTest query does, all over the scene', () => {
    const game = newGame();
    for (let i = 0; i <= 40; i++) {
      for (let j = 0; j <= 40; j++) {
        const point = [i / 40, j / 40];
        assert.equal(game.hitTest(point[0], point[1]), game.query('hitTest', JSON.stringify({ point })), `at ${point}`);
      }
    }
    game.delete();
  });

  test('exitArrow knows the three directions by their names and nothing else', () => {
    // On a 400 × 300 box the chevrons sit level with their regions' centres.
    const arrows = [
      ['left', { anchor: [25, 150], chevron: [[32, 136], [18, 150], [32, 164]] }],
      ['right', { anchor: [371.5, 150], chevron: [[364.5, 136], [378.5, 150], [364.5, 164]] }],
      ['back', { anchor: [200, 271.5], chevron: [[186, 265.9], [200, 278.5], [214, 265.9]] }],
      ['up', null],
      ['Left', null],
      ['', null],
    ];
    for (const [dir, arrow] of arrows) assert.deepEqual(JSON.parse(core.exitArrow(dir, 400, 300)), arrow, dir);
  });
});
