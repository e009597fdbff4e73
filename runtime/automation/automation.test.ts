import { describe, expect, it, vi } from 'vitest';
import type { WalkthroughStep } from '../game/case';
import { harness, settle, smallWalkthrough } from '../game/testing/kit';
import { installAutomationHook } from './hook';
import { jumpToScene, readKeepState, writeKeepState } from './jump';
import { loadSnapshot, TIP_IDS } from './snapshot';

const walkthrough = smallWalkthrough as WalkthroughStep[];

describe('loadSnapshot', () => {
  it('refuses a walkthrough that does not replay cleanly, with every message, changing nothing', async () => {
    const { runtime } = harness();
    await runtime.newGame();
    runtime.addLogLine('say', 'scene.hall.name');
    const before = { state: runtime.state, log: runtime.log, screen: runtime.screen };
    const steps: WalkthroughStep[] = [
      { op: 'click', scene: 'study', hs: 'safe' },
      { op: 'combine', a: 'torch', b: 'battery' },
    ];
    await expect(loadSnapshot(runtime, { steps })).rejects.toThrow(
      'step 0: hotspot safe not visible in study\nstep 1: combining torch and battery had no effect',
    );
    expect({ state: runtime.state, log: runtime.log, screen: runtime.screen }).toEqual(before);
  });

  it('replays steps, saves the result and shows play with its narration', async () => {
    const { runtime, platform } = harness();
    await loadSnapshot(runtime, { steps: walkthrough.slice(0, 4) });
    expect(runtime.screen).toBe('play');
    expect(runtime.state.inventory).toEqual(expect.arrayContaining(['torch', 'letter']));
    expect(runtime.log.at(-1)?.key).toBe(runtime.state.log.at(-1));
    await settle();
    expect(JSON.parse(platform.stored.get('ashford.save') ?? 'null')).toMatchObject({ state: { scene: runtime.state.scene } });
    expect(runtime.hasSave).toBe(true);
  });

  it('with only a screen resets the presentation, starts a fresh game and clears the save', async () => {
    const { runtime, platform } = harness();
    await runtime.newGame();
    runtime.dispatch({ type: 'click', hotspot: 'coat' });
    runtime.pushModal({ type: 'help' });
    await settle();
    await loadSnapshot(runtime, { screen: 'title' });
    expect(runtime.screen).toBe('title');
    expect(runtime.modals).toEqual([]);
    expect(runtime.state.inventory).toEqual([]);
    expect(platform.stored.has('ashford.save')).toBe(false);
    expect(runtime.hasSave).toBe(false);
  });

  it('puts an item in hand even when it is not in the inventory, and sets up dialogs and tips', async () => {
    const { runtime } = harness();
    await loadSnapshot(runtime, {
      held: 'ledger',
      combining: true,
      modals: [{ type: 'casefile' }, { type: 'help' }],
      commands: [{ type: 'click', hotspot: 'coat' }],
    });
    expect({ held: runtime.held, combining: runtime.combining, selected: runtime.selected }).toEqual({
      held: 'ledger',
      combining: true,
      selected: 'ledger',
    });
    expect(runtime.state.inventory).toEqual(['torch']);
    expect(runtime.modals).toEqual([{ type: 'casefile' }, { type: 'help' }]);
    expect(runtime.tips).toEqual([...TIP_IDS]);
  });

  it.each([
    ['combine mode needs an item in hand', { combining: true }, false, [...TIP_IDS]],
    ['tips may be allowed', { tips: true }, false, []],
  ])('%s', async (_name, snapshot, combining, tips) => {
    const { runtime } = harness();
    await loadSnapshot(runtime, snapshot);
    expect(runtime.combining).toBe(combining);
    expect(runtime.tips).toEqual(tips);
  });

  it('examines an item and switches the language', async () => {
    const { runtime } = harness();
    const state = { ...runtime.state, scene: 'hall', inventory: ['torch'] };
    await loadSnapshot(runtime, { state, examine: 'torch', locale: 'fr-FR' });
    expect(runtime.locale).toBe('fr-FR');
    expect(runtime.modals).toMatchObject([{ type: 'doc', title: 'item.torch.name' }]);
  });
});

describe('the developer jump', () => {
  it('to the start scene with keep off gives a fresh game there with no tips', async () => {
    const { runtime } = harness('small', { walkthrough });
    await runtime.newGame();
    runtime.dispatch({ type: 'click', hotspot: 'coat' });
    await jumpToScene(runtime, 'hall', false);
    expect(runtime.state).toMatchObject({ scene: 'hall', inventory: [] });
    expect(runtime.tips).toEqual([...TIP_IDS]);
    expect(runtime.screen).toBe('play');
  });

  it('with keep on keeps what the player had and adds what the way requires', async () => {
    const { runtime } = harness('small', { walkthrough });
    await runtime.newGame();
    runtime.dispatch({ type: 'click', hotspot: 'coat' });
    await jumpToScene(runtime, 'garden', false);
    const required = runtime.state.inventory;
    await runtime.newGame();
    runtime.state = { ...runtime.state, inventory: ['ledger'], flags: [...runtime.state.flags, 'mine'] };
    await jumpToScene(runtime, 'garden', true);
    expect(runtime.state.scene).toBe('garden');
    expect(runtime.state.inventory).toEqual(['ledger', ...required.filter((item) => item !== 'ledger')]);
    expect(runtime.state.flags).toContain('mine');
  });

  it.each([
    ['"true" is on', 'true', true],
    ['"false" is off', 'false', false],
    ['anything else is off', 'yes', false],
  ])('the stored switch: %s', async (_name, stored, on) => {
    const { runtime, platform } = harness();
    platform.stored.set('ashford.dev.keep-state', stored);
    expect(await readKeepState(runtime)).toBe(on);
    await writeKeepState(runtime, !on);
    expect(platform.stored.get('ashford.dev.keep-state')).toBe(String(!on));
  });
});

describe('the automation hook', () => {
  it('reads the game and shows a snapshot once the page has settled', async () => {
    const { runtime } = harness();
    const scope: { pnc?: ReturnType<typeof installAutomationHook> } = {};
    const rendered = vi.fn(async () => undefined);
    installAutomationHook(runtime, () => ['ui.missing'], scope, rendered);
    await scope.pnc!.show({ screen: 'title' });
    expect(rendered).toHaveBeenCalledOnce();
    expect(scope.pnc!.screen()).toBe('title');
    expect(scope.pnc!.game().id).toBe('ashford');
    expect(scope.pnc!.state()).toBe(runtime.state);
    expect(scope.pnc!.missing()).toEqual(['ui.missing']);
  });

  it('show fails as the snapshot fails', async () => {
    const { runtime } = harness();
    const scope: { pnc?: ReturnType<typeof installAutomationHook> } = {};
    installAutomationHook(runtime, () => [], scope, async () => undefined);
    await expect(scope.pnc!.show({ steps: [{ op: 'click', scene: 'study', hs: 'safe' }] })).rejects.toThrow(
      'step 0: hotspot safe not visible in study',
    );
  });
});
