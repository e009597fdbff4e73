// The voice player: one media element reused for every line. Lines start 1000 ms after their
// request, so a burst of requests (a journal entry and a hint from one click) plays only the last.

import { silentClipUrl } from './silence';
import type { EffectsPlayer, VoicePlayer } from './types';

export const VOICE_START_DELAY_MS = 1000;

export interface VoiceEnvironment {
  createAudio(): HTMLAudioElement;
  /** The effects player, whose audio context (once unlocked) carries the voice's gain. */
  effects: Pick<EffectsPlayer, 'context'>;
  /** Called with the new value whenever a line becomes audible or stops. */
  onSpeaking(speaking: boolean): void;
  /** The address the element can play (the platform's `playableUrl`); the line's own when absent. */
  playable?(url: string): string | Promise<string>;
}

const SILENCING_EVENTS = ['pause', 'ended', 'error', 'emptied'] as const;

export function createVoicePlayer(env: VoiceEnvironment): VoicePlayer {
  let element: HTMLAudioElement | undefined;
  let source = '';
  let unlocked = false;
  let pending: ReturnType<typeof setTimeout> | undefined;
  /** Counts requests and stops, so that a late address starts only the newest line. */
  let serial = 0;
  let gain: GainNode | undefined;

  function audio(): HTMLAudioElement {
    if (element) return element;
    const created = env.createAudio();
    created.addEventListener('playing', () => {
      if (source !== silentClipUrl()) env.onSpeaking(true);
    });
    for (const name of SILENCING_EVENTS) created.addEventListener(name, () => env.onSpeaking(false));
    element = created;
    return created;
  }

  /** Through the effects context when there is one (routed once), else the element's own volume. */
  function setVolume(target: HTMLAudioElement, volume: number): void {
    const context = env.effects.context();
    if (!context) {
      target.volume = volume;
      return;
    }
    if (!gain) {
      gain = context.createGain();
      context.createMediaElementSource(target).connect(gain).connect(context.destination);
    }
    if (context.state !== 'running') void context.resume().catch(() => undefined);
    target.volume = 1;
    gain.gain.value = volume;
  }

  function start(url: string, volume: number): void {
    try {
      const target = audio();
      source = url;
      target.src = url;
      setVolume(target, volume);
      void Promise.resolve(target.play()).then(() => (unlocked = true), () => undefined);
    } catch {
      // a line that cannot start is simply not heard
    }
  }

  /** Looks the address up as the line is requested, so that a fetch runs during the delay. */
  function playable(url: string): string | Promise<string> {
    try {
      const found = env.playable?.(url) ?? url;
      return typeof found === 'string' ? found : found.catch(() => url);
    } catch {
      return url;
    }
  }

  function stop(): void {
    serial += 1;
    if (pending !== undefined) clearTimeout(pending);
    pending = undefined;
    try {
      element?.pause();
    } catch {
      // nothing was playing
    }
  }

  return {
    unlock() {
      if (unlocked) return;
      try {
        const target = audio();
        const clip = silentClipUrl();
        source = clip;
        target.src = clip;
        void Promise.resolve(target.play()).then(
          () => {
            unlocked = true;
            if (source === clip) target.pause();
          },
          () => undefined, // refused: the next gesture tries again
        );
      } catch {
        // no media element: the voice stays locked
      }
    },
    play(url, volume) {
      stop();
      const request = serial;
      const address = playable(url);
      pending = setTimeout(() => {
        pending = undefined;
        if (typeof address === 'string') start(address, volume);
        else void address.then((found) => request === serial && start(found, volume));
      }, VOICE_START_DELAY_MS);
    },
    stop,
  };
}
