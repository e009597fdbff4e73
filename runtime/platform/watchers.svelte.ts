// The settings and appearance watchers, started once at boot. Each gives its own stop function.

import { untrack } from 'svelte';
import { LIGHT_THEME_CLASS } from './constants';
import { saveSettings, settingsRecord } from './settings';
import type { Appearance, PlatformAdapter, SettingsRuntime } from './types';

/** Persists the settings after every change of the five values; a voice volume of 0 stops the voice. */
export function watchSettings(runtime: SettingsRuntime): () => void {
  let started = false;
  return $effect.root(() => {
    $effect(() => {
      const record = settingsRecord(runtime);
      // the first run only subscribes: the values were just loaded, not changed
      if (!started) {
        started = true;
        return;
      }
      untrack(() => {
        if (record.voiceVolume === 0) runtime.voice.stop();
        void saveSettings(runtime);
      });
    });
  });
}

/** Shows the appearance: the root's theme class first, so the host gets the new "--pnc-bg". */
export function showAppearance(mode: Appearance, platform: PlatformAdapter, doc: Document = document): Promise<void> {
  doc.documentElement.classList.toggle(LIGHT_THEME_CLASS, mode === 'light');
  return platform.appearance(mode);
}

/** Applies the runtime's appearance now and after every change. */
export function watchAppearance(runtime: SettingsRuntime, doc: Document = document): () => void {
  return $effect.root(() => {
    $effect(() => {
      const mode = runtime.appearance;
      untrack(() => void showAppearance(mode, runtime.options.platform, doc));
    });
  });
}
