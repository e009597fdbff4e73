// The engine benchmarks through the WebAssembly module, as the game page calls it.
//
//   node core/bench/bench.mjs [--native build/bench/native.json]
//
// Runs the loops of engine_bench's "module/…" figures, by the same names and on the same committed
// data (engine/bench/bench_case.json, bench_walkthrough.json), and prints microseconds per call.
// Given the JSON output of engine_bench (--benchmark_out), it also prints the native figures and
// the ratio of WebAssembly to native, where the machine's speed cancels out: the goal is at most
// 2× the native module figure, and for the page's two calls per action, a click (under 15 µs) and
// the pointer's hit test, at most 1.5×.

import { readFileSync } from 'node:fs';
import { parseArgs } from 'node:util';

import { loadCore } from '../tests/support/load-core.mjs';

const benchData = new URL('../../engine/bench/', import.meta.url);
const caseText = readFileSync(new URL('bench_case.json', benchData), 'utf8');
const walkthrough = JSON.parse(readFileSync(new URL('bench_walkthrough.json', benchData), 'utf8'));

// As engine_bench: the hall with 16 hotspots, the floor under all of them, the room that only the
// whole walkthrough opens.
const HALL = 'room_00';
const LAST_ROOM = 'room_19';
const FLOOR_POINT = [0.9, 0.9];

// Every loop starts from the late-game state: the whole walkthrough played, back in the hall.
function lateState(game) {
  const replay = JSON.parse(game.query('replayWalkthrough', JSON.stringify({ walkthrough })));
  if (replay.errors.length) throw new Error(`the bench walkthrough fails: ${replay.errors[0]}`);
  game.setState(JSON.stringify(replay.state));
  game.apply(JSON.stringify({ type: 'goto', scene: HALL }));
  return game.state();
}

function benches(game) {
  const click = JSON.stringify({ type: 'click', hotspot: 'lamp' });
  const query = (name, args) => {
    const text = JSON.stringify(args);
    return () => game.query(name, text);
  };
  return [
    { name: 'module/apply_click', run: () => game.applyChanges(click) },
    { name: 'module/hit_test', run: () => game.hitTest(FLOOR_POINT[0], FLOOR_POINT[1]) },
    // as engine_bench's: the floor point on a 1000 × 750 photo, unzoomed, a mouse
    { name: 'module/hit_stage', run: () => game.hitStage(900, 675, 1000, 750, 900, 675, 1000, 750, 0) },
    { name: 'module/anchor_point', run: query('anchorPoint', { hotspot: 'floor' }) },
    { name: 'module/find_route', run: query('findRoute', { target: LAST_ROOM }) },
    { name: 'module/replay_walkthrough', run: query('replayWalkthrough', { walkthrough }) },
    { name: 'module/walkthrough_prefix_worst', run: query('walkthroughPrefix', { walkthrough, target: LAST_ROOM }) },
  ];
}

// ─── Timing ──────────────────────────────────────────────────────────────────────────────────────

const now = () => Number(process.hrtime.bigint()) / 1e3; // µs

// µs per call in the fastest of the batches of about 20 ms that fit into a second, after a warm-up
// that lets the JIT settle: the figure least disturbed by whatever else the machine is doing, as
// engine_bench's "min" is.
function measure(run, { warmupUs = 300_000, batchUs = 20_000, totalUs = 1_000_000 } = {}) {
  let batch = 1;
  for (const start = now(); now() - start < warmupUs; ) {
    const t0 = now();
    for (let i = 0; i < batch; i++) run();
    if (now() - t0 < batchUs) batch *= 2;
  }
  const perCall = [];
  for (const start = now(); now() - start < totalUs || perCall.length < 5; ) {
    const t0 = now();
    for (let i = 0; i < batch; i++) run();
    perCall.push((now() - t0) / batch);
  }
  return Math.min(...perCall);
}

// ─── Native figures ──────────────────────────────────────────────────────────────────────────────

const TO_US = { ns: 1e-3, us: 1, ms: 1e3, s: 1e6 };

// name → µs per iteration (real time) from Google Benchmark's JSON output: the fastest
// repetition (engine_bench's "min" statistic) where there are several, else the one run.
function nativeFigures(path) {
  const report = JSON.parse(readFileSync(path, 'utf8'));
  const figures = new Map();
  for (const b of report.benchmarks) {
    const fastest = b.run_type === 'aggregate' && b.aggregate_name === 'min';
    if (!fastest && b.run_type === 'aggregate') continue;
    const name = b.run_name ?? b.name;
    if (fastest || !figures.has(name)) figures.set(name, b.real_time * TO_US[b.time_unit]);
  }
  return figures;
}

// ─── Report ──────────────────────────────────────────────────────────────────────────────────────

const fmt = (us) => (us === undefined ? '—' : us >= 1000 ? `${(us / 1000).toFixed(2)} ms` : `${us.toFixed(2)} µs`);
const ratio = (a, b) => (a === undefined || b === undefined ? '—' : `${(a / b).toFixed(2)}×`);

function report(rows, native) {
  const header = ['benchmark', 'wasm', 'native module', 'wasm / module', 'native engine', 'wasm / engine'];
  const lines = rows.map(({ name, us }) => {
    const moduleUs = native?.get(name);
    const engineUs = native?.get(name.replace(/^module\//, 'engine/'));
    return [name, fmt(us), fmt(moduleUs), ratio(us, moduleUs), fmt(engineUs), ratio(us, engineUs)];
  });
  const columns = native ? header.length : 2;
  const widths = header.slice(0, columns).map((h, i) => Math.max(h.length, ...lines.map((l) => l[i].length)));
  const print = (cells) => console.log(cells.slice(0, columns).map((c, i) => (i ? c.padStart(widths[i]) : c.padEnd(widths[i]))).join('  '));
  print(header);
  print(widths.map((w) => '-'.repeat(w)));
  lines.forEach(print);
  for (const [name, what, goal] of [['module/apply_click', 'a click', 'under 15 µs and at most 1.5×'], ['module/hit_stage', "the pointer's hit test", 'at most 1.5×']]) {
    const row = rows.find((r) => r.name === name);
    if (row && native?.get(name)) console.log(`${what} through the module: ${fmt(row.us)}, ${ratio(row.us, native.get(name))} native (goal: ${goal})`);
  }
}

async function main() {
  const { values } = parseArgs({ options: { native: { type: 'string' }, filter: { type: 'string' } } });
  const core = await loadCore();
  const game = new core.Game(caseText);
  game.start();
  const late = lateState(game);
  const rows = [];
  for (const bench of benches(game)) {
    if (values.filter && !bench.name.includes(values.filter)) continue;
    game.setState(late);
    rows.push({ name: bench.name, us: measure(bench.run) });
  }
  game.delete();
  console.log(`WebAssembly (Node ${process.version}), fastest batch, per call:`);
  report(rows, values.native ? nativeFigures(values.native) : undefined);
}

await main();
