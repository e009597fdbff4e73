// Starting the game: the runtime, its persisted values and watchers, and the UI on "#app".

import { mount, type Component } from 'svelte';
import { createRuntime } from '../game/runtime.svelte';
import type { GameRuntime, RuntimeOptions } from '../game/types';
import { BASE_LOCALE } from '../platform/constants';
import { loadSettings } from '../platform/settings';
import { watchAppearance, watchSettings } from '../platform/watchers.svelte';
import { watchReview } from '../review/watcher.svelte';
import Root from './Root.svelte';

/** The UI application, ready to mount. */
export interface GameApp {
  readonly runtime: GameRuntime;
  /** Mounts the root view in place of the boot spinner inside the target; gives the mounted app. */
  mount(target: Element): Record<string, unknown>;
  /** Stops the settings, appearance and review watchers. */
  stop(): void;
}

/** "en-US" and every code of the `locales` option, sorted by code. */
export function availableLocales(options: Pick<RuntimeOptions, 'locales'>): string[] {
  return [BASE_LOCALE, ...Object.keys(options.locales ?? {}).filter((code) => code !== BASE_LOCALE)].sort();
}

export async function bootGame(options: RuntimeOptions, view: Component): Promise<GameApp> {
  const runtime = createRuntime(options);
  await loadSettings(runtime, availableLocales(options));
  if (runtime.locale === '') runtime.locale = BASE_LOCALE;
  const stops = [watchSettings(runtime), watchAppearance(runtime), watchReview(runtime)];
  runtime.screen = 'title';
  return {
    runtime,
    mount(target) {
      // the boot element goes with the first drawing of the title screen
      target.replaceChildren();
      return mount(Root, { target, props: { runtime, view } });
    },
    stop: () => stops.forEach((stop) => stop()),
  };
}
