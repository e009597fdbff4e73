import { createServer } from 'vite';
import { chromium } from 'playwright-core';
const repo = '/work/main/';
const server = await createServer({ configFile: `${repo}vite.config.ts`, root: `${repo}ui/documents/bench/`, logLevel: 'error',
  server: { port: 0, host: '127.0.0.1', fs: { allow: [repo] }, watch: null } });
await server.listen();
const base = `http://127.0.0.1:${server.httpServer.address().port}/index.html`;
const args = (process.env.CHROME_ARGS ?? '').split(' ').filter(Boolean);
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true, args });
try {
  const page = await browser.newPage({ viewport: { width: 800, height: 600 } });
  page.on('pageerror', (e) => console.log('page error:', e.message));
  await page.goto(`${base}?${process.argv[2]}`);
  await page.waitForFunction(() => window.galleryReady === true, null, { timeout: 120000 });
  console.log(JSON.stringify(await page.evaluate(() => window.benchResult)));
} finally { await browser.close(); await server.close(); }
