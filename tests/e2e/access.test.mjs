// Playing without a mouse and with a screen reader: the whole case by keyboard alone, the reveal of
// every hotspot and the keyboard focus on the photo in both layouts (screenshots access-*.png), and
// an axe-core audit of every kind of screen and dialog.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { repo } from './support.mjs';
import { settle, situations, waitForScene, waitForTitle } from './drive.mjs';
import { countPresses, keyboardInput, tabTo } from './keys.mjs';
import { playWholeCase } from './walk.mjs';
import { browser, expected } from './session.mjs';

let axeSource;

before(async () => {
  axeSource = await readFile(join(repo, 'node_modules/axe-core/axe.min.js'), 'utf8');
});

const WIDE = { width: 1600, height: 900 };
const PHONE = { width: 390, height: 844 };

async function openStill(size, options = {}) {
  const opened = await browser.open({ ...size, ...options });
  await opened.page.emulateMedia({ reducedMotion: 'reduce' });
  await waitForTitle(opened);
  return opened;
}

/** Late in the case, in its room on screen; the state the page shows, also the reference's. */
async function inLateRoom(page) {
  await show(page, situations(expected).late());
  const state = await page.evaluate(() => window.pnc.state());
  expected.state = state;
  await waitForScene(page, state.scene);
  return state;
}

// A fresh page's first jump into play may still be fetching the room's photo and fonts when the
// hook's own settle check gives up; the same jump again finds them loaded.
async function show(page, snapshot) {
  try {
    await page.evaluate((s) => window.pnc.show(s), snapshot);
  } catch (error) {
    if (!/not settled/.test(error.message)) throw error;
    await page.evaluate((s) => window.pnc.show(s), snapshot);
  }
  await settle(page);
}

// ─── The whole case by keyboard ──────────────────────────────────────────────────────────────────

test('the whole case played by keyboard alone ends on the pointer playthrough\'s 90 points', { timeout: 300000 }, async () => {
  const opened = await browser.open({ ...WIDE, init: countPresses });
  try {
    const input = keyboardInput(opened.page);
    const score = await playWholeCase({ browser, expected, opened, input, prefix: 'keys' });
    assert.equal(score, 90);
    assert.equal(await opened.page.evaluate(() => window.__presses), 0, 'no pointer, mouse or touch press reached the page');
    assert.deepEqual(opened.errors, [], 'no script errors on the page');
  } finally {
    await opened.context.close();
  }
});

// ─── Reveal and focus on the photo ───────────────────────────────────────────────────────────────

describe('reveal and keyboard focus', () => {
  for (const [size, name] of [[WIDE, 'wide'], [PHONE, 'phone']]) {
    test(`at ${size.width} × ${size.height} every revealed name is read whole in every room, an exit's at the edge too`, async () => {
      const opened = await openStill(size);
      const { page } = opened;
      try {
        const start = JSON.parse(expected.game.start()).state;
        const cut = [];
        for (const scene of Object.keys(expected.case.scenes)) {
          await show(page, { state: { ...start, scene } });
          await waitForScene(page, scene);
          await page.keyboard.down('r');
          await page.waitForSelector('[data-outlines="all"]');
          cut.push(...(await page.evaluate(() => {
            const stage = document.querySelector('.stage').getBoundingClientRect();
            return [...document.querySelectorAll('[data-reveal-name]')]
              .filter((el) => { const r = el.getBoundingClientRect(); return r.left < stage.left - 0.5 || r.right > stage.right + 0.5; })
              .map((el) => `${document.querySelector('.stage').dataset.scene} ${el.getAttribute('data-reveal-name')}`);
          })));
          await page.keyboard.up('r');
        }
        assert.deepEqual(cut, [], 'names cut at the photo\'s sides');
        assert.deepEqual(opened.errors, []);
      } finally {
        await opened.context.close();
      }
    });

    test(`at ${size.width} × ${size.height} the reveal outlines exactly what can be reached now, for free`, async () => {
      const opened = await openStill(size);
      const { page } = opened;
      try {
        const state = await inLateRoom(page);
        const stops = expected.query('focusOrder', { scene: state.scene });
        const visible = expected.query('visibleHotspots', { scene: state.scene }).map((h) => `hotspot:${h.id}`);

        // held key: every stop outlined and named, nothing else, the state untouched
        await page.keyboard.down('r');
        await page.waitForSelector('[data-outlines="all"]');
        const outlined = await page.$$eval('[data-outline]', (all) => all.map((el) => el.getAttribute('data-outline')));
        assert.deepEqual(outlined, stops.map((s) => `${s.kind}:${s.id}`));
        assert.deepEqual(outlined.filter((key) => key.startsWith('hotspot:')).sort(), [...visible].sort());
        await browser.shot(page, `access-reveal-${name}`);
        await page.keyboard.up('r');
        await page.waitForSelector('[data-outlines="focus"]');
        assert.deepEqual(await page.evaluate(() => window.pnc.state()), state, 'revealing costs no tick and changes nothing');

        // the HUD button reveals for a few seconds
        await page.click('[data-action="reveal"]');
        await page.waitForSelector('[data-outlines="all"]');
        await page.waitForSelector('[data-outlines="focus"]', { timeout: 8000 });

        // Tab reaches the stops in the core's reading order, each named as the tooltip shows it
        const buttons = await page.$$eval('[data-reach] [data-stop]', (all) => all.map((el) => el.getAttribute('data-stop')));
        assert.deepEqual(buttons, stops.map((s) => `${s.kind}:${s.id}`));
        // a screen reader hears each by its name, an exit as the way to its room
        const names = await page.$$eval('[data-reach] [data-stop]', (all) => all.map((el) => el.getAttribute('aria-label')));
        const exits = expected.case.scenes[state.scene].exits;
        assert.deepEqual(names, stops.map((s) => s.kind === 'hotspot'
          ? expected.t(expected.hotspot(state.scene, s.id).name)
          : expected.t('ui.scene.exit_to', { place: expected.t(expected.case.scenes[exits.find((e) => e.dir === s.id).to].name) })));
        await tabTo(page, `[data-stop="${buttons[0]}"]`);
        for (const key of buttons.slice(1, 3)) {
          await page.keyboard.press('Tab');
          assert.equal(await page.evaluate(() => document.activeElement?.getAttribute('data-stop')), key);
        }
        await page.waitForSelector('[data-tooltip].placed');
        await page.waitForSelector(`[data-outline="${buttons[2]}"]`);
        await browser.shot(page, `access-focus-${name}`);

        // through an exit, focus stays on the photo, so the next Tab goes on in the new room
        const exit = stops.find((s) => s.kind === 'exit');
        const to = expected.case.scenes[state.scene].exits.find((e) => e.dir === exit.id).to;
        await tabTo(page, `[data-stop="exit:${exit.id}"]`);
        await page.keyboard.press('Enter');
        await waitForScene(page, to);
        assert.ok(await page.evaluate(() => document.activeElement?.closest('[data-reach]') !== null), 'focus left the photo');
        await page.keyboard.press('Tab');
        assert.ok(await page.evaluate(() => document.activeElement?.matches('[data-stop]')), 'the next Tab reaches a stop of the new room');
      } finally {
        await opened.context.close();
      }
    });
  }
});

test('on a zoomed photo the HUD button outlines every hotspot in place', async () => {
  const opened = await openStill(PHONE, { touch: true });
  const { page } = opened;
  try {
    const state = await inLateRoom(page);
    // a double tap on an empty spot of the wall zooms in by two
    const box = await page.locator('.stage').boundingBox();
    const empty = [0.3, 0.9].find((x) => !expected.query('hitTest', { point: [x, 0.85] }));
    assert.ok(empty !== undefined, 'the photo has an empty spot to tap');
    const at = { x: box.x + empty * box.width, y: box.y + 0.85 * box.height };
    await page.touchscreen.tap(at.x, at.y);
    await page.touchscreen.tap(at.x, at.y);
    await page.waitForFunction(() => document.querySelector('.stage')?.style.transform.includes('scale(2)'));
    await page.tap('[data-action="reveal"]');
    await page.waitForSelector('[data-outlines="all"]');
    await browser.shot(page, 'access-reveal-zoomed-phone');
    const stage = await page.evaluate(() => JSON.parse(JSON.stringify(document.querySelector('.stage').getBoundingClientRect())));
    for (const hotspot of expected.query('visibleHotspots', { scene: state.scene })) {
      const drawn = await page.locator(`[data-outline="hotspot:${hotspot.id}"]`).boundingBox();
      const shape = expected.query('boundingBox', { polygon: hotspot.shape });
      const want = { x: stage.x + shape.x0 * stage.width, y: stage.y + shape.y0 * stage.height, width: (shape.x1 - shape.x0) * stage.width };
      // the drawn box includes the 2 px line around the outline
      for (const key of ['x', 'y', 'width']) assert.ok(Math.abs(drawn[key] - want[key]) <= 2.5, `${hotspot.id} ${key}: ${drawn[key]} drawn, ${want[key]} on the photo`);
    }
  } finally {
    await opened.context.close();
  }
});

test('what a screen reader finds on the play screen holds no document\'s writing', async () => {
  const opened = await openStill(WIDE);
  const { page } = opened;
  try {
    await inLateRoom(page);
    const heard = (await page.locator('body').ariaSnapshot()).replace(/\s+/g, ' ');
    const writing = Object.entries(expected.case.documents).flatMap(([id, doc]) =>
      (doc.blocks ?? []).filter((block) => block.key).map((block) => [id, expected.t(block.key).replace(/\s+/g, ' ').slice(0, 30)]));
    assert.ok(writing.length > 10, 'the case has documents with writing');
    for (const [id, text] of writing.filter(([, text]) => text.length >= 12))
      assert.ok(!heard.includes(text), `the page reads out ${id}: "${text}"`);
  } finally {
    await opened.context.close();
  }
});

// ─── Dialogs by keyboard ─────────────────────────────────────────────────────────────────────────

test('a dialog keeps Tab inside, Escape gives focus back to its opener, and help lists every key', async () => {
  const opened = await openStill(WIDE);
  const { page } = opened;
  try {
    const { late } = situations(expected);
    await show(page, late());
    const focusedIn = (selector) => page.evaluate((s) => document.activeElement?.closest(s) !== null, selector);
    await page.keyboard.press('Escape'); // the pause menu
    await page.waitForSelector('[data-action="settings"]');
    await tabTo(page, '[data-action="settings"]');
    await page.keyboard.press('Enter');
    await page.waitForSelector('[data-modal="settings"]');
    assert.ok(await focusedIn('[data-modal="settings"]'), 'the settings take focus');
    for (let i = 0; i < 30; i++) {
      await page.keyboard.press(i % 3 === 2 ? 'Shift+Tab' : 'Tab');
      assert.ok(await focusedIn('[data-modal="settings"]'), `Tab press ${i + 1} left the settings`);
    }
    await page.keyboard.press('Escape');
    await page.waitForSelector('[data-modal="settings"]', { state: 'detached' });
    assert.ok(await focusedIn('[data-action="settings"]'), 'focus is back on the button that opened the settings');

    await tabTo(page, '[data-action="help"]');
    await page.keyboard.press('Enter');
    const help = await page.locator('[data-help-keys]').innerText();
    for (const key of ['Tab', 'Shift+Tab', 'Enter', 'Space', 'Hold R', '1 to 9, 0', 'C:', 'Esc', 'J:', 'H:', 'arrows', 'F11'])
      assert.ok(help.includes(key), `the help names ${key}: ${help}`);
  } finally {
    await opened.context.close();
  }
});

// ─── Accessibility audit ─────────────────────────────────────────────────────────────────────────

/** The axe-core violations of the page as it is, with their impact and where they are. */
async function audit(page) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({ content: axeSource });
  return page.evaluate(async () => {
    const result = await window.axe.run(document, { resultTypes: ['violations'] });
    return result.violations.map((v) => ({ id: v.id, impact: v.impact, nodes: v.nodes.map((n) => n.target.join(' ')).slice(0, 4) }));
  });
}

test('playing by keyboard, what holds the focus is always drawn; by pointer, a dialog is not ringed', async () => {
  const opened = await openStill(WIDE);
  const { page } = opened;
  try {
    await inLateRoom(page);
    const ring = () => page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle);
    // by key: the case file's card holds the focus to announce itself, and shows it
    await page.keyboard.press('j');
    await page.waitForSelector('[data-modal="casefile"]');
    assert.notEqual(await ring(), 'none', 'the focused dialog is drawn as focused');
    await page.keyboard.press('Escape');
    await page.waitForSelector('[data-modal="casefile"]', { state: 'detached' });
    // by pointer: the same card takes the focus without a ring
    await page.click('[data-action="case-file"]');
    await page.waitForSelector('[data-modal="casefile"]');
    assert.equal(await ring(), 'none');
    assert.deepEqual(opened.errors, []);
  } finally {
    await opened.context.close();
  }
});

describe('axe-core audit', () => {
  const minor = new Map();
  after(() => {
    if (minor.size > 0) console.log(`minor and moderate findings: ${JSON.stringify([...minor.values()], null, 1)}`);
  });

  async function expectNoSerious(page, what) {
    const violations = await audit(page);
    const serious = violations.filter((v) => v.impact === 'serious' || v.impact === 'critical');
    for (const v of violations.filter((v) => !serious.includes(v))) minor.set(`${v.id}:${what}`, { what, ...v });
    assert.deepEqual(serious, [], `serious or critical accessibility violations on ${what}`);
  }

  test('title, settings, play in both layouts, a document, the locks, the phone, the questions and the case file', { timeout: 120000 }, async () => {
    const { walkthrough, stepIndex, opening, late } = situations(expected);
    const play = late();
    const phone = await openStill(PHONE, { touch: true });
    try {
      await show(phone.page, play);
      await phone.page.waitForSelector('[data-play="stack"]');
      await expectNoSerious(phone.page, 'the play screen (stack)');
    } finally {
      await phone.context.close();
    }

    const wide = await openStill(WIDE);
    try {
      const { page } = wide;
      await expectNoSerious(page, 'the title');
      await show(page, { modals: [{ type: 'settings' }] });
      await expectNoSerious(page, 'the settings');
      await show(page, play);
      await page.waitForSelector('[data-play="columns"]');
      await expectNoSerious(page, 'the play screen (columns)');

      // the first item that is a document, as examining it shows it
      const paper = Object.values(expected.case.items).find((item) => (item.pages ?? []).length > 0);
      await show(page, { ...play, modals: [{ type: 'doc', title: paper.name, pages: paper.pages, caption: paper.desc ?? '' }] });
      await page.waitForSelector('[data-modal="doc"]');
      await expectNoSerious(page, 'a document');

      for (const lock of ['backpack', 'diary']) {
        const at = lock === 'backpack' ? stepIndex('click', 'backpack') : stepIndex('puzzle', 'diary') - 1;
        await show(page, opening(at));
        await page.waitForSelector('[data-modal="lock"]');
        await expectNoSerious(page, `the ${lock} lock`);
      }

      const last = walkthrough.length - 1;
      const [pin, call] = walkthrough[last].puzzles[0].inputs;
      await show(page, opening(last));
      await page.waitForSelector('[data-phone="lock"]');
      await expectNoSerious(page, 'the phone');

      const { state, commands } = opening(last, [pin, call].map((input) => ({ type: 'puzzle', id: 'lena_phone', input })));
      expected.state = state;
      for (const command of commands) expected.apply(command);
      await show(page, { state: expected.state, modals: [{ type: 'puzzle', id: 'final_call' }] });
      await page.waitForSelector('[data-modal="dialogue"]');
      await expectNoSerious(page, 'the final questions');

      await show(page, { ...late(), modals: [{ type: 'casefile' }] });
      await page.waitForSelector('[data-modal="casefile"]');
      await expectNoSerious(page, 'the case file');
    } finally {
      await wide.context.close();
    }
  });
});
