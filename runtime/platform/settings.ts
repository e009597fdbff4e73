// Loading, saving and applying the player's settings, and reading the other persisted values at
// start-up.

import type { LocaleChoice } from '$core';
import { BASE_LOCALE, KEYS } from './constants';
import { parseJson, readReviewRecord, readSettingsRecord, textList } from './records';
import type { LocaleCore, PlatformAdapter, SettingsRecord, SettingsRuntime } from './types';

// ─── Language choice ─────────────────────────────────────────────────────────────────────────────

export type { LocaleChoice } from '$core';

/** The address language, else the stored one when available, else the system's, else "en-US". */
export function chooseLocale(
  core: LocaleCore,
  available: readonly string[],
  stored: string,
  platform: PlatformAdapter,
): LocaleChoice {
  const handed = platform.takeLocale?.() ?? '';
  const args = { available, stored, handed: typeof handed === 'string' ? handed : '', preferred: platform.locales() };
  try {
    const choice = JSON.parse(core.chooseLocale(JSON.stringify(args))) as Partial<LocaleChoice>;
    return { code: choice.code || BASE_LOCALE, writeSettings: choice.writeSettings === true };
  } catch {
    return { code: BASE_LOCALE, writeSettings: false };
  }
}

// ─── Start-up ────────────────────────────────────────────────────────────────────────────────────

async function readKey(runtime: SettingsRuntime, name: string): Promise<string | undefined> {
  return runtime.options.platform.storage.read(runtime.storageKey(name));
}

/** Reads the settings and the other persisted values into the runtime; runs once at start-up. */
export async function loadSettings(runtime: SettingsRuntime, available: readonly string[]): Promise<void> {
  const platform = runtime.options.platform;
  const stored = readSettingsRecord(await readKey(runtime, KEYS.settings));
  const choice = chooseLocale(runtime.core, available, stored.locale, platform);
  runtime.locale = choice.code;
  runtime.voiceVolume = stored.voiceVolume;
  runtime.effectsVolume = stored.effectsVolume;
  runtime.theme = stored.theme;
  runtime.transitions = stored.transitions;
  runtime.textSize = stored.textSize;
  runtime.contrast = stored.contrast;
  runtime.hasSave = (await runtime.readSave()) !== undefined;
  runtime.voiced = textList(parseJson(await readKey(runtime, KEYS.voiced)));
  runtime.channel = await platform.channel();
  runtime.review = readReviewRecord(await readKey(runtime, KEYS.review));
  runtime.tips = textList(parseJson(await readKey(runtime, KEYS.tips)));
  if (choice.writeSettings) await saveSettings(runtime);
}

// ─── Saving and applying ─────────────────────────────────────────────────────────────────────────

/** The record as written: exactly these fields, never `muted`. */
export function settingsRecord(runtime: Pick<SettingsRuntime, keyof SettingsRecord>): SettingsRecord {
  return {
    locale: runtime.locale,
    theme: runtime.theme,
    voiceVolume: runtime.voiceVolume,
    effectsVolume: runtime.effectsVolume,
    transitions: runtime.transitions,
    textSize: runtime.textSize,
    contrast: runtime.contrast,
  };
}

export async function saveSettings(runtime: SettingsRuntime): Promise<void> {
  const text = JSON.stringify(settingsRecord(runtime));
  await runtime.options.platform.storage.write(runtime.storageKey(KEYS.settings), text);
}

/** Sets all values at once (the settings dialog's Save); the settings watcher persists them. */
export function applySettings(runtime: SettingsRuntime, record: SettingsRecord): void {
  runtime.locale = record.locale;
  runtime.theme = record.theme;
  runtime.voiceVolume = record.voiceVolume;
  runtime.effectsVolume = record.effectsVolume;
  runtime.transitions = record.transitions;
  runtime.textSize = record.textSize;
  runtime.contrast = record.contrast;
}
