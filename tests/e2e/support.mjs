// Browser-test support: the browser build served on loopback and Debian's Chromium driven by
// playwright-core (never a downloaded browser). Screenshots go to build/screenshots/.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { after, before } from 'node:test';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { startServer } from '../../tools/web/serve.mjs';

export const repo = fileURLToPath(new URL('../..', import.meta.url));
export const screenshotDir = join(repo, 'build/screenshots');

function chromiumPath() {
  if (process.env.VELMORA_CHROMIUM) return process.env.VELMORA_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try { return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim(); } catch { /* next */ }
  }
  throw new Error('no Chromium found on PATH (set VELMORA_CHROMIUM)');
}

// The documents' gallery and paint bench (ui/documents/bench) served by Vite on loopback: it runs
// the painter outside the game page. Returns the page's address and the server to close.
export async function startGallery() {
  const { createServer } = await import('vite');
  const server = await createServer({
    configFile: join(repo, 'vite.config.ts'),
    root: join(repo, 'ui/documents/bench'),
    // silent: a request still in flight when the server closes is no fault of the page
    logLevel: 'silent',
    server: { port: 0, host: '127.0.0.1', fs: { allow: [repo] }, watch: null },
  });
  await server.listen();
  return { url: `http://127.0.0.1:${server.httpServer.address().port}/index.html`, server };
}

// One server and one browser for a test file; `open` gives a fresh page per test.
export async function startBrowser() {
  // VELMORA_WEB_ROOT serves another build of the pages (a trial build with stand-in media).
  const server = await startServer({ root: process.env.VELMORA_WEB_ROOT ?? join(repo, 'build/web') });
  const base = `http://127.0.0.1:${server.address().port}`;
  const browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required'],
  });
  mkdirSync(screenshotDir, { recursive: true });
  return {
    base,
    // `url` opens another page than the game (a path of this server, or a whole address); `init`
    // runs in the page before any of its scripts.
    async open({ width = 1600, height = 900, touch = false, query = '', url = '', init } = {}) {
      const context = await browser.newContext({
        viewport: { width, height }, hasTouch: touch, isMobile: touch, deviceScaleFactor: 1,
      });
      if (init) await context.addInitScript(init);
      const page = await context.newPage();
      const errors = [];
      const consoleErrors = [];
      page.on('pageerror', (error) => errors.push(error.message));
      page.on('console', (message) => message.type() === 'error' && consoleErrors.push(message.text()));
      await page.goto(url ? new URL(url, base).href : `${base}/game/${query}`);
      return { page, context, errors, consoleErrors };
    },
    /** A screenshot as PNG, or as JPEG with `jpeg` (a third of the time behind a blurred backdrop). */
    async shot(page, name, { jpeg = false } = {}) {
      const path = join(screenshotDir, `${name}.${jpeg ? 'jpg' : 'png'}`);
      await page.screenshot(jpeg ? { path, type: 'jpeg', quality: 88 } : { path });
    },
    /** Stops the server: from here on the pages get nothing from the network. */
    async cutNetwork() {
      server.closeAllConnections();
      await new Promise((done) => server.close(done));
    },
    async close() {
      await browser.close();
      if (server.listening) await new Promise((done) => server.close(done));
    },
  };
}

/**
 * A page that `open` opens before the first test of the enclosing describe and that is closed
 * after its last; `use` receives it once it is open.
 */
export function pageAround(open, use) {
  let opened;
  before(async () => {
    opened = await open();
    use(opened);
  });
  after(async () => {
    await opened?.context.close();
  });
}
