// The settings and appearance watchers, started once at boot. Each gives its own stop function.

import { untrack } from 'svelte';
import { CONTRAST_CLASS, LIGHT_THEME_CLASS } from './constants';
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

/** Shows the reading aids: the root's font size (every rem follows it) and the contrast class. */
export function showReading(runtime: Pick<SettingsRuntime, 'textSize' | 'contrast'>, doc: Document = document): void {
  const root = doc.documentElement;
  root.style.fontSize = runtime.textSize === 100 ? '' : `${runtime.textSize}%`;
  root.classList.toggle(CONTRAST_CLASS, runtime.contrast);
}

/** Applies the runtime's appearance and reading aids now and after every change. */
export function watchAppearance(runtime: SettingsRuntime, doc: Document = document): () => void {
  return $effect.root(() => {
    $effect(() => {
      const mode = runtime.appearance;
      untrack(() => void showAppearance(mode, runtime.options.platform, doc));
    });
    $effect(() => showReading({ textSize: runtime.textSize, contrast: runtime.contrast }, doc));
  });
}
