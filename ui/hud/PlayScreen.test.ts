import '../testing/dom';
import { flushSync } from 'svelte';
import { afterEach, describe, expect, it } from 'vitest';
import { harness } from '$runtime/game/testing/kit';
import { mountView, type Mounted } from '../testing/mount';
import PlayScreen from './PlayScreen.svelte';

let mounted: Mounted | undefined;
afterEach(() => mounted?.unmount());

type Step = string[] | 'bag' | 'pick torch' | 'combine';

// An upright phone: the inventory is a sheet behind the bag button, with a badge for new items.
async function phone(steps: Step[]) {
  // happy-dom's window; the viewport a view mounted alone reads is made at this size
  (window as unknown as { happyDOM: { setViewport(size: { width: number; height: number }): void } }).happyDOM.setViewport({
    width: 400,
    height: 800,
  });
  const { runtime } = harness();
  await runtime.newGame();
  runtime.screen = 'play';
  mounted = mountView(runtime, PlayScreen);
  const q = (selector: string) => mounted!.target.querySelector<HTMLElement>(selector);
  for (const step of steps) {
    if (Array.isArray(step)) runtime.state = { ...runtime.state, inventory: step };
    else if (step === 'bag') q('[data-action="bag"]')!.click();
    else if (step === 'pick torch') q('[data-bag] [data-slot="torch"]')!.click();
    else runtime.toggleCombine();
    flushSync();
  }
  return { bag: q('[data-bag]') !== null, badge: q('[data-action="bag"] [data-badge]') !== null, held: runtime.held };
}

describe('the bag on a phone', () => {
  it.each<{ name: string; steps: Step[]; bag: boolean; badge: boolean; held?: string }>([
    { name: 'a gain shows the badge', steps: [['torch']], bag: false, badge: true },
    { name: 'opening the bag clears it', steps: [['torch'], 'bag'], bag: true, badge: false },
    { name: 'closing it again leaves it clear', steps: [['torch'], 'bag', 'bag'], bag: false, badge: false },
    { name: 'a removal and a gain after the last look show it again', steps: [['torch', 'letter'], 'bag', 'bag', ['torch'], ['torch', 'glove']], bag: false, badge: true },
    { name: 'a removal alone shows nothing', steps: [['torch', 'letter'], 'bag', 'bag', ['torch']], bag: false, badge: false },
    { name: 'picking an item puts it in hand and closes the bag', steps: [['torch'], 'bag', 'pick torch'], bag: false, badge: false, held: 'torch' },
    { name: 'combining opens the bag for the second item', steps: [['torch', 'letter'], 'bag', 'pick torch', 'combine'], bag: true, badge: false, held: 'torch' },
    { name: 'picking the held item again puts it back and closes the bag', steps: [['torch', 'letter'], 'bag', 'pick torch', 'combine', 'pick torch'], bag: false, badge: false },
  ])('$name', async ({ steps, bag, badge, held = '' }) => {
    expect(await phone(steps)).toEqual({ bag, badge, held });
  });
});
