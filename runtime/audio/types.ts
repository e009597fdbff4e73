// The two sound players of the runtime: short interface effects on an audio context, and one
// media element for voice lines.

/** Sound name to a source address (a "data:audio/mpeg;base64," address or a URL). */
export type SoundSources = Record<string, string>;

export interface EffectsPlayer {
  /** Creates the audio context and decodes every sound the first time; resumes it every time. */
  unlock(): void;
  /** Plays the named sound at the volume (0..1); before the first unlock nothing plays. */
  play(name: string, volume: number): Promise<void>;
  /** The audio context, or `undefined` before the first unlock. */
  context(): AudioContext | undefined;
}

export interface VoicePlayer {
  /** Plays the silent clip once so that later lines may start; retried until it succeeds. */
  unlock(): void;
  /** Stops the current line, then starts this one 1000 ms later at the volume (0..1). */
  play(url: string, volume: number): void;
  /** Cancels a line still waiting out its delay and pauses the current one. */
  stop(): void;
}

/** The part of the runtime that `playEffect` and `playVoice` read. */
export interface AudioRuntime {
  readonly sound: EffectsPlayer;
  readonly voice: VoicePlayer;
  readonly locale: string;
  readonly voiceVolume: number;
  readonly effectsVolume: number;
  readonly options: { voices?: Record<string, Record<string, string>> };
}
