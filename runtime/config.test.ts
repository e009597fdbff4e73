import { describe, expect, it } from 'vitest';
import { loadSnapshot } from './automation/snapshot';
import { shippedOptions, VERSION } from './config';
import { Runtime } from './game/runtime.svelte';
import { core, fakePlatform, fakePlayers } from './game/testing/kit';

describe('the shipped configuration', () => {
  // the core's own media table: the build's table is tested with the media themselves
  const options = shippedOptions(core, fakePlatform(), {});
  const runtime = new Runtime(options, { ...fakePlayers(), reviewAtEnd: () => undefined });

  it('plays the case "quorril" in three languages with themes and tips on', () => {
    expect(runtime.game.id).toBe('quorril');
    expect(runtime.locales.map((entry) => entry.code)).toEqual(['de-DE', 'en-US', 'ru-RU']);
    expect({ version: options.version, themes: options.themes, tips: options.tips, dev: options.dev }).toEqual({
      version: VERSION,
      themes: true,
      tips: true,
      dev: undefined,
    });
  });

  it('names a type for every puzzle of the case', () => {
    const types = new Set(Object.values(runtime.game.puzzles).map((puzzle) => puzzle.type));
    expect([...types].filter((type) => !(type in options.puzzles))).toEqual([]);
  });

  it('fails loudly when the media table lacks a file the case names', () => {
    expect(() => shippedOptions(core, fakePlatform(), { 'scenes/none.webp': '/assets/none.webp' })).toThrow(
      /^missing asset /,
    );
  });

  it('carries a walkthrough that the runtime replays to the end of the case', async () => {
    await loadSnapshot(runtime, { steps: options.walkthrough ?? [] });
    expect(runtime.state.ended).not.toBe('');
  });
});
