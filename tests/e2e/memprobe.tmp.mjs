import { Expected, waitForTitle } from './drive.mjs';
import { startBrowser } from './support.mjs';
const expected = await Expected.load();
const browser = await startBrowser();
const game = await browser.open();
await waitForTitle(game);
const cdp = await game.context.newCDPSession(game.page);
async function report(what) {
  await cdp.send('HeapProfiler.collectGarbage');
  const heap = await cdp.send('Runtime.getHeapUsage');
  const dom = await cdp.send('Memory.getDOMCounters');
  const info = await game.page.evaluate(() => ({ imgs: document.images.length, videos: document.querySelectorAll('video').length, canvases: document.querySelectorAll('canvas').length, links: document.querySelectorAll('link').length }));
  console.log(what, 'js used MiB', (heap.usedSize / 1048576).toFixed(1), 'total', (heap.totalSize/1048576).toFixed(1), JSON.stringify(dom), JSON.stringify(info));
}
await report('title');
const scenes = Object.keys(expected.case.scenes);
for (const scene of scenes) await game.page.evaluate((state) => window.pnc.show({ state, screen: 'play' }), { ...expected.state, scene });
await report('scenes');
const state = { ...expected.state, scene: expected.case.start.scene };
for (const id of Object.keys(expected.case.documents)) {
  await game.page.evaluate((snapshot) => window.pnc.show(snapshot), { state, screen: 'play', modals: [{ type: 'doc', title: '', pages: [`doc:${id}`], caption: '' }] });
}
await report('docs');
for (const scene of scenes) await game.page.evaluate((state) => window.pnc.show({ state, screen: 'play' }), { ...expected.state, scene });
await report('scenes2');
await browser.close();
expected.dispose();
