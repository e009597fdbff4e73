// The lock views: wheels typed along from the keyboard, the shake after a failure, the keypad's
// entry and its hint after repeated failures.
import '../testing/dom';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import CombinationLock from './CombinationLock.svelte';
import KeypadLock from './KeypadLock.svelte';
import { click, FakeRuntime, mountView, type Mounted } from './testing/fakeRuntime.svelte';

let view: Mounted | undefined;
afterEach(() => {
  view?.destroy();
  view = undefined;
  vi.useRealTimers();
});

const strings = { 'lock.fail': 'It does not open.', 'pad.fail': 'Wrong code.', 'pad.hint': 'Think of the calendar.' };

function wheels(root: HTMLElement): string {
  return Array.from(root.querySelectorAll('[data-wheel] .digit'), (d) => d.textContent).join('');
}

function shakeOf(root: HTMLElement): string {
  return (root.querySelector('.lock') as HTMLElement).style.transform;
}

describe('CombinationLock', () => {
  let runtime: FakeRuntime;
  beforeEach(() => {
    runtime = new FakeRuntime({ puzzles: { bag: { type: 'combination', params: { title: 't', fail: 'lock.fail', digits: 3 } } } }, strings);
    runtime.answer = (_id, input) => ({ outcome: input === '629' ? 'solved' : 'failed' });
    view = mountView(runtime, CombinationLock, { id: 'bag' });
  });

  it.each([
    ['one digit', '7', '700'],
    ['three digits fill the wheels', '629', '629'],
    ['a fourth digit wraps to wheel 1', '6294', '429'],
    ['six digits run along twice', '123456', '456'],
  ])('typing %s', (_name, typed, shown) => {
    for (const key of typed) expect(runtime.key(key)).toBe(true);
    expect(wheels(view!.root)).toBe(shown);
  });

  it.each([
    ['nothing typed: wheel 1', '', ['0']],
    ['one digit: wheel 2', '6', ['1']],
    ['a whole entry: none', '629', []],
    ['a fourth digit: wheel 2', '6294', ['1']],
  ])('marks the wheel the next digit sets; %s', (_name, typed, marked) => {
    for (const key of typed) runtime.key(key);
    expect(Array.from(view!.root.querySelectorAll('[data-wheel]:has(.next)'), (w) => w.getAttribute('data-wheel'))).toEqual(marked);
  });

  it.each([
    ['up turns the marked wheel', ['ArrowUp'], '100'],
    ['down turns it back past 0', ['ArrowDown'], '900'],
    ['right moves the mark to the next wheel', ['ArrowRight', 'ArrowUp', 'ArrowUp'], '020'],
    ['left from the first wheel wraps to the last', ['ArrowLeft', 'ArrowDown'], '009'],
    ['a typed digit goes where the arrows moved the mark', ['ArrowRight', 'ArrowRight', '7'], '007'],
  ])('by arrow keys: %s', (_name, keys, shown) => {
    for (const key of keys) expect(runtime.key(key)).toBe(true);
    expect(wheels(view!.root)).toBe(shown);
  });

  it('turns a wheel by its arrows, modulo 10', () => {
    click(view!.root.querySelector('[aria-label="-1 2"]'));
    click(view!.root.querySelector('[aria-label="+1 3"]'));
    expect(wheels(view!.root)).toBe('091');
  });

  it('sends the joined digits on Enter and closes when solved', () => {
    for (const key of '629') runtime.key(key);
    runtime.key('Enter');
    expect(runtime.sent).toEqual(['629']);
    expect(runtime.closed).toEqual(['bag']);
  });

  it('keeps the wheels on failure, shows the fail text and shakes back to 0 px after 200 ms', () => {
    vi.useFakeTimers();
    for (const key of '123') runtime.key(key);
    click(view!.root.querySelector('[data-action="try"]'));
    expect(wheels(view!.root)).toBe('123');
    expect(view!.root.querySelector('[role="status"]')?.textContent).toBe('It does not open.');
    const offsets: string[] = [];
    for (let step = 0; step < 5; step++) {
      vi.advanceTimersByTime(40);
      runtime.key('Shift'); // flushes the view without touching it
      offsets.push(shakeOf(view!.root));
    }
    expect(offsets).toEqual(['translateX(12px)', 'translateX(-10px)', 'translateX(8px)', 'translateX(-5px)', 'translateX(0px)']);
    click(view!.root.querySelector('[aria-label="+1 1"]'));
    expect(view!.root.querySelector('[role="status"]')?.textContent).toBe('');
  });

  it('restarts the shake on a second failure instead of mixing two', () => {
    vi.useFakeTimers();
    runtime.key('Enter');
    vi.advanceTimersByTime(100);
    runtime.key('Enter');
    vi.advanceTimersByTime(40);
    runtime.key('Shift');
    expect(shakeOf(view!.root)).toBe('translateX(12px)');
    vi.advanceTimersByTime(200);
    runtime.key('Shift');
    expect(shakeOf(view!.root)).toBe('translateX(0px)');
  });

  it('leaves on Escape', () => {
    runtime.key('Escape');
    expect(runtime.closed).toEqual(['bag']);
  });
});

describe('KeypadLock', () => {
  let runtime: FakeRuntime;
  let fails = 0;
  beforeEach(() => {
    fails = 0;
    runtime = new FakeRuntime(
      { puzzles: { safe: { type: 'keypad', params: { title: 't', fail: 'pad.fail', hint: 'pad.hint', code: '5738' } } } },
      strings,
    );
    runtime.answer = (_id, input) => (input === '5738' ? { outcome: 'solved', state: { fails, solved: true } } : { outcome: 'failed', state: { fails: ++fails, solved: false } });
    view = mountView(runtime, KeypadLock, { id: 'safe' });
  });

  const dots = () => view!.root.querySelector('.dots')?.textContent;
  const status = () => view!.root.querySelector('[role="status"]')?.textContent;

  it('shows a dot per typed digit and sends on the fourth key', () => {
    for (const key of '573') runtime.key(key);
    expect(dots()).toBe('●●●○');
    expect(runtime.sent).toEqual([]);
    click(view!.root.querySelector('[data-key="8"]'));
    expect(runtime.sent).toEqual(['5738']);
    expect(runtime.closed).toEqual(['safe']);
  });

  it('removes the last digit with ⌫ and Backspace', () => {
    for (const key of '57') runtime.key(key);
    runtime.key('Backspace');
    expect(dots()).toBe('●○○○');
    click(view!.root.querySelector('[data-key="⌫"]'));
    expect(dots()).toBe('○○○○');
  });

  it.each([
    [1, 'Wrong code.'],
    [2, 'Wrong code.'],
    [3, 'Wrong code. Think of the calendar.'],
  ])('after failure %i the message reads %j and the entry is cleared', (count, message) => {
    for (let i = 0; i < count; i++) for (const key of '1111') runtime.key(key);
    expect(status()).toBe(message);
    expect(dots()).toBe('○○○○');
  });
});

describe('a press beside a lock', () => {
  it.each([
    ['combination', CombinationLock, { title: 't', digits: 3 }],
    ['keypad', KeypadLock, { title: 't', code: '1234' }],
  ] as const)('keeps the %s open; Escape leaves it', (type, lock, params) => {
    const runtime = new FakeRuntime({ puzzles: { p: { type, params } } }, strings);
    view = mountView(runtime, lock, { id: 'p' });
    const backdrop = view.root.querySelector('.pnc-backdrop')!;
    backdrop.dispatchEvent(new PointerEvent('pointerdown', { bubbles: true, button: 0 }));
    expect(runtime.closed).toEqual([]);
    runtime.key('Escape');
    expect(runtime.closed).toEqual(['p']);
  });
});
