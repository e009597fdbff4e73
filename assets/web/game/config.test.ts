import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { loadSnapshot } from '$runtime/automation/snapshot';
import { Runtime } from '$runtime/game/runtime.svelte';
import { core, fakePlatform, fakePlayers } from '$runtime/game/testing/kit';
import { shippedOptions } from './config';

describe('the shipped configuration', () => {
  // the core's own media table: the build's table is tested with the media themselves
  const options = shippedOptions(core, fakePlatform(), {});
  const runtime = new Runtime(options, { ...fakePlayers(), reviewAtEnd: () => undefined });

  it('plays the case "quorril" in three languages with themes and tips on', () => {
    expect(runtime.game.id).toBe('quorril');
    expect(runtime.locales.map((entry) => entry.code)).toEqual(['de-DE', 'en-US', 'ru-RU']);
    expect({ themes: options.themes, tips: options.tips, dev: options.dev }).toEqual({ themes: true, tips: true, dev: undefined });
    // the settings and the host show it: a version read from anywhere but package.json is absent
    expect(options.version).toMatch(/^\d+\.\d+\.\d+$/);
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

  // Keys written out in the views, the runtime and the pages (a key put together at run time, as
  // `ui.tip.${id}`, is met by the browser tests, which fail on any text the page misses).
  it('has a text for every key the views, the runtime and the pages name', () => {
    const root = new URL('../../..', import.meta.url).pathname;
    const named = new Set<string>();
    const walk = (dir: string): void => {
      for (const entry of readdirSync(join(root, dir), { withFileTypes: true })) {
        const path = join(dir, entry.name);
        if (entry.isDirectory()) walk(path);
        else if (/\.(svelte|ts)$/.test(entry.name) && !/\.test\.ts$/.test(entry.name))
          for (const [, key] of readFileSync(join(root, path), 'utf8').matchAll(/['"`]((?:ui|generic|game|case|language)\.[a-z0-9_.:]+)['"`]/g))
            if (!/\.(json|js|ts|css|html)$/.test(key!)) named.add(key!); // file names are not keys
      }
    };
    for (const dir of ['ui', 'runtime', 'content/quorril/views', 'assets/web']) walk(dir);
    expect(named.size).toBeGreaterThan(50);
    for (const key of named) runtime.t(key);
    expect(runtime.missing()).toEqual([]);
  });
});
