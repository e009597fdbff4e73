// Sound: the effects player, the voice player and the runtime's two play operations.

export * from './types';
export { createEffectsPlayer, soundTable } from './effects';
export { createVoicePlayer, VOICE_START_DELAY_MS } from './voice';
export { silentClipUrl, silentWavBytes } from './silence';
export { playEffect, playVoice, voiceUrl } from './play';

import { createEffectsPlayer, soundTable } from './effects';
import { createVoicePlayer } from './voice';
import type { EffectsPlayer, VoicePlayer } from './types';

/** The runtime's two players over the `sounds` option; `playable` as the platform's. */
export function createPlayers(
  sounds: Readonly<Record<string, string | undefined>> | undefined,
  onSpeaking: (speaking: boolean) => void,
  playable?: (url: string) => string | Promise<string>,
): { sound: EffectsPlayer; voice: VoicePlayer } {
  const sound = createEffectsPlayer(soundTable(sounds ?? {}));
  const voice = createVoicePlayer({ createAudio: () => new Audio(), effects: sound, onSpeaking, playable });
  return { sound, voice };
}
