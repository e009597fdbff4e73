// Room changes as a player meets them: a click or tap during a transition film ends the film at
// once and does nothing else, the room's name changes as the film starts, and the "quick" setting
// changes rooms without films, also after the page is loaded again.

import { before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { hotspotPoint, waitForScene, waitForTitle } from './drive.mjs';
import { browser, expected } from './session.mjs';

// The living room, where the kitchen door leads into a filmed change to the sink.
const FROM = 'living';
const DOOR = 'door_kitchen';
const TO = 'kitchen_sink';

/** A fresh game in the living room, motion not reduced, no tips. */
async function freshGame(size) {
  const opened = await browser.open(size);
  await waitForTitle(opened);
  await opened.page.evaluate(() => window.pnc.show({}));
  await waitForScene(opened.page, FROM);
  expected.state = JSON.parse(expected.game.start()).state;
  assert.equal(expected.state.scene, FROM);
  return opened;
}

/** Counts every transition film that appears from now on. */
function countFilms(page) {
  return page.evaluate(() => {
    window.__films = 0;
    new MutationObserver((records) => {
      for (const r of records) for (const n of r.addedNodes) if (n instanceof Element && n.matches('[data-transition]')) window.__films++;
    }).observe(document.body, { childList: true, subtree: true });
  });
}

const location = (page, touch) => page.locator(touch ? '.bar .location' : '.where .location').innerText();
const playState = (page) => page.evaluate(() => ({ ticks: window.pnc.state().ticks, log: window.pnc.state().log.length, screen: window.pnc.screen() }));

describe('transition films', () => {
  for (const { name, size, touch } of [
    { name: 'a click at 1600 × 900', size: { width: 1600, height: 900 }, touch: false },
    { name: 'a tap at 390 × 844', size: { width: 390, height: 844, touch: true }, touch: true },
  ]) {
    test(`${name} during the film shows the entered room at once and does nothing else`, async () => {
      const { page, context, errors } = await freshGame(size);
      const door = await hotspotPoint(page, expected, DOOR);
      if (touch) await page.touchscreen.tap(door.x, door.y);
      else await page.mouse.click(door.x, door.y);
      await page.waitForSelector('[data-transition][data-phase="play"]', { timeout: 10000 });
      assert.equal(await location(page, touch), expected.t(expected.case.scenes[TO].name), 'the name changes as the film starts');
      await browser.shot(page, `transition-film-${size.width}`);
      // a press where the sink's mug lies: it must end the film and not reach the mug
      expected.apply({ type: 'click', hotspot: DOOR });
      const mug = await hotspotPoint(page, expected, 'mug');
      const before = await playState(page);
      if (touch) await page.touchscreen.tap(mug.x, mug.y);
      else await page.mouse.click(mug.x, mug.y);
      await page.waitForSelector(`.stage[data-scene="${TO}"]:not([data-pending])`, { timeout: 1000 });
      assert.equal(await page.locator('[data-transition]').count(), 0);
      assert.deepEqual(await playState(page), before, 'the skipping press acted on nothing');
      await page.waitForTimeout(600);
      assert.deepEqual(await playState(page), before);
      await browser.shot(page, `transition-skipped-${size.width}`);
      assert.deepEqual(errors, []);
      await context.close();
    });
  }

  test('"quick" in the settings changes rooms without films, and stays chosen', async () => {
    const { page, context, errors } = await freshGame({ width: 1600, height: 900 });
    await page.click('[data-action="menu"]');
    await page.click('[data-modal="pause"] [data-action="settings"]');
    await page.click('[data-modal="settings"] [data-transitions-option="quick"]');
    await page.waitForSelector('[data-transitions-option="quick"][aria-pressed="true"]');
    await browser.shot(page, 'transition-setting');
    await page.click('[data-modal="settings"] [data-action="save-settings"]');
    await page.click('[data-modal="pause"] [data-action="resume"]');
    const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('quorril.settings') ?? '{}'));
    assert.equal(stored.transitions, 'quick');

    await page.reload();
    await waitForTitle({ page, consoleErrors: [] });
    await page.evaluate(() => window.pnc.show({}));
    await waitForScene(page, FROM);
    await countFilms(page);
    const door = await hotspotPoint(page, expected, DOOR);
    await page.mouse.click(door.x, door.y);
    await waitForScene(page, TO, 5000);
    assert.equal(await page.evaluate(() => window.__films), 0, 'no film played');

    await page.click('[data-action="menu"]');
    await page.click('[data-modal="pause"] [data-action="settings"]');
    assert.equal(await page.getAttribute('[data-transitions-option="quick"]', 'aria-pressed'), 'true');
    assert.deepEqual(errors, []);
    await context.close();
  });
});
