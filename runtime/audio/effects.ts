// The effects player: short interface sounds on one audio context. The context is created, and
// every sound decoded, at the first user gesture, because the web view allows sound only then.

import type { EffectsPlayer, SoundSources } from './types';

export interface EffectsEnvironment {
  createContext(): AudioContext;
  navigator: object;
  fetch(url: string): Promise<Response>;
}

const defaultEnvironment = (): EffectsEnvironment => ({
  createContext: () => new AudioContext(),
  navigator,
  fetch: (url) => fetch(url),
});

// ─── Decoding ────────────────────────────────────────────────────────────────────────────────────

/** The bytes of a base64 data address, read in memory (no fetch, so no content-policy question). */
export function dataUrlBytes(url: string): ArrayBuffer | undefined {
  const match = /^data:[^,]*;base64,(.*)$/s.exec(url);
  if (!match) return undefined;
  const binary = atob(match[1] ?? '');
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i += 1) bytes[i] = binary.charCodeAt(i);
  return bytes.buffer;
}

async function sourceBytes(url: string, env: EffectsEnvironment): Promise<ArrayBuffer> {
  return dataUrlBytes(url) ?? (await (await env.fetch(url)).arrayBuffer());
}

/** Decodes one sound; a sound that cannot be decoded stays silent. */
async function decode(context: AudioContext, url: string, env: EffectsEnvironment): Promise<AudioBuffer | undefined> {
  try {
    return await context.decodeAudioData(await sourceBytes(url, env));
  } catch {
    return undefined;
  }
}

// ─── The player ──────────────────────────────────────────────────────────────────────────────────

function startFirstTime(sources: SoundSources, env: EffectsEnvironment) {
  const session = (env.navigator as { audioSession?: { type: string } }).audioSession;
  if (session) session.type = 'ambient'; // mix with the player's music instead of stopping it
  const context = env.createContext();
  const buffers = new Map<string, Promise<AudioBuffer | undefined>>();
  for (const [name, url] of Object.entries(sources)) buffers.set(name, decode(context, url, env));
  return { context, buffers };
}

export function createEffectsPlayer(sources: SoundSources, env: EffectsEnvironment = defaultEnvironment()): EffectsPlayer {
  let context: AudioContext | undefined;
  let buffers = new Map<string, Promise<AudioBuffer | undefined>>();
  return {
    unlock() {
      try {
        if (!context) ({ context, buffers } = startFirstTime(sources, env));
        if (context.state !== 'running') void context.resume().catch(() => undefined);
      } catch {
        // no audio in this web view
      }
    },
    async play(name, volume) {
      const pending = buffers.get(name);
      const target = context;
      if (!pending) return;
      const buffer = await pending;
      if (!target || !buffer) return;
      try {
        const source = target.createBufferSource();
        const gain = target.createGain();
        source.buffer = buffer;
        gain.gain.value = volume;
        source.connect(gain).connect(target.destination);
        source.start();
      } catch {
        // a refused start is not the player's problem
      }
    },
    context: () => context,
  };
}

/** The built-in sounds with the option's entries merged over them; an empty source removes one. */
export function soundTable(
  builtIn: Readonly<Record<string, string | undefined>>,
  extra: Readonly<Record<string, string | undefined>> = {},
): SoundSources {
  const table: SoundSources = {};
  for (const [name, url] of Object.entries({ ...builtIn, ...extra })) if (url) table[name] = url;
  return table;
}
