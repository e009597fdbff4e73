// An observable stand-in for the runtime's settings fields, for the watcher tests.

import type { Appearance, LocaleCore, PlatformAdapter, ReviewRecord, SettingsRuntime, TextSize, ThemeName, TransitionMode } from '../types';

export class SettingsFixture implements SettingsRuntime {
  locale = $state('en-US');
  voiceVolume = $state(1);
  effectsVolume = $state(0.5);
  theme = $state<ThemeName>('dark');
  transitions = $state<TransitionMode>('films');
  textSize = $state<TextSize>(100);
  contrast = $state(false);
  themes = $state(true);
  readonly appearance: Appearance = $derived(this.themes ? this.theme : 'dark');
  hasSave = false;
  voiced: string[] = [];
  channel = 'web';
  review: ReviewRecord = { docs: [], asked: false, ended: false };
  tips: string[] = [];
  voiceStops = 0;
  readonly voice = { stop: () => void (this.voiceStops += 1) };
  readonly core: LocaleCore = { chooseLocale: () => '{"code":"en-US","writeSettings":false}' };

  constructor(readonly options: { platform: PlatformAdapter; themes?: boolean }) {}

  storageKey(name: string): string {
    return `quorril.${name}`;
  }

  async readSave(): Promise<unknown> {
    return undefined;
  }
}
