// The whole case played from the title to the outro, step by step along the shipped walkthrough,
// with the hands left open: an `Input` says how a player presses a button, a hotspot or an exit,
// takes an item in hand, combines two and closes a document (by pointer in drive.mjs, by keyboard
// in keys.mjs). After every step the page must agree with the reference session in Node.
//
// Films: the opening film and the first VELMORA_E2E_FILMS transition films (default 1, "all" for
// every one) play as a player sees them; the rest of the walk asks for reduced motion, under which
// the game shows each room at once, so the suite stays fast. The outro film plays again.
//
// An `Input` has:
//   press(selector)              activates the button the selector names
//   photo(kind, id, label)       activates an exit ("exit", dir) or a hotspot on the photo; `label`
//                                is the English tooltip it must show first ("" for none)
//   takeInHand(item)             puts an inventory item in hand
//   combine(a, b)                combines item a (in hand) with item b
//   closeDoc()                   closes the open document

import assert from 'node:assert/strict';
import { expectState, settle, waitForScene, waitForScreen, waitForTitle } from './drive.mjs';

const FILMS = process.env.VELMORA_E2E_FILMS === 'all' ? Infinity : Number(process.env.VELMORA_E2E_FILMS ?? 1);

/** The view of each puzzle type, by its `data-modal` attribute. */
const VIEW_OF = { combination: 'lock', keypad: 'keypad', dialogue: 'dialogue', conversation: 'conversation', 'quorril.phone': 'phone' };

// VELMORA_E2E_LOG=1 prints each step with the seconds since the start.
const started = Date.now();
const log = (text) => process.env.VELMORA_E2E_LOG && console.log(`${((Date.now() - started) / 1000).toFixed(1)} ${text}`);

/** The tooltip text of an exit or hotspot: its label or name in English, "" for none. */
export function labelOf(expected, scene, kind, id) {
  const record = kind === 'exit'
    ? expected.case.scenes[scene].exits.find((e) => e.dir === id)?.label
    : expected.hotspot(scene, id).name;
  return record ? expected.t(record) : '';
}

// ─── One player ──────────────────────────────────────────────────────────────────────────────────

class Player {
  constructor({ browser, expected, page, input, prefix }) {
    Object.assign(this, { browser, expected, page, input, prefix });
    this.shotCount = 0;
    this.seen = new Set();
    this.filmsLeft = FILMS;
    this.motion = true;
  }

  /** A numbered screenshot, once per name. */
  async shot(name) {
    if (this.seen.has(name)) return;
    this.seen.add(name);
    this.shotCount += 1;
    await this.browser.shot(this.page, `${this.prefix}-${String(this.shotCount).padStart(2, '0')}-${name}`);
  }

  // While films and animations run, a voice line's level bars keep the layout moving, so the
  // page's settle check is only asked once motion is reduced; until then concrete selectors do.
  // A first-time tip on display is read and put away, as a player does.
  async ready() {
    if (this.motion) return;
    await settle(this.page);
    if ((await this.page.locator('[data-tip]').count()) > 0) {
      await this.shot(`tip-${await this.page.getAttribute('[data-tip]', 'data-tip-id')}`);
      await this.input.press('[data-action="tip-ok"]');
      await this.page.waitForSelector('[data-tip]', { state: 'detached' });
    }
  }

  async reduceMotion(reduce) {
    this.motion = !reduce;
    await this.page.emulateMedia({ reducedMotion: reduce ? 'reduce' : 'no-preference' });
    // the page hears of the change with the next rendering (a media query's change event): until
    // then a screen that mounts still reads the old setting
    await this.page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  }

  // ─── Walking ───────────────────────────────────────────────────────────────────────────────

  async arrive(scene, filmed) {
    await waitForScene(this.page, scene);
    await this.ready();
    await this.shot(`scene-${scene}`);
    if (filmed && this.motion && --this.filmsLeft <= 0) await this.reduceMotion(true);
  }

  /** Walks to a scene through exits and doors, along the core's shortest route. */
  async walkTo(scene) {
    const { expected } = this;
    const route = expected.query('findRoute', { target: scene });
    assert.ok(route, `no way from ${expected.state.scene} to ${scene}`);
    for (const step of route) {
      const from = expected.state.scene;
      const label = labelOf(expected, from, step.kind, step.id);
      // aimed at on the state of the room it is in, before the reference session walks on
      await this.input.photo(step.kind, step.id, label);
      const events = expected.apply(step.kind === 'exit' ? { type: 'exit', dir: step.id } : { type: 'click', hotspot: step.id });
      const filmed = (expected.case.transitions ?? []).some((t) => t.from === from && t.to === step.to);
      await this.arrive(step.to, filmed);
      await expectState(this.page, expected, `walking ${step.kind} ${step.id} to ${step.to}`);
      await this.afterEvents(events);
    }
  }

  // ─── What a click opens ────────────────────────────────────────────────────────────────────

  /** Reads and closes the documents that the events opened. */
  async afterEvents(events) {
    for (const event of events) {
      if (event.type !== 'doc') continue;
      await this.page.waitForSelector('[data-modal="doc"]');
      await this.ready();
      await this.shot(`doc-${event.pages.map((p) => p.replace(/^doc:/, '')).join('+') || event.title}`);
      await this.input.closeDoc();
      await this.page.waitForSelector('[data-modal="doc"]', { state: 'detached' });
    }
  }

  /** Works a puzzle on its own view, one input at a time, as the walkthrough gives them. */
  async solve(id, inputs) {
    const { expected, input } = this;
    const type = expected.case.puzzles[id]?.type;
    for (const given of inputs) {
      await this.ready();
      await this.shot(`puzzle-${id}-${type === 'quorril.phone' ? await this.phoneScreen() : 'open'}`);
      if (type === 'combination') await this.combination(String(given));
      else if (type === 'quorril.phone') await this.phone(given);
      else if (type === 'dialogue') await input.press(`[data-modal="dialogue"] [data-option="${given}"]`);
      else if (type === 'keypad') for (const key of String(given)) await input.press(`[data-modal="keypad"] [data-key="${key}"]`);
      else if (type === 'conversation') await input.press(`[data-modal="conversation"] [data-topic="${given}"]`);
      else assert.fail(`no way to work a puzzle of type ${type}`);
      const events = expected.apply({ type: 'puzzle', id, input: given });
      await expectState(this.page, expected, `puzzle ${id} input ${JSON.stringify(given)}`);
      if (type === 'dialogue') await this.answerDialogue(id);
      await this.afterEvents(events);
    }
  }

  /** Turns each wheel of the combination lock the shorter way round to its digit, then tries it. */
  async combination(code) {
    for (const [index, digit] of [...code].entries()) {
      const up = Number(digit);
      const [sign, turns] = up <= 5 ? ['+', up] : ['-', 10 - up];
      const button = `[data-modal="lock"] [data-wheel="${index}"] button[aria-label="${sign}1 ${index + 1}"]`;
      for (let n = 0; n < turns; n++) await this.input.press(button);
    }
    await this.input.press('[data-modal="lock"] [data-action="try"]');
  }

  async phoneScreen() {
    return this.page.evaluate(() => document.querySelector('[data-phone]')?.getAttribute('data-phone') ?? 'none');
  }

  async phone(given) {
    const keys = async (digits) => {
      for (const digit of digits) await this.input.press(`[data-modal="phone"] [data-key="${digit}"]`);
    };
    if (given.pin !== undefined) return keys(given.pin);
    if ((await this.phoneScreen()) === 'home') await this.input.press('[data-modal="phone"] [data-action="open-dialer"]');
    await keys(given.call);
    await this.page.waitForSelector(`[data-number]`);
    await this.shot('puzzle-phone-dialled');
    await this.input.press('[data-modal="phone"] [data-action="call"]');
  }

  // After a right answer the questioning waits for its continue button; the last one closes it.
  async answerDialogue(id) {
    await this.page.locator('[data-modal="dialogue"] [data-action="continue"]').waitFor();
    await this.ready();
    await this.shot(`puzzle-${id}-answered`);
    await this.input.press('[data-modal="dialogue"] [data-action="continue"]');
  }
}

// ─── The playthrough ─────────────────────────────────────────────────────────────────────────────

/**
 * Plays the case on an opened page from its title screen to the title after the outro; the score
 * the case ends on. `opened` is what support.mjs's `open` gave; screenshots are `prefix-NN-*.png`.
 */
export async function playWholeCase({ browser, expected, opened, input, prefix }) {
  const { page } = opened;
  const player = new Player({ browser, expected, page, input, prefix });

  // Title and intro.
  await waitForTitle(opened);
  await player.shot('title');
  await input.press('[data-action="new-game"]');
  await waitForScreen(page, 'intro');
  const introPages = expected.case.intro.pages.length;
  for (let i = 0; i < introPages; i++) {
    await page.waitForSelector(`[data-story-page="${i}"]`);
    await player.shot(`intro-${i + 1}`);
    await input.press('[data-action="story-next"]');
  }

  // The opening film, then the first room.
  await waitForScreen(page, 'play');
  if (expected.case.start.video) {
    await page.locator('[data-transition]').waitFor({ timeout: 10000 });
    await page.waitForSelector('[data-transition][data-phase="play"]', { timeout: 10000 });
    await player.shot('opening-film');
  }
  expected.state = await page.evaluate(() => window.pnc.state());
  await player.arrive(expected.state.scene, false);

  // The walkthrough, step by step.
  for (const [index, step] of expected.walkthrough().entries()) {
    log(`step ${index} ${step.op} ${step.hs ?? step.id ?? step.b}`);
    const what = `step ${index} (${JSON.stringify(step)})`;
    if (step.op === 'click' || step.op === 'use') {
      await player.walkTo(step.scene);
      await player.ready();
      if (step.op === 'use') await input.takeInHand(step.item);
      const label = labelOf(expected, step.scene, 'hotspot', step.hs);
      await input.photo('hotspot', step.hs, label);
      const events = expected.apply(
        step.op === 'use' ? { type: 'use', item: step.item, hotspot: step.hs } : { type: 'click', hotspot: step.hs },
      );
      await expectState(page, expected, what);
      await player.afterEvents(events);
      for (const puzzle of step.puzzles ?? []) {
        await page.waitForSelector(`[data-modal="${VIEW_OF[expected.case.puzzles[puzzle.id].type]}"]`);
        await player.solve(puzzle.id, puzzle.inputs);
      }
    } else if (step.op === 'combine') {
      await player.ready();
      await input.combine(step.a, step.b);
      const events = expected.apply({ type: 'combine', a: step.a, b: step.b });
      await expectState(page, expected, what);
      await player.afterEvents(events);
    } else if (step.op === 'puzzle') {
      await player.solve(step.id, step.inputs);
    }
  }

  // The epilogue and its summary.
  assert.equal(expected.state.ended, 'epilogue');
  await waitForScreen(page, 'ending');
  const epiloguePages = expected.case.epilogue.pages.length;
  for (let i = 0; i < epiloguePages; i++) {
    await page.waitForSelector(`[data-story-page="${i}"]`);
    await player.ready();
    await player.shot(`epilogue-${i + 1}`);
    await input.press('[data-action="story-next"]');
  }
  const summary = page.locator(`[data-story-page="${epiloguePages}"]`);
  await summary.waitFor();
  await player.ready();
  await player.shot('summary');
  const score = expected.query('score');
  const rank = expected.query('rank');
  assert.ok(rank, `a score of ${score} earns a rank`);
  const evidence = expected.query('evidenceList');
  const wanted = expected.t('ui.ending.summary', {
    rank: expected.t(rank.title),
    rank_text: expected.t(rank.text),
    score,
    found: evidence.filter((e) => e.found).length,
    total: evidence.length,
    mistakes: expected.state.counters.mistakes ?? 0,
    clock: expected.query('clockText', { ticks: expected.state.ticks }),
  });
  const squeeze = (text) => text.replace(/\s+/g, ' ').trim();
  assert.equal(squeeze(await summary.innerText()), squeeze(wanted));

  // The outro film, then the thanks and back to the title.
  await player.reduceMotion(false);
  await input.press('[data-action="story-next"]');
  await waitForScreen(page, 'outro');
  if (expected.case.epilogue.video) {
    await page.waitForSelector('[data-outro-video]');
    await page.waitForFunction(() => {
      const video = document.querySelector('[data-outro-video]');
      return video instanceof HTMLVideoElement && video.currentTime > 0;
    }, null, { timeout: 10000 });
    await player.shot('outro-film');
  }
  await page.waitForSelector('[data-outro-thanks] [data-action="outro-menu"]', { timeout: 60000 });
  await player.shot('outro-thanks');
  await input.press('[data-action="outro-menu"]');
  await waitForScreen(page, 'title');
  await page.waitForSelector('[data-title-screen]');
  await player.shot('title-after');
  return score;
}
