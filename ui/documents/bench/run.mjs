// Paint bench and screenshots of the documents family in Debian's Chromium (headless).
//
//   node ui/documents/bench/run.mjs bench [doc] [scale]   median time to paint one document's
//                                                          raster (default: note5, the largest, at 2)
//   node ui/documents/bench/run.mjs fit [doc]             font sizes after text fitting, per language
//   node ui/documents/bench/run.mjs shots [name]          build/screenshots/docs-*.png at 1600 × 900
//                                                          and 390 × 844
//
// It serves this folder with the project's Vite set-up on a free loopback port.
import { createServer } from 'vite';
import { chromium } from 'playwright-core';
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

const here = fileURLToPath(new URL('.', import.meta.url));
const repo = fileURLToPath(new URL('../../../', import.meta.url));
const [mode = 'bench', arg, scaleArg] = process.argv.slice(2);

const server = await createServer({
  configFile: `${repo}vite.config.ts`,
  root: here,
  logLevel: 'error',
  // No file watching: the media build writes beside us, and nothing here reloads.
  server: { port: 0, host: '127.0.0.1', fs: { allow: [repo] }, watch: null },
});
await server.listen();
const address = server.httpServer.address();
const base = `http://127.0.0.1:${address.port}/index.html`;
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true });

async function open(page, search) {
  page.on('pageerror', (e) => console.log('page error:', e.message));
  await page.goto(`${base}?${search}`);
  await page.waitForFunction(() => window.galleryReady === true, null, { timeout: 60000 });
}

try {
  if (mode === 'bench') {
    const page = await browser.newPage({ viewport: { width: 800, height: 600 } });
    await open(page, `bench=${arg ?? 'note5'}&scale=${scaleArg ?? 2}&runs=12`);
    const result = await page.evaluate(() => window.benchResult);
    const ms = (value) => `${value.toFixed(1)} ms`;
    console.log(
      `paint ${result.id} at scale ${result.scale}, opened in the Paper view's way (${result.workers} texture workers): ` +
        `first painted sheet (preview) ${ms(result.firstPaintMedianMs)}, raster complete ${ms(result.completeMedianMs)} ` +
        `(first open, workers starting: ${ms(result.coldCompleteMs)}; bands: median ${ms(result.bandMedianMs)}, slowest ${ms(result.bandMaxMs)}); ` +
        `all on the page: median ${ms(result.medianMs)} (texture alone ${ms(result.textureMedianMs)}); goal: under 40 ms`,
    );
  } else if (mode === 'fit') {
    // Every block of every document, in every language: what fitting left overflowing.
    const docs = arg ? [arg] : ['note1', 'note2', 'note3_heated', 'note4', 'note5', 'betting_front', 'betting_back', 'receipt', 'pawn_sharp',
      'marek_list', 'frame_back', 'diary_cover', 'diary1', 'diary2', 'diary3', 'diary4', 'zofia_note', 'school_letter', 'blister'];
    for (const locale of ['en-US', 'de-DE', 'ru-RU']) {
      const page = await browser.newPage({ viewport: { width: 1600, height: 900 } });
      for (const id of docs) {
        await open(page, `show=doc:${id}&locale=${locale}`);
        await page.waitForFunction(() => document.querySelector('[data-pending]') === null, null, { timeout: 10000 }).catch(() => {});
        const report = await page.evaluate(() =>
          Array.from(document.querySelectorAll('[data-block]'), (b) => ({
            name: b.getAttribute('data-block'),
            size: b.style.fontSize,
            over: b.scrollHeight - b.clientHeight,
          })),
        );
        const shrunk = report.filter((b) => b.over > 2 || b.size !== '');
        console.log(locale, id, shrunk.map((b) => `${b.name} ${b.size}${b.over > 2 ? ` OVER ${b.over}px` : ''}`).join(', '));
      }
      await page.close();
    }
  } else {
    const out = `${repo}build/screenshots/`;
    mkdirSync(out, { recursive: true });
    const docs = ['note1', 'note2', 'note3_blank', 'note3_heated', 'note4', 'note5', 'blister', 'betting_front', 'betting_back', 'receipt',
      'pawn_blur', 'pawn_sharp', 'marek_list', 'frame_back', 'diary_cover', 'diary1', 'diary2', 'diary3', 'diary4', 'zofia_note',
      'torn_a', 'torn_b', 'torn_c', 'torn_ab', 'torn_bc', 'school_letter', 'earring_macro'];
    const shows = [
      ...docs.map((id) => [id, `doc:${id}`]),
      ['pager', 'doc:diary1,doc:diary2,doc:diary3'],
      ['backpack', 'puzzle:backpack'],
      ['diary', 'puzzle:diary'],
      ['phone', 'puzzle:lena_phone'],
      ['final_call', 'puzzle:final_call'],
      ['casefile', 'casefile'],
    ].filter(([name]) => !arg || name === arg);
    for (const [width, height] of [[1600, 900], [390, 844]]) {
      for (const [name, show] of shows) {
        const page = await browser.newPage({ viewport: { width, height } });
        await open(page, `show=${encodeURIComponent(show)}`);
        await page.waitForFunction(() => document.querySelector('[data-pending]') === null, null, { timeout: 10000 }).catch(() => {});
        await page.waitForTimeout(300);
        await page.screenshot({ path: `${out}docs-${name}-${width}.png` });
        await page.close();
      }
    }
    console.log(`screenshots in ${out}`);
  }
} finally {
  await browser.close();
  await server.close();
}
