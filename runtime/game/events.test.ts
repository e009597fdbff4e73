import { describe, expect, it } from 'vitest';
import type { GameEvent } from '$core';
import { applyEvent } from './events';
import { harness, settle, type Harness } from './testing/kit';

async function playing(): Promise<Harness> {
  const h = harness('small', { voices: { 'en-US': { 'story.first_journal': '/voice/first.mp3', 'hint.5': '/voice/hint5.mp3' } } });
  await h.runtime.newGame();
  return h;
}

describe('event to effect', () => {
  type Case = [string, GameEvent[], (h: Harness) => void];
  const cases: Case[] = [
    [
      'say appends a narration line',
      [{ type: 'say', key: 'scene.hall.name' }],
      ({ runtime }) => expect(runtime.log.map((line) => [line.kind, line.key])).toEqual([['say', 'scene.hall.name']]),
    ],
    [
      'journal shows its toast, plays its sound and its voice',
      [{ type: 'journal', key: 'story.first_journal' }],
      ({ runtime, sound, voice }) => {
        expect(runtime.toasts.map((toast) => toast.key)).toEqual(['ui.toast.journal']);
        expect(sound.played).toEqual(['journal']);
        expect(voice.played).toEqual(['/voice/first.mp3']);
      },
    ],
    [
      'give of a new item shows its name and selects it',
      [{ type: 'give', item: 'torch', added: true }],
      ({ runtime }) => {
        expect(runtime.toasts.map((toast) => [toast.key, toast.item])).toEqual([['ui.toast.added', 'item.torch.name']]);
        expect(runtime.selected).toBe('torch');
      },
    ],
    [
      'give of an item already held shows nothing and keeps the selection',
      [{ type: 'give', item: 'torch', added: false }],
      ({ runtime }) => {
        expect(runtime.toasts).toEqual([]);
        expect(runtime.selected).toBe('');
      },
    ],
    [
      'doc pushes a document dialog',
      [{ type: 'doc', title: 't', pages: ['doc:letter'], caption: 'c' }],
      ({ runtime }) => expect(runtime.modals).toEqual([{ type: 'doc', title: 't', pages: ['doc:letter'], caption: 'c' }]),
    ],
    [
      'a puzzle already open does not stack a second view',
      [{ type: 'puzzle', id: 'cabinet_lock' }, { type: 'puzzle', id: 'cabinet_lock' }, { type: 'puzzle', id: 'safe_keypad' }],
      ({ runtime }) =>
        expect(runtime.modals).toEqual([{ type: 'puzzle', id: 'cabinet_lock' }, { type: 'puzzle', id: 'safe_keypad' }]),
    ],
    [
      'equal outcomes in a row are distinct notices',
      [{ type: 'outcome', id: 'cabinet_lock', outcome: 'failed' }],
      ({ runtime }) => {
        const first = runtime.outcome;
        applyEvent(runtime, { type: 'outcome', id: 'cabinet_lock', outcome: 'failed' });
        expect(runtime.outcome).toMatchObject({ id: 'cabinet_lock', outcome: 'failed' });
        expect(runtime.outcome?.serial).toBeGreaterThan(first?.serial ?? Infinity);
      },
    ],
    ['end only marks the ending as pending', [{ type: 'end', id: 'solved' }], ({ runtime }) => {
      expect(runtime.pendingEnd).toBe('solved');
      expect(runtime.screen).toBe('play');
    }],
    ['scene plays the move sound', [{ type: 'scene', id: 'study' }], ({ sound }) => expect(sound.played).toEqual(['move'])],
    [
      'hint runs the hint routine',
      [{ type: 'hint' }],
      ({ runtime, sound }) => {
        expect(runtime.log.map((line) => [line.kind, line.key])).toEqual([['hint', 'hint.5']]);
        expect(sound.played).toEqual(['hint']);
        expect(runtime.sparkle).toMatchObject({ scene: 'hall', kind: 'exit', id: 'right' });
      },
    ],
  ];

  it.each(cases)('%s', async (_name, events, check) => {
    const h = await playing();
    h.sound.played.length = 0;
    h.voice.played.length = 0;
    for (const event of events) applyEvent(h.runtime, event);
    check(h);
  });

  it.each([
    ['the held item', { held: 'torch', selected: '' }, { held: '', selected: '', combining: false }],
    ['the selected item', { held: '', selected: 'torch' }, { held: '', selected: '', combining: false }],
    ['another item', { held: 'letter', selected: 'letter' }, { held: 'letter', selected: 'letter', combining: true }],
  ])('remove of %s', async (_name, before, after) => {
    const { runtime } = await playing();
    Object.assign(runtime, before, { combining: before.held !== '' });
    applyEvent(runtime, { type: 'remove', item: 'torch' });
    expect({ held: runtime.held, selected: runtime.selected, combining: runtime.combining }).toEqual(after);
  });

  it('combining the held item away empties the hand and ends combine mode', async () => {
    const { runtime } = await playing();
    runtime.dispatch({ type: 'click', hotspot: 'coat' });
    runtime.dispatch({ type: 'goto', scene: 'study' });
    runtime.dispatch({ type: 'click', hotspot: 'drawer' });
    runtime.selectItem('battery');
    runtime.toggleCombine();
    expect(runtime.combining).toBe(true);
    runtime.selectItem('torch');
    expect(runtime.state.inventory).toEqual(['torch']);
    expect({ held: runtime.held, combining: runtime.combining }).toEqual({ held: '', combining: false });
  });

  it('saves after every command, a refused one too', async () => {
    const { runtime, platform } = await playing();
    platform.stored.clear();
    expect(runtime.dispatch({ type: 'combine', a: 'torch', b: 'letter' })).toBe(false);
    const record = JSON.parse(platform.stored.get('ashford.save') ?? 'null') as { version: number; state: { ticks: number } };
    expect(record).toMatchObject({ version: 2, state: { ticks: runtime.state.ticks } });
    await settle();
    expect(runtime.hasSave).toBe(true);
  });
});
