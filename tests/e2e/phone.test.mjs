// The play screen on a phone held upright (390 × 844, touch): every room's name fits the top bar
// whole in every language, and the inventory sheet keeps its slots in place as items are added.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { settle, waitForTitle } from './drive.mjs';
import { browser, expected } from './session.mjs';

async function phone() {
  const opened = await browser.open({ width: 390, height: 844, touch: true });
  await opened.page.emulateMedia({ reducedMotion: 'reduce' });
  await waitForTitle(opened);
  return opened;
}

test('every room name fits the top bar whole, in every language', async () => {
  const { page, context, errors } = await phone();
  const start = JSON.parse(expected.game.start()).state;
  const cut = [];
  for (const locale of ['en-US', 'de-DE', 'ru-RU'])
    for (const scene of Object.keys(expected.case.scenes)) {
      await page.evaluate(([state, locale]) => window.pnc.show({ state, locale }), [{ ...start, scene }, locale]);
      const fits = await page.$eval('.bar .location', (el) => el.scrollWidth <= el.clientWidth + 1 && el.scrollHeight <= el.clientHeight + 1);
      if (!fits) cut.push(`${locale} ${scene}`);
    }
  assert.deepEqual(cut, []);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the inventory sheet keeps every slot in place when a row is added', async () => {
  const { page, context, errors } = await phone();
  const { state } = expected.query('replayWalkthrough', { walkthrough: expected.walkthrough() });
  const items = Object.keys(expected.case.items);
  assert.ok(items.length > 12, 'enough items for a fourth row of four');
  const slots = async (count) => {
    await page.evaluate((s) => window.pnc.show({ state: s }), { ...state, inventory: items.slice(0, count) });
    await page.click('[data-action="bag"]');
    await settle(page);
    const boxes = await page.$$eval('[data-bag] [data-slot]', (els) => els.map((el) => { const r = el.getBoundingClientRect(); return [Math.round(r.x), Math.round(r.y)]; }));
    await browser.shot(page, `phone-bag-${count}`);
    return boxes;
  };
  const three = await slots(9);
  const four = await slots(13);
  assert.deepEqual(four.slice(0, three.length), three);
  assert.deepEqual(errors, []);
  await context.close();
});
