import '../testing/dom';
import { flushSync, mount, unmount } from 'svelte';
import { afterEach, describe, expect, it } from 'vitest';
import LanguagePicker from './LanguagePicker.svelte';

const locales = [
  { code: 'de-DE', name: 'Deutsch' },
  { code: 'en-US', name: 'English' },
  { code: 'ru-RU', name: 'Русский' },
];

let cleanup: (() => void) | undefined;
afterEach(() => cleanup?.());

function picker(value = 'en-US') {
  const chosen: string[] = [];
  const target = document.createElement('div');
  document.body.append(target);
  const app = mount(LanguagePicker, { target, props: { label: 'Language', locales, value, onchoose: (c: string) => chosen.push(c) } });
  flushSync();
  cleanup = () => {
    void unmount(app);
    target.remove();
  };
  const trigger = target.querySelector<HTMLButtonElement>('[data-language]')!;
  const list = () => target.querySelector<HTMLElement>('[role="listbox"]');
  const active = () => {
    const id = list()?.getAttribute('aria-activedescendant');
    return id ? target.querySelector(`#${id}`)?.getAttribute('data-language-option') : undefined;
  };
  const press = (el: Element, key: string) => {
    const event = new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true });
    el.dispatchEvent(event);
    flushSync();
    return event;
  };
  const open = async () => {
    trigger.click();
    flushSync();
    await Promise.resolve();
    flushSync();
  };
  return { target, trigger, list, active, press, open, chosen };
}

describe('language list box', () => {
  it('opens on the chosen language and marks it selected', async () => {
    const p = picker('ru-RU');
    expect(p.trigger.getAttribute('aria-expanded')).toBe('false');
    await p.open();
    expect(p.trigger.getAttribute('aria-expanded')).toBe('true');
    expect(p.active()).toBe('ru-RU');
    expect(p.target.querySelector('[aria-selected="true"]')?.getAttribute('data-language-option')).toBe('ru-RU');
  });

  it.each([
    { keys: ['ArrowDown'], from: 'en-US', active: 'ru-RU' },
    { keys: ['ArrowDown', 'ArrowDown'], from: 'en-US', active: 'de-DE' },
    { keys: ['ArrowUp'], from: 'de-DE', active: 'ru-RU' },
    { keys: ['ArrowUp'], from: 'en-US', active: 'de-DE' },
    { keys: ['End'], from: 'de-DE', active: 'ru-RU' },
    { keys: ['End', 'Home'], from: 'en-US', active: 'de-DE' },
  ])('$keys from $from make $active active', async ({ keys, from, active }) => {
    const p = picker(from);
    await p.open();
    for (const key of keys) p.press(p.list()!, key);
    expect(p.active()).toBe(active);
    expect(p.chosen).toEqual([]);
  });

  it.each(['Enter', ' '])('%j chooses the active option, closes and refocuses the trigger', async (key) => {
    const p = picker('en-US');
    await p.open();
    p.press(p.list()!, 'ArrowDown');
    const event = p.press(p.list()!, key);
    expect(p.chosen).toEqual(['ru-RU']);
    expect(p.list()).toBeNull();
    expect(document.activeElement).toBe(p.trigger);
    expect(event.defaultPrevented).toBe(true);
  });

  it('Escape closes without choosing, returns focus and does not reach the dialog below', async () => {
    const p = picker();
    let reached = false;
    const listener = () => (reached = true);
    window.addEventListener('keydown', listener);
    await p.open();
    p.press(p.list()!, 'Escape');
    window.removeEventListener('keydown', listener);
    expect(p.list()).toBeNull();
    expect(p.chosen).toEqual([]);
    expect(document.activeElement).toBe(p.trigger);
    expect(reached).toBe(false);
  });

  it('Tab closes and lets focus move on', async () => {
    const p = picker();
    await p.open();
    const event = p.press(p.list()!, 'Tab');
    expect(p.list()).toBeNull();
    expect(event.defaultPrevented).toBe(false);
    expect(p.chosen).toEqual([]);
  });

  it.each(['ArrowDown', 'ArrowUp'])('%s on the trigger opens the list', (key) => {
    const p = picker();
    p.press(p.trigger, key);
    expect(p.list()).not.toBeNull();
  });

  it('a click on an option chooses it; a press outside closes', async () => {
    const p = picker();
    await p.open();
    p.target.querySelector<HTMLElement>('[data-language-option="de-DE"]')!.click();
    flushSync();
    expect(p.chosen).toEqual(['de-DE']);
    await p.open();
    document.body.dispatchEvent(new PointerEvent('pointerdown', { bubbles: true }));
    flushSync();
    expect(p.list()).toBeNull();
  });
});
