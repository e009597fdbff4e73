// Lena's phone: the PIN lock, the home screen and the dialler.
import '../../../ui/testing/dom';
import { afterEach, describe, expect, it } from 'vitest';
import { click, FakeRuntime, mountView, type Mounted } from '../../../ui/puzzles/testing/fakeRuntime.svelte';
import PhoneView from './PhoneView.svelte';

let view: Mounted | undefined;
afterEach(() => {
  view?.destroy();
  view = undefined;
});

const strings = { 'ui.phone.wrong': 'Wrong passcode', 'p.hint': 'Oma’s birthday.', 'p.unknown': 'No such number.' };

function open(state: { unlocked: boolean; fails: number }, answer?: FakeRuntime['answer']) {
  const runtime = new FakeRuntime(
    { puzzles: { phone: { type: 'quorril.phone', params: { hint: 'p.hint', hintAfter: 3, contacts: 'p.contacts', unknown: 'p.unknown' } } } },
    strings,
  );
  runtime.state = { ...runtime.state, puzzles: { phone: state } };
  if (answer) runtime.answer = answer;
  view = mountView(runtime, PhoneView, { id: 'phone' });
  return runtime;
}
const phone = () => view!.root.querySelector('.phone') as HTMLElement;
const typeKeys = (runtime: FakeRuntime, digits: string) => {
  for (const key of digits) runtime.key(key);
};

describe('PhoneView', () => {
  it.each([
    ['locked', false, 'lock'],
    ['unlocked', true, 'home'],
  ])('opens %s on the %s screen', (_name, unlocked, screen) => {
    open({ unlocked, fails: 0 });
    expect(phone().dataset.phone).toBe(screen);
    expect(phone().classList.contains(`screen-${screen}`)).toBe(true);
  });

  it('sends the PIN on the fourth digit and refuses a fifth', () => {
    const runtime = open({ unlocked: false, fails: 0 });
    typeKeys(runtime, '12345');
    expect(runtime.sent).toEqual([{ pin: '1234' }]);
    expect(view!.root.querySelector('[data-pin-dots]')?.textContent).toBe('● ● ● ●');
  });

  it('adds the hint to the failure from the third wrong PIN on', () => {
    let fails = 0;
    const runtime = open({ unlocked: false, fails: 0 }, () => ({ outcome: 'failed', state: { unlocked: false, fails: ++fails } }));
    const status = () => view!.root.querySelector('[role="status"]')?.textContent;
    typeKeys(runtime, '1111');
    expect(status()).toBe('Wrong passcode');
    expect(view!.root.querySelector('[data-pin-dots]')?.textContent).toBe('○ ○ ○ ○');
    typeKeys(runtime, '22223333');
    expect(status()).toBe('Wrong passcode\n\nOma’s birthday.');
  });

  it('unlocks to the home screen and opens the dialler', () => {
    const runtime = open({ unlocked: false, fails: 0 }, () => ({ outcome: 'solved', state: { unlocked: true, fails: 0 } }));
    typeKeys(runtime, '5738');
    expect(phone().dataset.phone).toBe('home');
    expect(runtime.key('5')).toBe(false);
    click(view!.root.querySelector('[data-action="open-dialer"]'));
    expect(phone().dataset.phone).toBe('dial');
  });

  it('groups the number by four, stops at 16 digits and calls only with an entry', () => {
    const runtime = open({ unlocked: true, fails: 0 }, (_id, input) => ({ outcome: (input as { call: string }).call === '110' ? 'call:110' : 'unknown' }));
    click(view!.root.querySelector('[data-action="open-dialer"]'));
    runtime.key('Enter');
    expect(runtime.sent).toEqual([]);
    typeKeys(runtime, '015903726481');
    expect(view!.root.querySelector('[data-number]')?.textContent).toBe('0159 0372 6481');
    typeKeys(runtime, '12345');
    expect(view!.root.querySelector('[data-number]')?.textContent).toBe('0159 0372 6481 1234');
    click(view!.root.querySelector('[data-action="call"]'));
    expect(view!.root.querySelector('[role="status"]')?.textContent).toBe('No such number.');
    for (let i = 0; i < 16; i++) runtime.key('Backspace');
    typeKeys(runtime, '110');
    runtime.key('Enter');
    expect(runtime.closed).toEqual(['phone']);
  });
});
