// Test kit for the runtime: the real core loaded in Node, a platform whose storage is a map, and
// players that only record what they were asked to play.

import { readFileSync } from 'node:fs';
import { vi } from 'vitest';
import type { Game, VelmoraCore } from '$core';
import { loadCore } from '../../../core/tests/support/load-core.mjs';
import type { EffectsPlayer, VoicePlayer } from '../../audio/types';
import type { PlatformAdapter } from '../../platform/types';
import { Runtime, type RuntimeParts } from '../runtime.svelte';
import type { RuntimeOptions } from '../types';

export const core = (await loadCore()) as VelmoraCore;

const fixtureDir = new URL('../../../engine/tests/fixtures/', import.meta.url);
/** The engine's small test case, authored (texts inline). */
export const smallCase = JSON.parse(readFileSync(new URL('small_case.json', fixtureDir), 'utf8')) as Record<string, unknown>;
export const smallWalkthrough = JSON.parse(readFileSync(new URL('small_walkthrough.json', fixtureDir), 'utf8')) as unknown[];

export interface FakePlatform extends PlatformAdapter {
  stored: Map<string, string>;
  backHandlers: (() => void)[];
  toggleFullscreen: ReturnType<typeof vi.fn> & PlatformAdapter['toggleFullscreen'];
}

export function fakePlatform(stored: Record<string, string> = {}, takeLocale?: () => string): FakePlatform {
  const map = new Map(Object.entries(stored));
  const backHandlers: (() => void)[] = [];
  const platform: FakePlatform = {
    kind: 'web',
    stored: map,
    backHandlers,
    storage: {
      read: async (key) => map.get(key),
      write: async (key, text) => void map.set(key, text),
      remove: async (key) => void map.delete(key),
    },
    canFullscreen: true,
    toggleFullscreen: vi.fn(async () => undefined),
    canQuit: true,
    quit: async () => undefined,
    exit: async () => undefined,
    locales: () => ['en-US'],
    channel: async () => 'web',
    openUrl: async () => undefined,
    requestReview: async () => undefined,
    appearance: async () => undefined,
    onBack: async (handler) => void backHandlers.push(handler),
    playableUrl: (url) => url,
  };
  if (takeLocale) platform.takeLocale = takeLocale;
  return platform;
}

export interface FakePlayers {
  sound: EffectsPlayer & { played: string[] };
  voice: VoicePlayer & { played: string[]; stops: number };
}

export function fakePlayers(): FakePlayers {
  const sound = {
    played: [] as string[],
    unlock: vi.fn(),
    play: async (name: string) => void sound.played.push(name),
    context: () => undefined,
  };
  const voice = {
    played: [] as string[],
    stops: 0,
    unlock: vi.fn(),
    play: (url: string) => void voice.played.push(url),
    stop: () => void voice.stops++,
  };
  return { sound, voice };
}

export interface Harness extends FakePlayers {
  runtime: Runtime;
  platform: FakePlatform;
}

type CaseChoice = 'small' | 'shipped' | Record<string, unknown>;

function session(choice: CaseChoice): Game {
  if (choice === 'shipped') return core.Game.shipped();
  return core.Game.authored(JSON.stringify(choice === 'small' ? smallCase : choice));
}

/** A runtime over the real core, with the fake platform and players. */
export function harness(
  choice: CaseChoice = 'small',
  options: Partial<RuntimeOptions> = {},
  parts: RuntimeParts = {},
): Harness {
  const players = fakePlayers();
  const platform = (options.platform as FakePlatform | undefined) ?? fakePlatform();
  const runtime = new Runtime(
    { core, source: session(choice), platform, ...options },
    { ...players, reviewAtEnd: () => undefined, ...parts },
  );
  return { runtime, platform, ...players };
}

/** The small case with a change to one scene's hotspots (a fixture for one fault). */
export function smallCaseWith(scene: string, hotspots: unknown[]): Record<string, unknown> {
  const copy = structuredClone(smallCase) as { scenes: Record<string, { hotspots: unknown[] }> };
  const target = copy.scenes[scene];
  if (target) target.hotspots = [...target.hotspots, ...hotspots];
  return copy;
}

/** Lets the fake storage's promise chains settle. */
export async function settle(): Promise<void> {
  for (let i = 0; i < 10; i++) await Promise.resolve();
}
