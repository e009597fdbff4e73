import './testing/dom';
import { flushSync } from 'svelte';
import { afterEach, describe, expect, it } from 'vitest';
import { harness } from '$runtime/game/testing/kit';
import type { Modal, Screen } from '$runtime/game/types';
import App from './App.svelte';
import { mountView, type Mounted } from './testing/mount';

let mounted: Mounted | undefined;
afterEach(() => mounted?.unmount());

const SCREEN_HOOKS: Record<Screen, string | null> = {
  loading: null,
  title: '[data-title-screen]',
  intro: '[data-story="intro"]',
  play: '[data-play]',
  ending: '[data-story="epilogue"]',
  outro: '[data-outro]',
};
const ALL_SCREENS = Object.values(SCREEN_HOOKS).filter((hook): hook is string => hook !== null);

async function app(screen: Screen, modals: Modal[]) {
  const h = harness('small');
  await h.runtime.newGame();
  h.runtime.screen = screen;
  mounted = mountView(h.runtime, App);
  for (const modal of modals) h.runtime.pushModal(modal);
  flushSync();
  return { h, root: mounted.target.querySelector<HTMLElement>('.pnc-root')! };
}

describe('root view', () => {
  it.each([
    { screen: 'title', modals: [] },
    { screen: 'title', modals: [{ type: 'settings' }] },
    { screen: 'play', modals: [{ type: 'pause' }, { type: 'help' }] },
    { screen: 'play', modals: [{ type: 'pause' }, { type: 'restart' }] },
    { screen: 'loading', modals: [{ type: 'quit' }] },
    { screen: 'outro', modals: [] },
  ] as { screen: Screen; modals: Modal[] }[])('$screen with $modals.length modal(s): one screen, the modals above in order', async ({ screen, modals }) => {
    const { root } = await app(screen, modals);
    expect(root.dataset.screen).toBe(screen);
    expect(root.getAttribute('lang')).toBe('en-US');
    const drawn = ALL_SCREENS.filter((hook) => root.querySelector(hook));
    expect(drawn).toEqual(SCREEN_HOOKS[screen] ? [SCREEN_HOOKS[screen]] : []);
    const order = [...root.querySelectorAll('[data-modal]')].map((el) => el.getAttribute('data-modal'));
    expect(order).toEqual(modals.map((m) => m.type));
  });

  it('only the topmost modal dims the page; the ones under it are covered, and uncovered again as it closes', async () => {
    const { h, root } = await app('play', [{ type: 'pause' }, { type: 'settings' }]);
    const covered = () =>
      [...root.querySelectorAll('[data-modal]')].map((el) => [el.getAttribute('data-modal'), el.closest('.covered') !== null]);
    expect(covered()).toEqual([
      ['pause', true],
      ['settings', false],
    ]);
    expect(root.querySelector('[data-play]')!.closest('.undimmed')).not.toBeNull();
    h.runtime.popModal();
    flushSync();
    expect(covered()).toEqual([['pause', false]]);
    h.runtime.popModal();
    flushSync();
    expect(root.querySelector('[data-play]')!.closest('.undimmed')).toBeNull();
  });

  it('draws any modal type it does not know as the pause menu', async () => {
    const { root } = await app('play', [{ type: 'mystery' } as unknown as Modal]);
    expect([...root.querySelectorAll('[data-modal]')].map((el) => el.getAttribute('data-modal'))).toEqual(['pause']);
  });

  it('follows the screen and the stack as they change', async () => {
    const { h, root } = await app('title', [{ type: 'settings' }]);
    h.runtime.popModal();
    h.runtime.screen = 'outro';
    flushSync();
    expect(root.dataset.screen).toBe('outro');
    expect(root.querySelector('[data-title-screen]')).toBeNull();
    expect(root.querySelector('[data-outro]')).not.toBeNull();
    expect(root.querySelectorAll('[data-modal]')).toHaveLength(0);
  });

  it('shows the developer button only with the dev option', async () => {
    const { root } = await app('title', []);
    expect(root.querySelector('[data-action="dev-menu"]')).toBeNull();
    mounted?.unmount();
    const h = harness('small', { dev: true });
    h.runtime.screen = 'title';
    mounted = mountView(h.runtime, App);
    const button = mounted.target.querySelector<HTMLElement>('[data-action="dev-menu"]')!;
    button.click();
    flushSync();
    const menu = mounted.target.querySelector('[data-modal="dev"]');
    const scenes = [...(menu?.querySelectorAll('[data-dev-scene]') ?? [])].map((el) => el.getAttribute('data-dev-scene'));
    expect(scenes).toEqual(Object.keys(h.runtime.game.scenes));
    // the developer menu is no entry of the game's modal stack
    expect(h.runtime.modals).toEqual([]);
    mounted.target.querySelector<HTMLElement>('[data-action="dev-close"]')!.click();
    flushSync();
    expect(mounted.target.querySelector('[data-modal="dev"]')).toBeNull();
  });
});
