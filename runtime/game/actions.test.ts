import { describe, expect, it } from 'vitest';
import { harness, type Harness } from './testing/kit';

// A game standing in the hall with the torch in the inventory.
async function withTorch(): Promise<Harness> {
  const h = harness();
  await h.runtime.newGame();
  h.runtime.dispatch({ type: 'click', hotspot: 'coat' });
  h.sound.played.length = 0;
  return h;
}

describe('clicking a hotspot with an item in hand', () => {
  it.each([
    ['a door walks through and keeps the item', 'garden_door', 'garden', 'torch'],
    ['a close-up opens and keeps the item', 'closet_door', 'closet', 'torch'],
    ['an ordinary hotspot uses the item and empties the hand, even without effect', 'cabinet', 'hall', ''],
  ])('%s', async (_name, hotspot, scene, held) => {
    const { runtime, sound } = await withTorch();
    runtime.selectItem('torch');
    const lines = runtime.log.length;
    runtime.clickHotspot(hotspot);
    expect(runtime.state.scene).toBe(scene);
    expect(runtime.held).toBe(held);
    expect(sound.played[0]).toBe('select');
    if (held === '') expect(runtime.log.length).toBeGreaterThan(lines); // the generic "that does nothing" line
  });

  it('a use that works empties the hand too', async () => {
    const { runtime } = await withTorch();
    runtime.state = { ...runtime.state, scene: 'closet', flags: [...runtime.state.flags, 'torch_charged'] };
    runtime.selectItem('torch');
    runtime.clickHotspot('shelf');
    expect(runtime.state.inventory).toContain('glove');
    expect(runtime.held).toBe('');
  });
});

describe('exits', () => {
  it('take the player through with only the move sound, the item staying in hand', async () => {
    const { runtime, sound } = await withTorch();
    runtime.selectItem('torch');
    runtime.takeExit('right');
    expect(runtime.state.scene).toBe('study');
    expect(sound.played).toEqual(['move']);
    expect(runtime.held).toBe('torch');
  });
});

describe('ignored player input', () => {
  it.each([
    ['a hotspot while a dialog is open', (h: Harness) => h.runtime.clickHotspot('coat')],
    ['an exit while a dialog is open', (h: Harness) => h.runtime.takeExit('right')],
    ['an inventory pick while a dialog is open', (h: Harness) => h.runtime.selectItem('torch')],
  ])('%s', async (_name, act) => {
    const h = await withTorch();
    h.runtime.pushModal({ type: 'pause' });
    const before = h.runtime.state;
    act(h);
    expect(h.runtime.state).toBe(before);
    expect(h.runtime.held).toBe('');
    expect(h.sound.played).toEqual([]);
  });

  it('a hotspot the current scene lacks plays nothing and runs nothing', async () => {
    const { runtime, sound } = await withTorch();
    const before = runtime.state;
    runtime.clickHotspot('desk');
    expect(runtime.state).toBe(before);
    expect(sound.played).toEqual([]);
  });
});

describe('inventory picks', () => {
  type Pick = { held: string; combining: boolean };
  it.each<[string, Pick, string, Pick]>([
    ['picking an item takes it in hand', { held: '', combining: false }, 'torch', { held: 'torch', combining: false }],
    ['picking the held item puts it back', { held: 'torch', combining: false }, 'torch', { held: '', combining: false }],
    ['picking the held item in combine mode puts it back without a command', { held: 'torch', combining: true }, 'torch', { held: '', combining: false }],
    ['picking another item switches the hand', { held: 'torch', combining: false }, 'letter', { held: 'letter', combining: false }],
  ])('%s', async (_name, before, item, after) => {
    const { runtime } = await withTorch();
    Object.assign(runtime, before);
    const ticks = runtime.state.ticks;
    runtime.selectItem(item);
    expect({ held: runtime.held, combining: runtime.combining }).toEqual(after);
    expect(runtime.state.ticks).toBe(ticks);
    if (after.held !== '') expect(runtime.selected).toBe(after.held);
  });

  it.each([
    ['with an item in hand combine mode switches on', 'torch', false, true],
    ['a second toggle switches it off', 'torch', true, false],
    ['with an empty hand it stays off', '', false, false],
  ])('%s', (_name, held, combining, expected) => {
    const { runtime } = harness();
    Object.assign(runtime, { held, combining });
    runtime.toggleCombine();
    expect(runtime.combining).toBe(expected);
  });
});

describe('examining an item', () => {
  it('opens an item without pages as its picture', async () => {
    const { runtime } = await withTorch();
    runtime.examineItem('torch');
    expect(runtime.modals).toEqual([
      { type: 'doc', title: 'item.torch.name', pages: [], caption: 'item.torch.desc', image: 'items/torch.webp' },
    ]);
  });

  it('ignores an item that is not in the inventory', async () => {
    const { runtime } = await withTorch();
    runtime.examineItem('ledger');
    expect(runtime.modals).toEqual([]);
  });
});

describe('puzzle binding', () => {
  it('fails for a puzzle the case lacks', () => {
    const { runtime } = harness();
    expect(() => runtime.bindPuzzle('vault')).toThrow('unknown puzzle vault');
  });

  it('sends inputs, follows the puzzle state, reports its outcomes and closes its dialog', async () => {
    const { runtime } = await withTorch();
    const outcomes: string[] = [];
    runtime.dispatch({ type: 'click', hotspot: 'cabinet' });
    const binding = runtime.bindPuzzle<{ digits: number }>('cabinet_lock', (outcome) => outcomes.push(outcome));
    expect(binding.params.digits).toBe(3);
    binding.send('111');
    binding.send('111');
    binding.send('417');
    expect(outcomes).toEqual(['failed', 'failed', 'solved']);
    expect(binding.state).toEqual(runtime.state.puzzles['cabinet_lock']);
    expect(runtime.state.inventory).toContain('brooch');
    binding.close();
    expect(runtime.modals).toEqual([]);
    binding.release();
    runtime.outcome = { id: 'cabinet_lock', outcome: 'solved', serial: runtime.nextSerial() };
    expect(outcomes).toHaveLength(3);
  });

  it('dispatching a click twice opens the puzzle view once', async () => {
    const { runtime } = await withTorch();
    runtime.dispatch({ type: 'click', hotspot: 'cabinet' });
    runtime.dispatch({ type: 'click', hotspot: 'cabinet' });
    expect(runtime.modals).toEqual([{ type: 'puzzle', id: 'cabinet_lock' }]);
  });
});
