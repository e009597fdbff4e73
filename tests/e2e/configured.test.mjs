// The build's configured links and store ids reach the pages: a build for the Play store's app with
// test values shows "Rate the game" and both links in the settings, each opening its address (the
// links with the player's language), and the landing page's footer and store button read the same
// values; the shipped browser build shows the links and no Rate button.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { repo, startBrowser } from './support.mjs';
import { waitForTitle } from './drive.mjs';

const CONFIGURED = {
  VITE_CHANNEL: 'play',
  VITE_STORE_PLAY: 'org.example.velmora',
  VITE_PRIVACY_URL: 'https://example.test/p/privacy.html',
  VITE_TERMS_URL: 'https://example.test/t/terms.html?v=2',
};
const configuredRoot = join(repo, 'build/web-configured');

// Every address the page asks the browser to open, instead of opening it.
const recordOpened = () => {
  window.__opened = [];
  window.open = (url) => {
    window.__opened.push(String(url));
    return null;
  };
};

let browsers = {};

before(async () => {
  execFileSync('npx', ['vite', 'build', '--logLevel', 'warn', '--outDir', configuredRoot], {
    cwd: repo, env: { ...process.env, ...CONFIGURED }, stdio: 'pipe',
  });
  process.env.VELMORA_WEB_ROOT = configuredRoot;
  browsers.configured = await startBrowser();
  delete process.env.VELMORA_WEB_ROOT;
  browsers.shipped = await startBrowser();
});

after(async () => {
  for (const browser of Object.values(browsers)) await browser.close();
});

async function openSettings(browser) {
  const view = await browser.open({ init: recordOpened });
  await waitForTitle(view);
  await view.page.click('[data-title-screen] [data-action="settings"]');
  await view.page.waitForSelector('[data-modal="settings"]');
  return view;
}

test('a store build offers the review page and both configured links', async () => {
  const browser = browsers.configured;
  const view = await openSettings(browser);
  const { page } = view;
  await browser.shot(page, 'settings-configured');
  for (const action of ['rate', 'privacy', 'terms']) await page.click(`[data-modal="settings"] [data-action="${action}"]`);
  assert.deepEqual(await page.evaluate(() => window.__opened), [
    'https://play.google.com/store/apps/details?id=org.example.velmora',
    'https://example.test/p/privacy.html?locale=en-US',
    'https://example.test/t/terms.html?v=2&locale=en-US',
  ]);
  assert.deepEqual(view.errors, []);
  await view.context.close();
});

test('the landing page reads the same values', async () => {
  const { page, context } = await browsers.configured.open({ url: '/' });
  const hrefs = await page.evaluate(() => [...document.querySelectorAll('a')].map((a) => a.getAttribute('href')));
  assert.ok(hrefs.some((href) => href.startsWith(CONFIGURED.VITE_PRIVACY_URL)), `no privacy link in ${hrefs}`);
  assert.ok(hrefs.some((href) => href.startsWith('https://example.test/t/terms.html')), `no terms link in ${hrefs}`);
  assert.ok(hrefs.includes('https://play.google.com/store/apps/details?id=org.example.velmora'), `no Play link in ${hrefs}`);
  await context.close();
});

test('the shipped browser build links its pages and asks for no review', async () => {
  const view = await openSettings(browsers.shipped);
  const actions = await view.page.$$eval('[data-modal="settings"] [data-action]', (els) => els.map((el) => el.dataset.action));
  assert.ok(actions.includes('privacy') && actions.includes('terms'), `settings actions: ${actions}`);
  assert.ok(!actions.includes('rate'), 'the web channel offers "Rate the game"');
  await view.context.close();
});
