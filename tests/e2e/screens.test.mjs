// Every screen the playthrough does not pass, set up through the automation hook: each document,
// each puzzle view in its states, the case-file tabs, the menus and confirmations, settings in
// German and Russian, the light theme, and the stack layout of a phone held upright with touch
// input. Each is drawn to build/screenshots/screen-<name>-<width>x<height>.png; the page must
// raise no script error on the way.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { pageAround, startBrowser } from './support.mjs';
import {
  Expected, expectState, finishTransitions, hotspotPoint, movingElements, settle, situations, tapPhoto, waitForScene, waitForTitle,
} from './drive.mjs';

let browser;
let expected;
let walkthrough;
let stepIndex;
let opening;
let late;

before(async () => {
  browser = await startBrowser();
  expected = await Expected.load();
  ({ walkthrough, stepIndex, opening, late } = situations(expected));
});

after(async () => {
  expected?.dispose();
  await browser?.close();
});

// ─── Situations ──────────────────────────────────────────────────────────────────────────────────

/** Every "doc" action of the case (title, pages, caption), with a path for its name. */
function collectDocs(value, path = '', found = new Map()) {
  if (Array.isArray(value)) value.forEach((entry, i) => collectDocs(entry, `${path}.${i}`, found));
  else if (value && typeof value === 'object') {
    if (value.doc && Array.isArray(value.doc.pages)) found.set(path, value.doc);
    for (const [key, entry] of Object.entries(value)) collectDocs(entry, `${path}.${key}`, found);
  }
  return found;
}

// Every document with the title and caption it is shown with in the game: an item's name and
// description when an item carries it, else those of the action that opens it.
function documentModals() {
  const found = new Map();
  for (const item of Object.values(expected.case.items))
    for (const page of [item.pages ?? [], ...(item.variants ?? []).map((v) => v.pages ?? [])].flat())
      if (!found.has(page)) found.set(page, { type: 'doc', title: item.name, pages: [page], caption: item.desc });
  for (const [, doc] of collectDocs(expected.case))
    for (const page of doc.pages)
      if (!found.has(page)) found.set(page, { type: 'doc', title: doc.title, pages: [page], caption: doc.caption ?? '' });
  // a lock's picture is shown under the lock's own title
  for (const puzzle of Object.values(expected.case.puzzles))
    if (typeof puzzle.params?.image === 'string' && !found.has(puzzle.params.image))
      found.set(puzzle.params.image, { type: 'doc', title: puzzle.params.title, pages: [puzzle.params.image], caption: '' });
  return Object.keys(expected.case.documents).map((id) => ({
    id,
    modal: found.get(`doc:${id}`) ?? { type: 'doc', title: '', pages: [`doc:${id}`], caption: '' },
  }));
}

// ─── One page ────────────────────────────────────────────────────────────────────────────────────

// Stills need no motion: with reduced motion the log jumps to its end instead of scrolling there,
// and each screen settles at once.
async function openPage(size) {
  const opened = await browser.open(size);
  await opened.page.emulateMedia({ reducedMotion: 'reduce' });
  await waitForTitle(opened);
  const suffix = `${size.width}x${size.height}`;
  return {
    ...opened,
    async show(snapshot) {
      try {
        await opened.page.evaluate((s) => window.pnc.show(s), snapshot);
      } catch (error) {
        throw new Error(`${error.message.split('\n')[0]}; moving: ${await movingElements(opened.page)}`);
      }
    },
    async shot(name) {
      // the title's backdrop drifts into place over 8 s, longer than the settle check waits
      if (name.startsWith('title')) await finishTransitions(opened.page);
      await settle(opened.page);
      await browser.shot(opened.page, `screen-${name}-${suffix}`, { jpeg: true });
    },
  };
}

async function documents(view) {
  const base = late();
  for (const { id, modal } of documentModals()) {
    await view.show({ ...base, modals: [modal] });
    await view.page.waitForSelector('[data-modal="doc"]');
    await view.shot(`doc-${id}`);
  }
  // a document of several pages turns with its arrows
  const [, diary] = [...collectDocs(expected.case)].find(([, doc]) => doc.pages.length > 2) ?? [];
  if (diary) {
    await view.show({ ...base, modals: [{ type: 'doc', title: diary.title, pages: diary.pages, caption: diary.caption ?? '' }] });
    await view.page.click('[data-modal="doc"] button[aria-label="▶"]');
    await view.page.waitForSelector('[data-page="2"]');
    await view.shot('doc-pages-2');
  }
}

async function puzzles(view) {
  const { page } = view;
  const status = (modal) =>
    page.waitForFunction((m) => document.querySelector(`[data-modal="${m}"] [role="status"]`)?.textContent?.trim(), modal);
  // the backpack's lock, fresh and after a wrong code
  await view.show(opening(stepIndex('click', 'backpack')));
  await page.waitForSelector('[data-modal="lock"]');
  await view.shot('lock-backpack');
  await page.click('[data-modal="lock"] [data-action="try"]');
  await status('lock');
  await view.shot('lock-backpack-failed');
  // the diary's lock carries a picture of the diary
  await view.show(opening(stepIndex('puzzle', 'diary') - 1));
  await page.waitForSelector('[data-modal="lock"]');
  await view.shot('lock-diary');
  // the phone: locked with two digits typed, a wrong PIN, the home screen, the dialler
  const last = walkthrough.length - 1;
  const [pin, call] = walkthrough[last].puzzles[0].inputs;
  await view.show(opening(last));
  await page.waitForSelector('[data-phone="lock"]');
  for (const key of '12') await page.click(`[data-modal="phone"] [data-key="${key}"]`);
  await view.shot('phone-lock');
  for (const key of '34') await page.click(`[data-modal="phone"] [data-key="${key}"]`);
  await status('phone');
  await view.shot('phone-wrong-pin');
  await view.show(opening(last, [{ type: 'puzzle', id: 'lena_phone', input: pin }]));
  await page.waitForSelector('[data-phone="home"]');
  await view.shot('phone-home');
  await page.click('[data-action="open-dialer"]');
  for (const key of call.call) await page.click(`[data-modal="phone"] [data-key="${key}"]`);
  await view.shot('phone-dial');
  // the final questions, fresh and after a wrong answer; the call that opens them also hangs up
  // the phone, which only its own view does, so this one starts from the state after the call
  const { state, commands } = opening(last, [pin, call].map((input) => ({ type: 'puzzle', id: 'lena_phone', input })));
  expected.state = state;
  for (const command of commands) expected.apply(command);
  await view.show({ state: expected.state, modals: [{ type: 'puzzle', id: 'final_call' }] });
  await page.waitForSelector('[data-modal="dialogue"]');
  await view.shot('dialogue-final_call');
  const options = expected.case.puzzles.final_call.params.questions[0].options.length;
  if (options > 1) {
    await page.click(`[data-modal="dialogue"] [data-option="${options - 1}"]`);
    await page.waitForSelector(`[data-modal="dialogue"] [data-option="${options - 1}"][disabled]`);
    await view.shot('dialogue-final_call-wrong');
  }
}

async function caseFile(view) {
  await view.show({ ...late(), modals: [{ type: 'casefile' }] });
  const tabs = await view.page.$$eval('[data-modal="casefile"] [data-tab]', (all) => all.map((t) => t.getAttribute('data-tab')));
  assert.ok(tabs.includes('journal'), 'the case file offers its journal');
  for (const tab of tabs) {
    await view.page.click(`[data-modal="casefile"] [data-tab="${tab}"]`);
    await view.page.waitForSelector(`[data-modal="casefile"] [data-tab="${tab}"].active`);
    await view.shot(`casefile-${tab}`);
  }
}

async function menus(view) {
  const state = late().state;
  for (const modals of [[{ type: 'pause' }], [{ type: 'pause' }, { type: 'help' }], [{ type: 'pause' }, { type: 'restart' }], [{ type: 'quit' }]]) {
    await view.show({ state, modals });
    await view.shot(modals.map((m) => m.type).join('-'));
  }
}

/** Chooses a language (and a theme) in the settings dialog by pointer, and saves. */
async function changeSettings(view, { locale, theme }, name) {
  const { page } = view;
  await page.click('[data-action="menu"]');
  await page.click('[data-modal="pause"] [data-action="settings"]');
  await page.waitForSelector('[data-modal="settings"]');
  if (locale) {
    await page.click('[data-modal="settings"] [data-language]');
    await page.waitForSelector(`[data-language-option="${locale}"]`);
    await view.shot(`settings-${name}-list`);
    await page.click(`[data-language-option="${locale}"]`);
  }
  if (theme) await page.click(`[data-modal="settings"] [data-theme-option="${theme}"]`);
  await view.shot(`settings-${name}`);
  await page.click('[data-modal="settings"] [data-action="save-settings"]');
  await page.waitForSelector('[data-modal="settings"]', { state: 'detached' });
  await page.click('[data-modal="pause"] [data-action="resume"]');
  await page.waitForSelector('[data-modal="pause"]', { state: 'detached' });
}

/** Back to the title through the pause menu, as a player does. */
async function toTitle(view) {
  await view.page.click('[data-action="menu"]');
  await view.page.click('[data-modal="pause"] [data-action="to-title"]');
  await view.page.waitForSelector('[data-title-screen]');
}

async function languages(view) {
  const { page } = view;
  for (const [locale, name] of [['de-DE', 'de'], ['ru-RU', 'ru']]) {
    await view.show({ ...late(), locale: 'en-US' });
    await changeSettings(view, { locale }, name);
    await page.waitForSelector(`.pnc-root[lang="${locale}"]`);
    await view.shot(`play-${name}`);
    for (const modals of [[{ type: 'casefile' }], [{ type: 'puzzle', id: 'backpack' }], [{ type: 'pause' }]]) {
      await view.show({ ...late(), modals });
      await view.shot(`${modals[0].type}-${name}`);
    }
    await view.show(late());
    await toTitle(view);
    await view.shot(`title-${name}`);
    assert.deepEqual(await page.evaluate(() => window.pnc.missing()), [], `texts missing in ${locale}`);
  }
  await view.show({ ...late(), locale: 'en-US' });
}

async function lightTheme(view) {
  const { page } = view;
  await view.show(late());
  await changeSettings(view, { theme: 'light' }, 'light');
  await page.waitForFunction(() => document.documentElement.classList.contains('pnc-theme-light'));
  await view.shot('play-light');
  for (const modals of [[{ type: 'casefile' }], [{ type: 'puzzle', id: 'diary' }], [{ type: 'settings' }]]) {
    await view.show({ ...late(), modals });
    await view.shot(`${modals[0].type}-light`);
  }
  await view.show(late());
  await toTitle(view);
  await view.shot('title-light');
  await changeSettingsBack(view);
}

async function changeSettingsBack(view) {
  await view.show(late());
  await changeSettings(view, { theme: 'dark' }, 'dark');
}

// ─── The desktop ─────────────────────────────────────────────────────────────────────────────────

describe('at 1600 × 900 with a mouse', () => {
  const cases = [
    ['every document', documents],
    ['the puzzle views in their states', puzzles],
    ['the case-file tabs', caseFile],
    ['menus and confirmations', menus],
    ['settings in German and Russian', languages],
    ['the light theme', lightTheme],
  ];
  let view;
  pageAround(() => openPage({ width: 1600, height: 900 }), (opened) => (view = opened));
  for (const [name, run] of cases)
    test(name, async () => {
      await run(view);
      assert.deepEqual(view.errors, [], 'no script errors on the page');
    });
});

// ─── A phone held upright ────────────────────────────────────────────────────────────────────────

describe('at 390 × 844 with touch input', () => {
  let view;
  pageAround(() => openPage({ width: 390, height: 844, touch: true }), (opened) => (view = opened));

  test('the play screen stacks, and a tap on the photo plays', async () => {
    const { page } = view;
    await view.shot('title');
    await view.show({ tips: true });
    assert.equal(await page.getAttribute('.pnc-root', 'data-input'), 'touch');
    await page.waitForSelector('[data-play="stack"]');
    await waitForScene(page, expected.case.start.scene);
    await page.waitForSelector('[data-tip]');
    await view.shot('play');
    // a tap on the first walkthrough hotspot takes it, as a click does
    expected.state = await page.evaluate(() => window.pnc.state());
    await page.tap('[data-action="tip-ok"]');
    const first = walkthrough[0];
    const point = await hotspotPoint(page, expected, first.hs);
    expected.apply({ type: 'click', hotspot: first.hs });
    await tapPhoto(page, point);
    await expectState(page, expected, `tapping ${first.hs}`);
    await view.shot('play-after-tap');
    assert.deepEqual(view.errors, []);
  });

  test('bag, hand, log and the dialogs fit the narrow screen', async () => {
    const { page } = view;
    const state = late().state;
    await view.show({ state });
    await page.tap('[data-action="bag"]');
    await page.waitForSelector('[data-bag]');
    await view.shot('bag');
    await page.tap(`[data-bag] [data-slot="${state.inventory[0]}"]`);
    await page.waitForSelector('[data-held]');
    await view.shot('held');
    await page.tap('[data-held] [data-action="combine"]');
    await page.waitForSelector('[data-bag]');
    await view.shot('bag-combine');
    await view.show({ state });
    await page.tap('[data-narration] [data-action="log"]');
    await page.waitForSelector('[data-log-sheet]');
    await view.shot('log');
    for (const modals of [[{ type: 'casefile' }], [{ type: 'pause' }], [{ type: 'settings' }], [{ type: 'help' }]]) {
      await view.show({ state, modals });
      await view.shot(modals[0].type);
    }
    assert.deepEqual(view.errors, []);
  });

  test('every document and puzzle view', async () => {
    await documents(view);
    await puzzles(view);
    assert.deepEqual(view.errors, []);
  });

  test('the epilogue summary and the thanks', async () => {
    const { page } = view;
    await page.emulateMedia({ reducedMotion: 'reduce' });
    await view.show({ steps: walkthrough, screen: 'ending' });
    const pages = expected.case.epilogue.pages.length;
    for (let i = 0; i < pages; i++) {
      await page.tap('[data-action="story-next"]');
      await page.waitForSelector(`[data-story-page="${i + 1}"]`);
    }
    await view.shot('summary');
    await page.tap('[data-action="story-next"]');
    await page.waitForSelector('[data-outro-thanks]');
    await view.shot('outro-thanks');
    assert.deepEqual(view.errors, []);
  });
});
