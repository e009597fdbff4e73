// The whole case played by pointer at 1600 × 900: title, intro, every step of the shipped
// walkthrough done by clicking on the photo (walking there through exits and doors), the locks,
// the phone and the final questions, the epilogue with its summary, and the outro.
//
// Films: the opening film and the first VELMORA_E2E_FILMS transition films (default 1, "all" for
// every one) play as a player sees them; the rest of the walk asks for reduced motion, under which
// the game shows each room at once, so the suite stays fast. The outro film plays again.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from './support.mjs';
import {
  Expected, clickPhoto, dismissTip, exitPoint, expectState, hotspotPoint, openCombination, pressPhoneKeys, settle, takeInHand,
  waitForScene, waitForScreen, waitForTitle,
} from './drive.mjs';

const FILMS = process.env.VELMORA_E2E_FILMS === 'all' ? Infinity : Number(process.env.VELMORA_E2E_FILMS ?? 1);

/** The view of each puzzle type, by its `data-modal` attribute. */
const VIEW_OF = { combination: 'lock', keypad: 'keypad', dialogue: 'dialogue', conversation: 'conversation', 'quorril.phone': 'phone' };

let browser;
let expected;

// VELMORA_E2E_LOG=1 prints each step with the seconds since the start.
const started = Date.now();
const log = (text) => process.env.VELMORA_E2E_LOG && console.log(`${((Date.now() - started) / 1000).toFixed(1)} ${text}`);

before(async () => {
  browser = await startBrowser();
  expected = await Expected.load();
});

after(async () => {
  expected?.dispose();
  await browser?.close();
});

/** The tooltip text of an exit or hotspot: its label or name in English, "" for none. */
function labelOf(scene, kind, id) {
  const record = kind === 'exit'
    ? expected.case.scenes[scene].exits.find((e) => e.dir === id)?.label
    : expected.hotspot(scene, id).name;
  return record ? expected.t(record) : '';
}

// ─── One player ──────────────────────────────────────────────────────────────────────────────────

class Player {
  constructor(page) {
    this.page = page;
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
    await browser.shot(this.page, `play-${String(this.shotCount).padStart(2, '0')}-${name}`);
  }

  // While films and animations run, a voice line's level bars keep the layout moving, so the
  // page's settle check is only asked once motion is reduced; until then concrete selectors do.
  // A first-time tip on display is read and put away, as a player does.
  async ready() {
    if (this.motion) return;
    await settle(this.page);
    if ((await this.page.locator('[data-tip]').count()) > 0) {
      await this.shot(`tip-${await this.page.getAttribute('[data-tip]', 'data-tip-id')}`);
      await dismissTip(this.page);
    }
  }

  async reduceMotion(reduce) {
    this.motion = !reduce;
    await this.page.emulateMedia({ reducedMotion: reduce ? 'reduce' : 'no-preference' });
  }

  // ─── Walking ───────────────────────────────────────────────────────────────────────────────

  async arrive(scene, filmed) {
    await waitForScene(this.page, scene);
    await this.ready();
    await this.shot(`scene-${scene}`);
    if (filmed && this.motion && --this.filmsLeft <= 0) await this.reduceMotion(true);
  }

  /** Walks to a scene through exit arrows and doors, along the core's shortest route. */
  async walkTo(scene) {
    const route = expected.query('findRoute', { target: scene });
    assert.ok(route, `no way from ${expected.state.scene} to ${scene}`);
    for (const step of route) {
      const from = expected.state.scene;
      const point = step.kind === 'exit' ? await exitPoint(this.page, step.id) : await hotspotPoint(this.page, expected, step.id);
      const label = labelOf(from, step.kind, step.id);
      const events = expected.apply(step.kind === 'exit' ? { type: 'exit', dir: step.id } : { type: 'click', hotspot: step.id });
      await clickPhoto(this.page, point, label);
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
      await this.page.click('[data-modal="doc"] [data-action="close"]');
      await this.page.waitForSelector('[data-modal="doc"]', { state: 'detached' });
    }
  }

  /** Works a puzzle on its own view, one input at a time, as the walkthrough gives them. */
  async solve(id, inputs) {
    const type = expected.case.puzzles[id]?.type;
    for (const input of inputs) {
      await this.ready();
      await this.shot(`puzzle-${id}-${type === 'quorril.phone' ? await this.phoneScreen() : 'open'}`);
      if (type === 'combination') await openCombination(this.page, String(input));
      else if (type === 'quorril.phone') await this.phone(input);
      else if (type === 'dialogue') await this.page.click(`[data-modal="dialogue"] [data-option="${input}"]`);
      else if (type === 'keypad') for (const key of String(input)) await this.page.click(`[data-modal="keypad"] [data-key="${key}"]`);
      else if (type === 'conversation') await this.page.click(`[data-modal="conversation"] [data-topic="${input}"]`);
      else assert.fail(`no way to work a puzzle of type ${type}`);
      const events = expected.apply({ type: 'puzzle', id, input });
      await expectState(this.page, expected, `puzzle ${id} input ${JSON.stringify(input)}`);
      if (type === 'dialogue') await this.answerDialogue(id);
      await this.afterEvents(events);
    }
  }

  async phoneScreen() {
    return this.page.evaluate(() => document.querySelector('[data-phone]')?.getAttribute('data-phone') ?? 'none');
  }

  async phone(input) {
    if (input.pin !== undefined) return pressPhoneKeys(this.page, input.pin);
    if ((await this.phoneScreen()) === 'home') await this.page.click('[data-modal="phone"] [data-action="open-dialer"]');
    await pressPhoneKeys(this.page, input.call);
    await this.page.waitForSelector(`[data-number]`);
    await this.shot('puzzle-phone-dialled');
    await this.page.click('[data-modal="phone"] [data-action="call"]');
  }

  // After a right answer the questioning waits for its continue button; the last one closes it.
  async answerDialogue(id) {
    const next = this.page.locator('[data-modal="dialogue"] [data-action="continue"]');
    await next.waitFor();
    await this.ready();
    await this.shot(`puzzle-${id}-answered`);
    await next.click();
  }
}

// ─── The playthrough ─────────────────────────────────────────────────────────────────────────────

test('the whole case played by pointer ends on 90 points, its rank and the outro', { timeout: 240000 }, async () => {
  const opened = await browser.open({ width: 1600, height: 900 });
  const { page, context, errors } = opened;
  const player = new Player(page);
  try {
    // Title and intro.
    await waitForTitle(opened);
    await player.shot('title');
    await page.click('[data-action="new-game"]');
    await waitForScreen(page, 'intro');
    const introPages = expected.case.intro.pages.length;
    for (let i = 0; i < introPages; i++) {
      await page.waitForSelector(`[data-story-page="${i}"]`);
      await player.shot(`intro-${i + 1}`);
      await page.click('[data-action="story-next"]');
    }

    // The opening film, then the first room.
    await waitForScreen(page, 'play');
    if (expected.case.start.video) {
      const film = page.locator('[data-transition]');
      await film.waitFor({ timeout: 10000 });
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
        if (step.op === 'use') await takeInHand(page, step.item);
        const point = await hotspotPoint(page, expected, step.hs);
        const label = labelOf(step.scene, 'hotspot', step.hs);
        const events = expected.apply(
          step.op === 'use' ? { type: 'use', item: step.item, hotspot: step.hs } : { type: 'click', hotspot: step.hs },
        );
        await clickPhoto(page, point, label);
        await expectState(page, expected, what);
        await player.afterEvents(events);
        for (const puzzle of step.puzzles ?? []) {
          await page.waitForSelector(`[data-modal="${VIEW_OF[expected.case.puzzles[puzzle.id].type]}"]`);
          await player.solve(puzzle.id, puzzle.inputs);
        }
      } else if (step.op === 'combine') {
        await player.ready();
        await takeInHand(page, step.a);
        await page.click('[data-detail] [data-action="combine"]');
        await page.click(`[data-slot="${step.b}"]`);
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
      await page.click('[data-action="story-next"]');
    }
    const summary = page.locator(`[data-story-page="${epiloguePages}"]`);
    await summary.waitFor();
    await player.ready();
    await player.shot('summary');
    const score = expected.query('score');
    const rank = expected.query('rank');
    assert.equal(score, 90);
    assert.ok(rank, 'a score of 90 earns a rank');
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
    await page.click('[data-action="story-next"]');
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
    await page.click('[data-action="outro-menu"]');
    await waitForScreen(page, 'title');
    await page.waitForSelector('[data-title-screen]');
    await player.shot('title-after');

    assert.deepEqual(errors, [], 'no script errors on the page');
  } finally {
    await context.close();
  }
});
