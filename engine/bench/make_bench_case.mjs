// Writes the benchmark case and its walkthrough: bench_case.json and bench_walkthrough.json beside
// this file. Both benchmarks (engine_bench natively, core/bench/bench.mjs through WebAssembly) read
// these committed files, so they measure the very same data. Run it again only to change the case:
//
//   node engine/bench/make_bench_case.mjs
//
// The case is in prepared form: every text field already holds its text key, as the engine sees it
// during play.
//
// Shape, chosen for the figures it has to give:
//   - 20 rooms in a chain, room_00 … room_19. Each room's door to the next is hidden until a flag
//     is set, and a "left" exit leads back, so the route search walks all 20 rooms once the doors
//     are open.
//   - room_00 holds 16 hotspots: overlapping pictures and furniture in front of a large "floor"
//     listed last, so every hit test on the floor tries all 16 shapes, and the anchor search drops
//     the samples under the others and under the two exit strips.
//   - The 41-step walkthrough opens the doors one by one; its last step (a combination) opens the
//     last door, so room_19 becomes reachable only after the whole walkthrough, the worst case of
//     walkthroughPrefix (42 replays from a new game).

import { writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const ROOMS = 20;
const LAST = ROOMS - 1;

const room = (i) => `room_${String(i).padStart(2, '0')}`;
const rect = (x0, y0, x1, y1) => [[x0, y0], [x1, y0], [x1, y1], [x0, y1]];
const key = (...parts) => parts.join('.');

// ─── Rooms ───────────────────────────────────────────────────────────────────────────────────────

function switchHotspot(i) {
  const id = room(i);
  return {
    id: 'switch', name: key('scene', id, 'switch', 'name'), kind: 'look',
    shape: rect(0.12, 0.3, 0.2, 0.4),
    click: [
      { if: [`!open_${i}`], do: [{ set: [`open_${i}`] }, { say: key('scene', id, 'switch', 'click', 'b0', 'say') }] },
      { do: [{ say: key('scene', id, 'switch', 'click', 'b1', 'say') }] },
    ],
  };
}

function doorHotspot(i) {
  return {
    id: 'door', name: key('scene', room(i), 'door', 'name'), kind: 'exit', if: [`open_${i}`],
    shape: rect(0.8, 0.2, 0.9, 0.8),
    click: [{ do: [{ goto: room(i + 1) }] }],
  };
}

function windowHotspot(i) {
  return {
    id: 'window', name: key('scene', room(i), 'window', 'name'), kind: 'look',
    shape: rect(0.4, 0.1, 0.6, 0.3),
    click: [{ do: [{ say: key('scene', room(i), 'window', 'click', 'b0', 'say') }] }],
  };
}

// The thirteen things in front of the floor of room_00, some overlapping, some conditional.
function hallFurniture() {
  const things = [];
  const look = (id, shape, extra = {}) =>
    things.push({
      id, name: key('scene', 'room_00', id, 'name'), kind: 'look', shape,
      click: [{ do: [{ say: key('scene', 'room_00', id, 'click', 'b0', 'say') }] }],
      ...extra,
    });
  look('lamp', rect(0.22, 0.15, 0.3, 0.45));
  look('clock', [[0.35, 0.1], [0.42, 0.08], [0.45, 0.2], [0.38, 0.24]]);
  look('mirror', rect(0.47, 0.1, 0.56, 0.35));
  look('shelf', rect(0.58, 0.12, 0.78, 0.22));
  look('vase', [[0.6, 0.3], [0.64, 0.26], [0.68, 0.3], [0.66, 0.45], [0.62, 0.45]]);
  look('chair', rect(0.25, 0.5, 0.38, 0.75), { if: ['!chair_moved'] });
  look('table', rect(0.4, 0.55, 0.62, 0.7));
  look('rug', [[0.3, 0.78], [0.7, 0.78], [0.75, 0.9], [0.25, 0.9]]);
  look('coat', rect(0.1, 0.45, 0.2, 0.7), { if: ['!has:coat'] });
  look('umbrella', rect(0.2, 0.72, 0.24, 0.88));
  look('painting_left', rect(0.3, 0.28, 0.4, 0.4));
  look('painting_right', rect(0.66, 0.5, 0.76, 0.62), { if: ['!painting_taken'] });
  look('letters', rect(0.45, 0.57, 0.52, 0.62), { if: ['open_0'] });
  return things;
}

function hallFloor() {
  return {
    id: 'floor', name: key('scene', 'room_00', 'floor', 'name'), kind: 'look',
    shape: [[0.02, 0.05], [0.98, 0.05], [0.98, 0.98], [0.02, 0.98]],
    click: [
      { if: ['!floor_seen'], do: [{ set: ['floor_seen'] }, { say: key('scene', 'room_00', 'floor', 'click', 'b0', 'say') }] },
      { do: [{ say: key('scene', 'room_00', 'floor', 'click', 'b1', 'say') }] },
    ],
  };
}

// room_18 has no switch: its door opens when the key is combined with the note from the safe.
function finalRoomHotspots() {
  const id = room(LAST - 1);
  const say = (hs, b) => key('scene', id, hs, 'click', b, 'say');
  return [
    {
      id: 'drawer', name: key('scene', id, 'drawer', 'name'), kind: 'look', shape: rect(0.12, 0.5, 0.25, 0.62),
      click: [{ if: ['!has:key'], do: [{ give: 'key' }, { say: say('drawer', 'b0') }] }, { do: [{ say: say('drawer', 'b1') }] }],
    },
    {
      id: 'safe', name: key('scene', id, 'safe', 'name'), kind: 'look', shape: rect(0.3, 0.4, 0.42, 0.55),
      click: [{ if: ['!safe_open'], do: [{ puzzle: 'safe' }] }, { do: [{ say: say('safe', 'b1') }] }],
    },
    {
      id: 'porter', name: key('scene', id, 'porter', 'name'), kind: 'look', shape: rect(0.5, 0.3, 0.62, 0.85),
      click: [{ do: [{ puzzle: 'porter' }] }],
    },
    {
      id: 'cabinet', name: key('scene', id, 'cabinet', 'name'), kind: 'look', shape: rect(0.65, 0.4, 0.76, 0.8),
      click: [{ do: [{ say: say('cabinet', 'b0') }] }],
      use: {
        key: [
          { if: ['heard_visitor'], do: [{ set: ['cabinet_checked'] }, { journal: key('scene', id, 'cabinet', 'use', 'key', 'b0', 'journal') }] },
          { do: [{ say: key('scene', id, 'cabinet', 'use', 'key', 'b1', 'say') }] },
        ],
      },
    },
  ];
}

function makeRoom(i) {
  const id = room(i);
  const scene = {
    name: key('scene', id, 'name'),
    image: `scenes/${id}.webp`,
    exits: [],
    hotspots: [],
    onFirstEnter: [{ journal: key('scene', id, 'onFirstEnter', '0', 'journal') }],
  };
  if (i > 0) scene.exits.push({ dir: 'left', to: room(i - 1), label: key('scene', id, 'exit', 'left') });
  if (i === 0) {
    scene.exits.push({ dir: 'left', label: key('scene', id, 'exit', 'left'), do: [{ say: key('scene', id, 'exit', 'left', 'say') }] });
    scene.exits.push({ dir: 'back', label: key('scene', id, 'exit', 'back'), do: [{ say: key('scene', id, 'exit', 'back', 'say') }] });
    scene.hotspots.push(switchHotspot(i), doorHotspot(i), ...hallFurniture(), hallFloor());
  } else if (i < LAST - 1) {
    scene.hotspots.push(switchHotspot(i), doorHotspot(i), windowHotspot(i));
  } else if (i === LAST - 1) {
    scene.hotspots.push(...finalRoomHotspots(), doorHotspot(i));
  } else {
    scene.hotspots.push({
      id: 'desk', name: key('scene', id, 'desk', 'name'), kind: 'look', shape: rect(0.3, 0.5, 0.7, 0.8),
      click: [{ do: [{ journal: key('scene', id, 'desk', 'click', 'b0', 'journal') }, { end: 'solved' }] }],
    });
  }
  return scene;
}

// ─── Case ────────────────────────────────────────────────────────────────────────────────────────

function makeCase() {
  const scenes = {};
  for (let i = 0; i < ROOMS; i++) scenes[room(i)] = makeRoom(i);
  const item = (id) => ({ name: key('item', id, 'name'), desc: key('item', id, 'desc'), icon: `items/${id}.webp` });
  return {
    id: 'bench',
    title: 'case.title',
    subtitle: 'case.subtitle',
    start: { scene: room(0), journal: 'case.start.journal', opening: 'case.start.opening' },
    scenes,
    items: { key: item('key'), note: item('note'), coat: item('coat') },
    combos: [{ a: 'key', b: 'note', do: [{ set: [`open_${LAST - 1}`] }, { say: 'combo.0.say' }] }],
    generic: { use: ['generic.use.0', 'generic.use.1', 'generic.use.2'], combine: ['generic.combine.0', 'generic.combine.1'] },
    documents: {},
    puzzles: {
      safe: {
        type: 'combination',
        params: { title: 'puzzle.safe.title', prompt: 'puzzle.safe.prompt', fail: 'puzzle.safe.fail', digits: 4, code: '4172' },
        on: {
          solved: [{ do: [{ set: ['safe_open'] }, { give: 'note' }, { journal: 'puzzle.safe.on.solved.b0.journal' }] }],
          failed: [{ do: [{ count: 'mistakes' }] }],
        },
      },
      porter: {
        type: 'conversation',
        params: {
          partner: 'puzzle.porter.partner', portrait: 'people/porter.webp', intro: 'puzzle.porter.intro',
          again: 'puzzle.porter.again', leave: 'puzzle.porter.leave',
          topics: [
            { id: 'evening', ask: 'puzzle.porter.topics.0.ask', reply: ['puzzle.porter.topics.0.reply.0'] },
            { id: 'visitor', ask: 'puzzle.porter.topics.1.ask', reply: ['puzzle.porter.topics.1.reply.0'], after: ['evening'] },
            { id: 'key', ask: 'puzzle.porter.topics.2.ask', reply: ['puzzle.porter.topics.2.reply.0'], if: ['has:key'] },
          ],
        },
        on: { visitor: [{ do: [{ set: ['heard_visitor'] }] }] },
      },
    },
    objectives: [
      { text: 'objective.0', done: [`open_${LAST - 1}`] },
      { text: 'objective.1', if: ['safe_open'], done: ['cabinet_checked'] },
    ],
    hints: [
      { if: [`open_${LAST - 1}`], text: 'hint.0', at: [{ scene: room(LAST), hotspot: 'desk' }] },
      { if: ['safe_open'], text: 'hint.1', at: [{ scene: room(LAST - 1), hotspot: 'cabinet' }] },
      { text: 'hint.2', at: [{ scene: room(LAST - 1), hotspot: 'drawer' }, { scene: room(0), hotspot: 'switch' }] },
    ],
    ranks: [
      { min: 80, title: 'rank.0.title', text: 'rank.0.text' },
      { min: 0, title: 'rank.1.title', text: 'rank.1.text' },
    ],
    notes: { title: 'notes.title', evidence: [{ flag: 'safe_open', name: 'notes.evidence.0.name', text: 'notes.evidence.0.text' }] },
    rules: {
      clock: { start: 600, ticksPerMinute: 2, cap: 900 },
      score: { base: 60, bonus: 10, optional: { flags: ['floor_seen', 'cabinet_checked'], weight: 30 }, penalty: { counter: 'mistakes', each: 5, max: 30 } },
    },
  };
}

// ─── Walkthrough ─────────────────────────────────────────────────────────────────────────────────

function makeWalkthrough() {
  const steps = [];
  for (let i = 0; i < LAST - 1; i++) {
    steps.push({ op: 'click', scene: room(i), hs: 'switch' });
    steps.push({ op: 'click', scene: room(i), hs: 'door' });
  }
  const last = room(LAST - 1);
  steps.push({ op: 'click', scene: last, hs: 'drawer' });
  steps.push({ op: 'click', scene: last, hs: 'safe', puzzles: [{ id: 'safe', inputs: ['0000', '4172'] }] });
  steps.push({ op: 'click', scene: last, hs: 'porter', puzzles: [{ id: 'porter', inputs: ['evening', 'visitor', 'key'] }] });
  steps.push({ op: 'use', item: 'key', scene: last, hs: 'cabinet' });
  steps.push({ op: 'combine', a: 'key', b: 'note' });
  return steps;
}

const walkthrough = makeWalkthrough();
if (walkthrough.length !== 41) throw new Error(`the walkthrough has ${walkthrough.length} steps, not 41`);
writeFileSync(join(here, 'bench_case.json'), JSON.stringify(makeCase(), null, 1) + '\n');
writeFileSync(join(here, 'bench_walkthrough.json'), JSON.stringify(walkthrough, null, 1) + '\n');
