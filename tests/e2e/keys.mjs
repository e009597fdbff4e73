// Playing the game page by keyboard alone, the way a player without a mouse does: Tab to a control
// (or to a hotspot or exit on the photo) and press Enter; digits for inventory slots, C to combine,
// Escape to close a document. Nothing here moves, presses or taps a pointer.

import assert from 'node:assert/strict';

/** More Tab presses than any screen of the game has stops. */
const MAX_TABS = 120;

/** Whether the focused element matches the selector. */
function focusedIs(page, selector) {
  return page.evaluate((s) => document.activeElement?.matches(s) ?? false, selector);
}

/** Tabs forward until the element the selector names has focus. */
export async function tabTo(page, selector) {
  await page.waitForSelector(selector);
  for (let presses = 0; presses < MAX_TABS; presses++) {
    if (await focusedIs(page, selector)) return;
    await page.keyboard.press('Tab');
  }
  const at = await page.evaluate(() => document.activeElement?.outerHTML.slice(0, 120) ?? 'nothing');
  assert.fail(`${MAX_TABS} Tab presses never reached ${selector}; focus is on ${at}`);
}

/** The key that picks an inventory slot: 1 to 9, then 0 for the tenth; none beyond. */
function slotKey(index) {
  return index < 9 ? String(index + 1) : index === 9 ? '0' : '';
}

async function pickSlot(page, item) {
  const inventory = await page.evaluate(() => window.pnc.state().inventory);
  const key = slotKey(inventory.indexOf(item));
  assert.ok(inventory.includes(item), `${item} is not in the inventory`);
  if (key) return page.keyboard.press(key);
  await tabTo(page, `[data-slot="${item}"]`);
  await page.keyboard.press('Enter');
}

/** The keyboard input of the whole-case walk (walk.mjs). */
export function keyboardInput(page) {
  return {
    async press(selector) {
      await tabTo(page, selector);
      await page.keyboard.press('Enter');
    },
    // The focused stop shows its tooltip as hover does; it must name what Enter will use.
    async photo(kind, id, label) {
      await tabTo(page, `[data-stop="${kind}:${id}"]`);
      if (label) {
        const tooltip = page.locator('[data-tooltip].placed');
        await tooltip.waitFor({ timeout: 3000 }).catch(() => undefined);
        const shown = (await tooltip.count()) > 0 ? (await tooltip.innerText()).trim() : '(no tooltip)';
        assert.equal(shown, label, `the tooltip of the focused ${kind} ${id}`);
      }
      await page.keyboard.press('Enter');
    },
    async takeInHand(item) {
      const held = () => page.evaluate(() => document.querySelector('[data-slot].held')?.getAttribute('data-slot') ?? '');
      if ((await held()) === item) return;
      await pickSlot(page, item);
      await page.waitForSelector(`[data-slot="${item}"].held`);
    },
    async combine(a, b) {
      await this.takeInHand(a);
      await page.keyboard.press('c');
      await pickSlot(page, b);
    },
    closeDoc: () => page.keyboard.press('Escape'),
  };
}

/** Counts every pointer, mouse and touch press the page receives (run before the page's scripts). */
export function countPresses() {
  window.__presses = 0;
  for (const type of ['pointerdown', 'mousedown', 'touchstart'])
    window.addEventListener(type, () => (window.__presses += 1), { capture: true });
}
