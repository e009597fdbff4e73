import { flushSync } from 'svelte';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { installRoot } from './root.svelte';
import { harness, smallCaseWith, type Harness } from './testing/kit';

// Node has events but no keyboard events: this one carries what the routing reads.
class KeyPress extends Event {
  readonly key: string;
  readonly repeat: boolean;
  readonly altKey: boolean;
  readonly ctrlKey: boolean;
  readonly metaKey: boolean;
  constructor(key: string, init: { repeat?: boolean; altKey?: boolean; ctrlKey?: boolean; metaKey?: boolean } = {}) {
    super('keydown', { cancelable: true });
    this.key = key;
    this.repeat = init.repeat ?? false;
    this.altKey = init.altKey ?? false;
    this.ctrlKey = init.ctrlKey ?? false;
    this.metaKey = init.metaKey ?? false;
  }
}

interface Page extends Harness {
  window: EventTarget & { navigator: { platform: string; userAgent: string }; pnc?: unknown };
  document: EventTarget;
  press(key: string, init?: ConstructorParameters<typeof KeyPress>[1]): KeyPress;
  stop(): void;
}

const mounted: Page[] = [];
afterEach(() => mounted.splice(0).forEach((page) => page.stop()));

async function page(choice: Parameters<typeof harness>[0] = 'small', apple = false, preload = vi.fn()): Promise<Page> {
  const h = harness(choice, {}, { preload: { scene() {}, video() {}, around() {}, start: preload, requested: () => [] } });
  await h.runtime.newGame();
  const win = Object.assign(new EventTarget(), { navigator: { platform: apple ? 'MacIntel' : 'Linux x86_64', userAgent: '' } });
  const doc = new EventTarget();
  const stop = installRoot(h.runtime, { window: win as unknown as Window, document: doc as unknown as Document });
  const press = (key: string, init?: ConstructorParameters<typeof KeyPress>[1]): KeyPress => {
    const event = new KeyPress(key, init);
    win.dispatchEvent(event);
    return event;
  };
  const result: Page = { ...h, window: win, document: doc, press, stop };
  mounted.push(result);
  return result;
}

describe('play keys', () => {
  it('Escape with an item in hand only empties the hand; the next Escape opens the pause menu', async () => {
    const { runtime, press } = await page();
    runtime.dispatch({ type: 'click', hotspot: 'coat' });
    runtime.selectItem('torch');
    expect(press('Escape').defaultPrevented).toBe(true);
    expect(runtime.held).toBe('');
    expect(runtime.modals).toEqual([]);
    press('Escape');
    expect(runtime.modals).toEqual([{ type: 'pause' }]);
  });

  it.each([
    ['j opens the case file', 'j', [{ type: 'casefile' }], 0],
    ['J opens the case file', 'J', [{ type: 'casefile' }], 0],
    ['h gives a hint', 'h', [], 1],
    ['H gives a hint', 'H', [], 1],
  ])('%s', async (_name, key, modals, hints) => {
    const { runtime, press } = await page();
    expect(press(key).defaultPrevented).toBe(true);
    expect(runtime.modals).toEqual(modals);
    expect(runtime.log.filter((line) => line.kind === 'hint')).toHaveLength(hints);
  });

  it.each([
    ['another key', 'x', () => undefined],
    ['Escape while a dialog is open', 'Escape', (h: Page) => h.runtime.pushModal({ type: 'help' })],
    ['Escape on the title screen', 'Escape', (h: Page) => h.runtime.returnToTitle()],
    ['an auto-repeat', 'j', () => undefined, true],
  ])('leaves %s alone', async (_name, key, setUp, repeat = false) => {
    const h = await page();
    setUp(h);
    const modals = h.runtime.modals;
    expect(h.press(key, { repeat }).defaultPrevented).toBe(false);
    expect(h.runtime.modals).toBe(modals);
  });

  it('digits pick inventory slots as a click does, and C switches combine mode for the item in hand', async () => {
    const { runtime, press } = await page();
    runtime.dispatch({ type: 'click', hotspot: 'coat' });
    expect(press('c').defaultPrevented).toBe(false); // nothing in hand to combine
    expect(press('1').defaultPrevented).toBe(true);
    expect(runtime.held).toBe('torch');
    expect(press('C').defaultPrevented).toBe(true);
    expect(runtime.combining).toBe(true);
    press('1'); // the held item again: put back, combine mode ends
    expect([runtime.held, runtime.combining]).toEqual(['', false]);
    expect(press('2').defaultPrevented).toBe(false); // an empty slot
    expect(press('1', { ctrlKey: true }).defaultPrevented).toBe(false);
    expect(runtime.held).toBe('');
  });

  it('offers keys only to the topmost handler, and removing it uncovers the one below', async () => {
    const { runtime, press } = await page();
    const dialog = vi.fn(() => true);
    const remove = runtime.pushKeyHandler(dialog);
    press('Escape');
    expect(dialog).toHaveBeenCalledOnce();
    expect(runtime.modals).toEqual([]);
    remove();
    press('Escape');
    expect(runtime.modals).toEqual([{ type: 'pause' }]);
  });
});

describe('full screen', () => {
  it.each([
    ['F11 elsewhere', false, 'F11', {}, true],
    ['Alt+Enter elsewhere', false, 'Enter', { altKey: true }, true],
    ['Control+Command+F on Apple systems', true, 'f', { ctrlKey: true, metaKey: true }, true],
    ['not F11 on Apple systems', true, 'F11', {}, false],
    ['an auto-repeated F11 too', false, 'F11', { repeat: true }, true],
  ])('%s', async (_name, apple, key, init, toggles) => {
    const { platform, press } = await page('small', apple);
    const event = press(key, init);
    expect(platform.toggleFullscreen).toHaveBeenCalledTimes(toggles ? 1 : 0);
    if (toggles) expect(event.defaultPrevented).toBe(true);
  });
});

describe('the system back request', () => {
  it.each([
    ['asks to quit on the bare title screen', (h: Page) => h.runtime.returnToTitle(), [{ type: 'quit' }]],
    ['opens the pause menu in play', () => undefined, [{ type: 'pause' }]],
    ['is taken by an open dialog', (h: Page) => void h.runtime.pushKeyHandler(() => true), []],
    [
      'does nothing on a title screen under a dialog',
      (h: Page) => (h.runtime.returnToTitle(), h.runtime.pushModal({ type: 'settings' })),
      [{ type: 'settings' }],
    ],
  ])('%s', async (_name, setUp, modals) => {
    const h = await page();
    setUp(h);
    for (const handler of h.platform.backHandlers) handler();
    expect(h.runtime.modals).toEqual(modals);
  });
});

describe('page listeners', () => {
  it.each(['pointerdown', 'touchend', 'click', 'keydown'])('%s unlocks both players', async (type) => {
    const { window, sound, voice } = await page();
    window.dispatchEvent(type === 'keydown' ? new KeyPress('a') : new Event(type));
    expect(sound.unlock).toHaveBeenCalledOnce();
    expect(voice.unlock).toHaveBeenCalledOnce();
  });

  it.each(['gesturestart', 'gesturechange', 'gestureend'])('%s is cancelled', async (type) => {
    const { document } = await page();
    const event = new Event(type, { cancelable: true });
    document.dispatchEvent(event);
    expect(event.defaultPrevented).toBe(true);
  });

  it('installs the automation hook on the window', async () => {
    const { window, runtime } = await page();
    const hook = window.pnc as { screen(): string; state(): unknown };
    expect(hook.screen()).toBe('play');
    expect(hook.state()).toBe(runtime.state);
  });

  it('stops listening once taken down', async () => {
    const h = await page();
    h.stop();
    h.press('Escape');
    h.window.dispatchEvent(new Event('pointerdown'));
    expect(h.runtime.modals).toEqual([]);
    expect(h.sound.unlock).not.toHaveBeenCalled();
  });
});

describe('watchers', () => {
  const confession = {
    id: 'confession',
    name: 'Signed confession',
    kind: 'look',
    shape: [[0, 0.9], [0.1, 0.9], [0.1, 1], [0, 1]],
    click: [{ do: [{ doc: { title: 'Confession', pages: ['doc:letter'] } }, { end: 'confessed' }] }],
  };

  it('an ending raised under an open document waits until it is closed', async () => {
    const { runtime } = await page(smallCaseWith('hall', [confession]));
    runtime.clickHotspot('confession');
    flushSync();
    expect(runtime.screen).toBe('play');
    expect(runtime.pendingEnd).toBe('confessed');
    runtime.popModal();
    flushSync();
    expect(runtime.screen).toBe('ending');
    expect(runtime.pendingEnd).toBe('');
  });

  it('preloads the start media when the intro begins', async () => {
    const start = vi.fn();
    const { runtime } = await page('shipped', false, start);
    flushSync();
    expect(runtime.screen).toBe('intro');
    expect(start).toHaveBeenCalledOnce();
  });
});

describe('the context lookup', () => {
  it('fails plainly when no runtime was provided', async () => {
    const { useRuntime } = await import('./context');
    expect(() => useRuntime()).toThrow('pnc player store is not provided');
  });
});
