// Small things a player meets on the way, each in motion as it really plays (no reduced motion):
// the cursor at the photo's edge, the language list opened while its dialog still rises, a double
// click on the closing call's Continue, a tip card leaving, and Escape in the phone's sheets.

import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { photoBox, waitForScene, waitForTitle } from './drive.mjs';
import { pageAround } from './support.mjs';
import { browser, expected } from './session.mjs';

async function openPage(size) {
  const opened = await browser.open(size);
  await waitForTitle(opened);
  return opened;
}

/** The play screen in the start scene, with no first-time tips unless asked for. */
async function play(page, snapshot = {}) {
  await page.evaluate((s) => window.pnc.show(s), snapshot);
  await waitForScene(page, expected.case.start.scene);
}

describe('at 1600 × 900 with a mouse', () => {
  let view;
  pageAround(() => openPage({ width: 1600, height: 900 }), (opened) => (view = opened));

  test('the cursor and the held item are drawn whole past the photo\'s edge', async () => {
    const { page } = view;
    await play(page, { held: Object.keys(expected.case.items)[0] });
    const box = await photoBox(page);
    await page.mouse.move(box.x + box.width - 3, box.y + box.height - 3, { steps: 3 });
    await page.waitForSelector('.cursor');
    for (const selector of ['.cursor', '.follower']) {
      const drawn = await page.locator(selector).boundingBox();
      assert.ok(drawn.x + drawn.width > box.x + box.width, `${selector} reaches past the photo`);
    }
    // what is painted beyond the frame's right edge changes as the cursor arrives there
    const frame = await page.locator('.frame').boundingBox();
    const clip = { x: frame.x + frame.width + 1, y: box.y + box.height / 2 - 30, width: 40, height: 60 };
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2, { steps: 2 });
    const away = await page.screenshot({ clip });
    await page.mouse.move(frame.x + frame.width - 2, box.y + box.height / 2 - 20, { steps: 2 });
    await page.waitForSelector('.cursor');
    const near = await page.screenshot({ clip });
    assert.ok(!away.equals(near), 'the cursor is drawn beyond the frame, not clipped by it');
    assert.deepEqual(view.errors, []);
  });

  test('the language list opens against its trigger while the settings dialog still rises', async () => {
    const { page } = view;
    await page.evaluate(() => window.pnc.show({ screen: 'title' }));
    await page.waitForSelector('[data-title-screen] [data-action="settings"]');
    await page.click('[data-title-screen] [data-action="settings"]');
    // at once, in the dialog's first frames
    await page.click('[data-modal="settings"] [data-language]', { force: true });
    await page.waitForSelector('[role="listbox"]');
    await page.waitForTimeout(600);
    const [trigger, list] = await page.evaluate(() =>
      ['[data-language]', '[role="listbox"]'].map((s) => {
        const r = document.querySelector(s).getBoundingClientRect();
        return { left: r.left, top: r.top, bottom: r.bottom, width: r.width };
      }),
    );
    assert.ok(Math.abs(list.left - trigger.left) < 1, `list at ${list.left}, trigger at ${trigger.left}`);
    const below = Math.abs(list.top - (trigger.bottom + 4));
    const above = Math.abs(list.bottom - (trigger.top - 4));
    assert.ok(Math.min(below, above) < 1, `list ${JSON.stringify(list)} against trigger ${JSON.stringify(trigger)}`);
    await page.keyboard.press('Escape');
    await page.waitForSelector('[role="listbox"]', { state: 'detached' });
    assert.deepEqual(view.errors, []);
  });

  test('a second click on Continue in the closing call picks no answer', async () => {
    const { page } = view;
    // the state just before the call, replayed from the walkthrough, and the call itself
    const walkthrough = expected.walkthrough();
    const last = walkthrough.length - 1;
    const { state, errors } = expected.query('replayWalkthrough', { walkthrough: walkthrough.slice(0, last) });
    assert.deepEqual(errors, []);
    expected.state = state;
    const step = walkthrough[last];
    for (const command of [{ type: 'goto', scene: step.scene }, { type: 'click', hotspot: step.hs }])
      expected.apply(command);
    for (const input of step.puzzles[0].inputs.slice(0, 2)) expected.apply({ type: 'puzzle', id: 'lena_phone', input });
    await page.evaluate((s) => window.pnc.show({ state: s, modals: [{ type: 'puzzle', id: 'final_call' }] }), expected.state);
    const correct = expected.case.puzzles.final_call.params.questions[0].correct;
    await page.click(`[data-modal="dialogue"] [data-option="${correct}"]`);
    const proceed = page.locator('[data-modal="dialogue"] [data-action="continue"]');
    await proceed.waitFor();
    const box = await proceed.boundingBox();
    // a double click where Continue stands: the second press lands where the next answers appear
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2, { clickCount: 2, delay: 30 });
    await page.waitForSelector('[data-modal="dialogue"] [data-option]');
    await page.waitForTimeout(700);
    assert.equal(await page.locator('[data-modal="dialogue"] .line.you').count(), 1, 'only the first answer was given');
    assert.deepEqual(view.errors, []);
  });

  test('a dismissed tip card fades out instead of vanishing', async () => {
    const { page } = view;
    await play(page, { tips: true });
    await page.waitForSelector('[data-tip]', { timeout: 10000 });
    await page.waitForTimeout(400);
    await page.click('[data-action="tip-ok"]');
    const opacities = await page.evaluate(async () => {
      const seen = [];
      for (let i = 0; i < 6; i++) {
        const tip = document.querySelector('[data-tip]');
        seen.push(tip ? Number(getComputedStyle(tip).opacity) : -1);
        await new Promise((resolve) => setTimeout(resolve, 40));
      }
      return seen;
    });
    assert.ok(opacities[0] > 0, `the card is still there as it starts to fade: ${opacities}`);
    assert.ok(opacities.some((o) => o > 0 && o < 1), `the card fades: ${opacities}`);
    await page.waitForSelector('[data-tip]', { state: 'detached' });
    assert.deepEqual(view.errors, []);
  });
});

describe('at 390 × 844 with touch input', () => {
  let view;
  pageAround(() => openPage({ width: 390, height: 844, touch: true }), (opened) => (view = opened));

  test('Escape closes the bag or the log sheet first, and the play keys wait while one is open', async () => {
    const { page } = view;
    await play(page);
    const state = () => page.evaluate(() => JSON.stringify(window.pnc.state()));
    const before = await state();
    for (const [open, sheet] of [['[data-action="bag"]', '[data-bag]'], ['[data-narration] [data-action="log"]', '[data-log-sheet]']]) {
      await page.tap(open);
      await page.waitForSelector(sheet);
      for (const key of ['j', 'h']) await page.keyboard.press(key);
      assert.equal(await page.locator('[data-modal]').count(), 0, `no dialog opened over ${sheet}`);
      await page.keyboard.press('Escape');
      await page.waitForSelector(sheet, { state: 'detached' });
      assert.equal(await page.locator('[data-modal]').count(), 0, `Escape over ${sheet} opened no pause menu`);
    }
    assert.equal(await state(), before, 'H ran no hint while a sheet was open');
    // with no sheet, Escape is the pause menu again
    await page.keyboard.press('Escape');
    await page.waitForSelector('[data-modal="pause"]');
    assert.deepEqual(view.errors, []);
  });
});
