// Playing the game page by pointer, the way a player does: where a hotspot or an exit arrow sits on
// screen, clicking it, and waiting until the page has caught up.
//
// Sections: the game in Node · waiting · geometry · clicking · inventory · the pointer input of the
// whole-case walk (walk.mjs).
//
// The page's own core answers nothing from outside, so the test keeps a second session of the same
// WebAssembly core in Node. It is fed the same commands the clicks produce, which gives the state
// the page must reach after each click, and it answers the geometry questions (anchor points,
// routes) against exactly the state on screen.

import assert from 'node:assert/strict';
import { loadCore } from '../../core/tests/support/load-core.mjs';

// ─── The game in Node ────────────────────────────────────────────────────────────────────────────

/** What must agree between the page and the session after every action. */
export function digest(state) {
  return {
    scene: state.scene,
    ticks: state.ticks,
    flags: [...state.flags].sort(),
    inventory: [...state.inventory],
    ended: state.ended,
  };
}

export class Expected {
  /** @param {import('../../core/velmora-core').VelmoraCore} core */
  constructor(core) {
    this.core = core;
    this.game = core.Game.shipped();
    this.case = JSON.parse(this.game.caseJson());
    this.strings = JSON.parse(this.game.strings());
  }

  static async load() {
    return new Expected(await loadCore());
  }

  get state() {
    return JSON.parse(this.game.state());
  }

  set state(value) {
    this.game.setState(JSON.stringify(value));
  }

  query(name, args = {}) {
    return JSON.parse(this.game.query(name, JSON.stringify(args)));
  }

  /** Applies a command; the events it produced. */
  apply(command) {
    const result = JSON.parse(this.game.apply(JSON.stringify(command)));
    assert.ok(result.ok, `the command ${JSON.stringify(command)} did not apply in the reference session`);
    return result.events;
  }

  hotspot(scene, id) {
    const found = this.case.scenes[scene]?.hotspots.find((h) => h.id === id);
    assert.ok(found, `no hotspot ${id} in ${scene}`);
    return found;
  }

  /** English text of a key, placeholders filled. */
  t(key, params = {}) {
    const text = this.strings[key] ?? key;
    return text.replace(/\{([a-z_]+)\}/g, (whole, name) => (name in params ? String(params[name]) : whole));
  }

  walkthrough() {
    return JSON.parse(this.core.shippedWalkthrough());
  }

  dispose() {
    this.game.delete();
  }
}

// ─── Situations ──────────────────────────────────────────────────────────────────────────────────

/** Game states along the walkthrough, from the reference session, for `window.pnc.show`. */
export function situations(expected) {
  const walkthrough = expected.walkthrough();
  /** Index of the walkthrough step with this op and target; the steps before it set the scene. */
  function stepIndex(op, target) {
    const at = walkthrough.findIndex((s) => s.op === op && (s.hs === target || s.id === target));
    assert.ok(at >= 0, `the walkthrough has no ${op} step for ${target}`);
    return at;
  }
  /** The state after some walkthrough steps and then some commands. */
  function stateAfter(steps, commands = []) {
    const { state, errors } = expected.query('replayWalkthrough', { walkthrough: steps });
    assert.deepEqual(errors, []);
    expected.state = state;
    for (const command of commands) expected.apply(command);
    return expected.state;
  }
  /** A snapshot standing in the scene of a walkthrough step, just before its click opens a puzzle. */
  function opening(index, extra = []) {
    const step = walkthrough[index];
    return {
      state: stateAfter(walkthrough.slice(0, index)),
      commands: [{ type: 'goto', scene: step.scene }, { type: 'click', hotspot: step.hs }, ...extra],
    };
  }
  /** Late in the case, with most documents found. */
  const late = () => ({ state: stateAfter(walkthrough.slice(0, stepIndex('click', 'bday') + 1)) });
  return { walkthrough, stepIndex, stateAfter, opening, late };
}

// ─── Waiting ─────────────────────────────────────────────────────────────────────────────────────

/** The page's own settle check: nothing loading, layout still for three frames. */
export async function settle(page) {
  try {
    await page.evaluate(() => window.pnc.rendered());
  } catch (error) {
    throw new Error(`${error.message.split('\n')[0]}; moving: ${await movingElements(page)}`);
  }
}

/** Brings running CSS transitions to their end state (decorative drifts that outlast the settle check). */
export async function finishTransitions(page) {
  await page.evaluate(() => {
    for (const animation of document.getAnimations())
      if (typeof CSSTransition !== 'undefined' && animation instanceof CSSTransition) animation.finish();
  });
}

/** What changes its box between two frames, for the message of a page that does not settle. */
export function movingElements(page) {
  return page.evaluate(async () => {
    const boxes = () => [...document.body.querySelectorAll('*')].map((el) => [el, JSON.stringify(el.getBoundingClientRect())]);
    const before = new Map(boxes());
    await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    const moved = boxes().filter(([el, box]) => before.has(el) && before.get(el) !== box);
    return moved.slice(0, 5).map(([el]) => el.outerHTML.slice(0, 100)).join(' | ') || 'nothing now';
  });
}

/** Until the title screen is up; a boot that fails says why (the page logs it to its console). */
export async function waitForTitle({ page, consoleErrors }) {
  const failed = page
    .waitForEvent('console', { predicate: (m) => m.text().startsWith('Velmora could not start'), timeout: 20000 })
    .then((m) => Promise.reject(new Error(m.text())), () => new Promise(() => {}));
  try {
    await Promise.race([page.waitForSelector('[data-title-screen] [data-action="new-game"]', { timeout: 20000 }), failed]);
  } catch (error) {
    const reasons = consoleErrors.length > 0 ? consoleErrors.join('; ') : 'nothing logged';
    throw new Error(`the game did not reach its title screen (${reasons}): ${error.message.split('\n')[0]}`);
  }
}

export async function waitForScreen(page, screen, timeout = 15000) {
  await page.waitForFunction((name) => window.pnc?.screen() === name, screen, { timeout });
}

/** Until the stage shows the scene, with its photo's shape known, no film and no cross-fade running. */
export async function waitForScene(page, scene, timeout = 20000) {
  await page.waitForSelector(`.stage[data-scene="${scene}"]:not([data-pending])`, { timeout });
  await page.waitForSelector('[data-transition]', { state: 'detached', timeout });
  await page.waitForSelector('[data-leaving]', { state: 'detached', timeout });
}

/** Until the page's state agrees with the reference session's; a readable diff otherwise. */
export async function expectState(page, expected, what) {
  const want = digest(expected.state);
  try {
    await page.waitForFunction(
      (target) => {
        const s = window.pnc.state();
        const flags = [...s.flags].sort();
        return (
          s.scene === target.scene &&
          s.ticks === target.ticks &&
          s.ended === target.ended &&
          JSON.stringify(flags) === JSON.stringify(target.flags) &&
          JSON.stringify(s.inventory) === JSON.stringify(target.inventory)
        );
      },
      want,
      { timeout: 5000 },
    );
  } catch {
    const have = digest(await page.evaluate(() => window.pnc.state()));
    assert.deepEqual(have, want, `after ${what}, the game on screen differs from the reference`);
  }
}

// ─── Geometry ────────────────────────────────────────────────────────────────────────────────────

/** The photo box of the scene on display, in page pixels (the stage is not zoomed after a change). */
export async function photoBox(page) {
  const box = await page.locator('.stage[data-scene]').boundingBox();
  assert.ok(box && box.width > 0 && box.height > 0, 'the scene stage has no size');
  return box;
}

/** Where a hotspot's anchor point lies on screen. */
export async function hotspotPoint(page, expected, id) {
  const anchor = expected.query('anchorPoint', { hotspot: id });
  assert.ok(anchor, `hotspot ${id} has no anchor point in ${expected.state.scene}`);
  const box = await photoBox(page);
  return { x: box.x + anchor[0] * box.width, y: box.y + anchor[1] * box.height };
}

/** The centre of an exit's chevron as drawn. */
export async function exitPoint(page, dir) {
  const box = await page.locator(`[data-exit="${dir}"] .chevron`).boundingBox();
  assert.ok(box, `no exit arrow "${dir}" on screen`);
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

// ─── Clicking ────────────────────────────────────────────────────────────────────────────────────

// What covers a point of the photo, if anything: a tip card, the voice pill, or another element.
function coverAt(page, { x, y }) {
  return page.evaluate(([px, py]) => {
    const el = document.elementFromPoint(px, py);
    if (!el) return 'nothing';
    if (el.closest('.stage')) return '';
    if (el.closest('[data-tip]')) return 'tip';
    if (el.closest('[data-voice]')) return 'voice';
    return el.outerHTML.slice(0, 160);
  }, [x, y]);
}

// A first-time tip over the point is dismissed and a voice pill there is pressed (it stops the
// voice), as a player would do to reach what lies beneath.
async function uncover(page, point, touch) {
  for (let tries = 0; ; tries++) {
    const cover = await coverAt(page, point);
    if (cover === '') return;
    assert.ok(tries < 20, `the photo is covered at ${point.x},${point.y} by ${cover}`);
    const press = (selector) => (touch ? page.tap(selector) : page.click(selector));
    if (cover === 'tip') await press('[data-action="tip-ok"]');
    else if (cover === 'voice') await press('[data-voice]');
    else await page.waitForTimeout(200);
  }
}

/**
 * Clicks a point of the photo with the mouse, moving there first so hover and tooltip run as for a
 * player; with a `label`, the tooltip must name it before the click.
 */
export async function clickPhoto(page, point, label = '') {
  await uncover(page, point, false);
  await page.mouse.move(point.x, point.y, { steps: 4 });
  if (label) {
    const tooltip = page.locator('[data-tooltip].placed');
    await tooltip.waitFor({ timeout: 3000 }).catch(() => undefined);
    const shown = (await tooltip.count()) > 0 ? (await tooltip.innerText()).trim() : '(no tooltip)';
    assert.equal(shown, label, `the tooltip at ${Math.round(point.x)},${Math.round(point.y)}`);
  }
  await page.mouse.down();
  await page.mouse.up();
}

/** Taps a point of the photo with a finger. */
export async function tapPhoto(page, point) {
  await uncover(page, point, true);
  await page.touchscreen.tap(point.x, point.y);
}

// ─── Inventory ───────────────────────────────────────────────────────────────────────────────────

export async function heldItem(page) {
  return page.evaluate(() => document.querySelector('[data-slot].held')?.getAttribute('data-slot') ?? '');
}

/** Puts an item in hand by clicking its inventory slot (a second click would put it away). */
export async function takeInHand(page, item) {
  if ((await heldItem(page)) === item) return;
  await page.click(`[data-slot="${item}"]`);
  await page.waitForSelector(`[data-slot="${item}"].held`);
}

// ─── The pointer input of the whole-case walk ───────────────────────────────────────────────────

/** Mouse clicks on buttons, on the photo where a hotspot's anchor or an exit's arrow sits, and on slots. */
export function pointerInput(page, expected) {
  return {
    press: (selector) => page.click(selector),
    async photo(kind, id, label) {
      const point = kind === 'exit' ? await exitPoint(page, id) : await hotspotPoint(page, expected, id);
      await clickPhoto(page, point, label);
    },
    takeInHand: (item) => takeInHand(page, item),
    async combine(a, b) {
      await takeInHand(page, a);
      await page.click('[data-detail] [data-action="combine"]');
      await page.click(`[data-slot="${b}"]`);
    },
    closeDoc: () => page.click('[data-modal="doc"] [data-action="close"]'),
  };
}
