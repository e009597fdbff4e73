// Browser figures of the game, measured in Debian's Chromium against the loopback server
// (`make bench`; the tests never time anything):
//
//   title      navigation to an interactive title screen, median of 7 cold loads in fresh contexts
//   hit test   the core's hit test of one point, over many calls in the page; and the scene view's
//              whole hover path (one pointer move over the photo: hit test, hover and tooltip state)
//   paper      opening the largest document at scale 2 (the documents' paint bench page): the first
//              painted sheet (its preview), the complete raster with its texture from the workers,
//              and the raster painted all on the page
//   memory     the PSS of Chromium's whole process tree with the game page at the title, after a
//              round through every scene and document and after a second round, each against the
//              same tree with only about:blank open (Linux: /proc)
//
// Usage: node tests/e2e/bench.mjs   (after `make web` and `make wasm`)

import { readFileSync, readdirSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { Expected, waitForTitle } from './drive.mjs';
import { repo, startBrowser, startGallery } from './support.mjs';

const COLD_LOADS = 7;
const HIT_CALLS = 20000;
const MOVES = 2000;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value < 1 ? value.toFixed(4) : value.toFixed(1)} ms`;
const line = (what, value, goal, note = '') => console.log(`${what}: ${ms(value)} (goal: under ${goal} ms${note})`);

// ─── Title ───────────────────────────────────────────────────────────────────────────────────────

// The moment the New game button first exists, in milliseconds after navigation start: the root
// view mounts it with its handlers, so from then on a click starts the game.
function watchTitle() {
  const seen = () => {
    if (window.titleReadyAt === undefined && document.querySelector('[data-title-screen] [data-action="new-game"]'))
      window.titleReadyAt = performance.now();
  };
  new MutationObserver(seen).observe(document, { childList: true, subtree: true });
}

async function titleLoads(browser) {
  const times = [];
  for (let i = 0; i < COLD_LOADS; i++) {
    const { page, context } = await browser.open({ init: watchTitle });
    await page.waitForFunction(() => window.titleReadyAt !== undefined, null, { timeout: 20000 });
    times.push(await page.evaluate(() => window.titleReadyAt));
    await context.close();
  }
  return median(times);
}

// ─── Hit test ────────────────────────────────────────────────────────────────────────────────────

// The core, loaded into a blank page of the same origin straight from build/wasm.
async function coreHitTest(browser, state) {
  const { page, context } = await browser.open({ url: '/robots.txt' });
  const wasm = join(repo, 'build/wasm');
  await page.route('**/e2e-core/*', async (route) => {
    const name = new URL(route.request().url()).pathname.split('/').pop();
    const type = name.endsWith('.wasm') ? 'application/wasm' : 'text/javascript';
    await route.fulfill({ body: await readFile(join(wasm, name)), contentType: type });
  });
  const perCall = await page.evaluate(
    async ({ stateJson, calls }) => {
      const { default: createVelmoraCore } = await import('/e2e-core/velmora-core.js');
      const core = await createVelmoraCore();
      const game = core.Game.shipped();
      game.setState(stateJson);
      const points = Array.from({ length: 97 }, (_, i) => [(i * 37) % 97 / 97, (i * 53) % 97 / 97]);
      let hits = 0;
      const start = performance.now();
      for (let i = 0; i < calls; i++) {
        const [x, y] = points[i % points.length];
        if (game.hitTest(x, y) !== 'null') hits++;
      }
      const elapsed = performance.now() - start;
      game.delete();
      return hits >= 0 ? elapsed / calls : NaN;
    },
    { stateJson: JSON.stringify(state), calls: HIT_CALLS },
  );
  await context.close();
  return perCall;
}

// Pointer moves dispatched on the stage of the game page: every one runs the view's hit test and
// writes its hover and tooltip state; the page draws once after the loop.
async function sceneHover(browser, state) {
  const { page, context } = await browser.open({ width: 1600, height: 900 });
  await page.waitForFunction(() => window.pnc?.screen() === 'title', null, { timeout: 20000 });
  await page.evaluate((s) => window.pnc.show({ state: s }), state);
  const perMove = await page.evaluate((moves) => {
    const stage = document.querySelector('.stage[data-scene]');
    const box = stage.getBoundingClientRect();
    const start = performance.now();
    for (let i = 0; i < moves; i++) {
      const clientX = box.left + (((i * 37) % 97) / 97) * box.width;
      const clientY = box.top + (((i * 53) % 97) / 97) * box.height;
      stage.dispatchEvent(new PointerEvent('pointermove', { clientX, clientY, pointerType: 'mouse', pointerId: 1, bubbles: true }));
    }
    return (performance.now() - start) / moves;
  }, MOVES);
  await context.close();
  return perMove;
}

// ─── Paper ───────────────────────────────────────────────────────────────────────────────────────

async function paperPaint(browser, documents) {
  const [largest] = Object.entries(documents)
    .filter(([, doc]) => !doc.photo && !doc.crop)
    .sort(([, a], [, b]) => b.size[0] * b.size[1] - a.size[0] * a.size[1]);
  const { url, server } = await startGallery();
  try {
    const { page, context } = await browser.open({ url: `${url}?bench=${largest[0]}&scale=2&runs=12` });
    await page.waitForFunction(() => window.benchResult !== undefined, null, { timeout: 60000 });
    const result = await page.evaluate(() => window.benchResult);
    await context.close();
    return { id: largest[0], size: largest[1].size, ...result };
  } finally {
    await server.close();
  }
}

// ─── Memory ──────────────────────────────────────────────────────────────────────────────────────

function parentOf(pid) {
  try {
    return Number(readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ').pop().split(' ')[1]);
  } catch {
    return -1;
  }
}

function pssKib(pid) {
  try {
    return Number(/^Pss:\s+(\d+)/m.exec(readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8'))?.[1] ?? 0);
  } catch {
    return 0;
  }
}

// The PSS in MiB of every Chromium process this bench started (the browser and all below it).
function chromiumPss() {
  const pids = readdirSync('/proc').filter((name) => /^\d+$/.test(name)).map(Number);
  const children = new Map();
  for (const pid of pids) children.set(parentOf(pid), [...(children.get(parentOf(pid)) ?? []), pid]);
  const isChromium = (pid) => {
    try {
      return /chrom/i.test(readFileSync(`/proc/${pid}/comm`, 'utf8'));
    } catch {
      return false;
    }
  };
  const todo = (children.get(process.pid) ?? []).filter(isChromium);
  let kib = 0;
  while (todo.length) {
    const pid = todo.pop();
    kib += pssKib(pid);
    todo.push(...(children.get(pid) ?? []));
  }
  return kib / 1024;
}

// After a garbage collection, once the tree's PSS holds within 1 % for half a second.
async function settledPss(page) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('HeapProfiler.collectGarbage');
  let last = chromiumPss();
  for (let i = 0; i < 20; i++) {
    await new Promise((resolve) => setTimeout(resolve, 500));
    const now = chromiumPss();
    if (Math.abs(now - last) <= last / 100) return now;
    last = now;
  }
  return last;
}

// Every scene shown once in play, and every document opened once, through the automation hook.
async function roundThroughGame(page, expected) {
  for (const scene of Object.keys(expected.case.scenes))
    await page.evaluate((state) => window.pnc.show({ state, screen: 'play' }), { ...expected.state, scene });
  const state = { ...expected.state, scene: expected.case.start.scene };
  for (const id of Object.keys(expected.case.documents)) {
    const modal = { type: 'doc', title: '', pages: [`doc:${id}`], caption: '' };
    await page.evaluate((snapshot) => window.pnc.show(snapshot), { state, screen: 'play', modals: [modal] });
  }
}

async function pageMemory(browser, expected) {
  const blank = await browser.open({ url: 'about:blank' });
  const base = await settledPss(blank.page);
  await blank.context.close();
  const game = await browser.open();
  await waitForTitle(game);
  await game.page.evaluate(() => window.pnc.rendered());
  const title = (await settledPss(game.page)) - base;
  await roundThroughGame(game.page, expected);
  const once = (await settledPss(game.page)) - base;
  await roundThroughGame(game.page, expected);
  const twice = (await settledPss(game.page)) - base;
  await game.context.close();
  return { base, title, once, twice };
}

// ─── Main ────────────────────────────────────────────────────────────────────────────────────────

const expected = await Expected.load();
const browser = await startBrowser();
try {
  line(`title screen interactive, median of ${COLD_LOADS} cold loads`, await titleLoads(browser), 800);
  const living = { ...expected.state, scene: expected.case.start.scene };
  line(`hit test (core, one point, ${HIT_CALLS} calls)`, await coreHitTest(browser, living), 0.1);
  line(`hover on the photo (scene view, one pointer move, ${MOVES} moves)`, await sceneHover(browser, living), 0.1);
  const paper = await paperPaint(browser, expected.case.documents);
  const sheet = `paper raster of ${paper.id} (${paper.size.join(' × ')}) at scale 2`;
  line(`${sheet}, opening to the first painted sheet (the preview), median`, paper.firstPaintMedianMs, 40);
  console.log(`${sheet}, opening to the complete raster with its texture from ${paper.workers} workers, median: ` +
    `${ms(paper.completeMedianMs)} (the first opening, workers starting: ${ms(paper.coldCompleteMs)}; one band of the texture: ` +
    `median ${ms(paper.bandMedianMs)}, slowest ${ms(paper.bandMaxMs)})`);
  console.log(`${sheet}, all on the page as before the workers, median: ${ms(paper.medianMs)} ` +
    `(the core's paper texture alone: ${ms(paper.textureMedianMs)})`);
  const memory = await pageMemory(browser, expected);
  const mib = (value) => `${value.toFixed(0)} MiB`;
  console.log(`page memory over about:blank (${mib(memory.base)}), Chromium's process tree: at the title ${mib(memory.title)} ` +
    `(goal: at most 120 MiB); after every scene and document ${mib(memory.once)}, after a second round ` +
    `${mib(memory.twice)} (goal: at most 250 MiB, no growth)`);
} finally {
  await browser.close();
  expected.dispose();
}
