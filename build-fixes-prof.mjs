// temporary profiler (fixes); deleted after use
import { Expected } from './tests/e2e/drive.mjs';
import { startBrowser } from './tests/e2e/support.mjs';
const expected = await Expected.load();
const browser = await startBrowser();
const living = { ...expected.state, scene: expected.case.start.scene };
const { page, context } = await browser.open({ width: 1600, height: 900 });
await page.waitForFunction(() => window.pnc?.screen() === 'title', null, { timeout: 20000 });
await page.evaluate((s) => window.pnc.show({ state: s }), living);
const cdp = await context.newCDPSession(page);
await cdp.send('Profiler.enable');
await cdp.send('Profiler.setSamplingInterval', { interval: 50 });
await cdp.send('Profiler.start');
const per = await page.evaluate((moves) => {
  const stage = document.querySelector('.stage[data-scene]');
  const box = stage.getBoundingClientRect();
  const start = performance.now();
  for (let i = 0; i < moves; i++) {
    const clientX = box.left + (((i * 37) % 97) / 97) * box.width;
    const clientY = box.top + (((i * 53) % 97) / 97) * box.height;
    stage.dispatchEvent(new PointerEvent('pointermove', { clientX, clientY, pointerType: 'mouse', pointerId: 1, bubbles: true }));
  }
  return (performance.now() - start) / moves;
}, 20000);
const { profile } = await cdp.send('Profiler.stop');
console.log('per move', per);
const self = new Map();
const byId = new Map(profile.nodes.map((n) => [n.id, n]));
const dt = profile.timeDeltas; 
profile.samples.forEach((id, i) => { const n = byId.get(id); const k = `${n.callFrame.functionName || '(anon)'} ${n.callFrame.url.split('/').pop()}:${n.callFrame.lineNumber}`; self.set(k, (self.get(k) ?? 0) + (dt[i] ?? 0)); });
[...self.entries()].sort((a, b) => b[1] - a[1]).slice(0, 25).forEach(([k, v]) => console.log((v / 1000).toFixed(1).padStart(8), k));
await context.close(); await browser.close(); expected.dispose();
