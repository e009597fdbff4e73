// The runtime's two sound operations: effects at the effects volume, voice lines at the voice
// volume, each only when its volume is above 0.

import type { AudioRuntime } from './types';

export function playEffect(runtime: AudioRuntime, name: string): void {
  if (runtime.effectsVolume > 0) void runtime.sound.play(name, runtime.effectsVolume);
}

/** The voice line of the key in the current language, when one exists. */
export function voiceUrl(runtime: Pick<AudioRuntime, 'options' | 'locale'>, key: string): string {
  return runtime.options.voices?.[runtime.locale]?.[key] ?? '';
}

export function playVoice(runtime: AudioRuntime, key: string): void {
  const url = voiceUrl(runtime, key);
  if (url !== '' && runtime.voiceVolume > 0) runtime.voice.play(url, runtime.voiceVolume);
}
