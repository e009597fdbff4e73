// The browser build plays without the network once it has been played: after one visit to the
// title screen the server goes away, and a second visit (the same browser profile) reaches the
// title again from the game's service worker, starts a new game and walks from the first room
// into the next one. The manifest names the emblem's icons.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  clickPhoto, exitPoint, hotspotPoint, waitForScene, waitForScreen, waitForTitle,
} from './drive.mjs';
import { browser, expected } from './session.mjs';

// Films are not what this test is about: the rooms are shown at once.
const stillMotion = () => {
  const media = window.matchMedia.bind(window);
  window.matchMedia = (query) =>
    query.includes('prefers-reduced-motion: reduce')
      ? { matches: true, media: query, addEventListener() {}, removeEventListener() {}, addListener() {}, removeListener() {} }
      : media(query);
};

/** Until the worker controls the page and holds the title's backdrop. */
async function untilCached(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 20000 });
  await page.waitForFunction(
    async () => {
      const backdrop = document.querySelector('[data-title-screen] img');
      return backdrop !== null && (await caches.match(backdrop.src)) !== undefined;
    },
    null,
    { timeout: 20000, polling: 250 },
  );
}

test('a second visit without the network reaches the title and plays the first rooms', async () => {
  const view = await browser.open({ init: stillMotion });
  const { page } = view;
  await waitForTitle(view);
  await untilCached(page);
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel="manifest"]');
    return link && (await fetch(link.href)).json();
  });
  assert.deepEqual(manifest?.icons.map((icon) => icon.sizes), ['192x192', '512x512']);

  await browser.cutNetwork();
  await page.reload();
  const reached = await page.evaluate(() => fetch('/robots.txt').then(() => true, () => false));
  assert.equal(reached, false, 'the server still answers');
  await waitForTitle(view);
  await page.click('[data-action="new-game"]');
  await waitForScreen(page, 'intro');
  for (let i = 0; i < expected.case.intro.pages.length; i++) {
    await page.waitForSelector(`[data-story-page="${i}"]`);
    await page.click('[data-action="story-next"]');
  }
  await waitForScreen(page, 'play');
  expected.state = await page.evaluate(() => window.pnc.state());
  const start = expected.state.scene;
  await waitForScene(page, start);
  // the first step of the walkthrough's first walk to another room: a door or an exit arrow
  const elsewhere = expected.walkthrough().find((step) => step.scene && step.scene !== start);
  const [step] = expected.query('findRoute', { target: elsewhere.scene });
  await clickPhoto(page, step.kind === 'exit' ? await exitPoint(page, step.id) : await hotspotPoint(page, expected, step.id));
  await waitForScene(page, step.to);
  await browser.shot(page, 'offline-second-room');
  assert.deepEqual(view.errors, []);
  await view.context.close();
});
