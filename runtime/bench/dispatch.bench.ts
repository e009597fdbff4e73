// The cost of one dispatch in Node: a hotspot click of the shipped case through the WebAssembly
// core, with its events applied and its save started. Goal: a median under 0.5 ms.
//
// Run: npx vitest bench --run runtime/bench/

import { bench, describe } from 'vitest';
import { harness } from '../game/testing/kit';

const { runtime } = harness('shipped');
await runtime.newGame();
await runtime.finishIntro();
// every look hotspot of the start room, clicked in turn: the replies rotate as a player's would
const spots = runtime.game.scenes[runtime.state.scene]!.hotspots.filter((spot) => spot.kind === 'look').map((spot) => spot.id);
const samples: number[] = [];
let next = 0;

function clickOnce(): void {
  const hotspot = spots[next++ % spots.length]!;
  const started = performance.now();
  runtime.dispatch({ type: 'click', hotspot });
  samples.push(performance.now() - started);
  // a puzzle or document the click opened is closed again, so the next click is not ignored
  runtime.clearModals();
}

function report(): void {
  const sorted = [...samples].sort((a, b) => a - b);
  const median = sorted[Math.floor(sorted.length / 2)] ?? NaN;
  process.stdout.write(`dispatch median: ${median.toFixed(4)} ms over ${sorted.length} clicks (goal < 0.5 ms)\n`);
}

describe('dispatch', () => {
  bench('a hotspot click with its events applied', clickOnce, {
    time: 2000,
    warmupTime: 300,
    // the warm-up's samples are dropped; the run's are reported once it ends
    setup: (_task, mode) => void (mode === 'run' && (samples.length = 0)),
    teardown: (_task, mode) => void (mode === 'run' && report()),
  });
});
