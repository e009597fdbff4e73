import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { silentClipUrl, silentWavBytes } from './silence';
import { createVoicePlayer, VOICE_START_DELAY_MS } from './voice';

/** A media element that records what it is asked and lets the test accept or refuse each start. */
class FakeAudio extends EventTarget {
  src = '';
  volume = 1;
  started: string[] = [];
  refuse = false;

  play(): Promise<void> {
    if (this.refuse) return Promise.reject(new DOMException('not allowed', 'NotAllowedError'));
    this.started.push(this.src);
    this.dispatchEvent(new Event('playing'));
    return Promise.resolve();
  }

  pause(): void {
    this.dispatchEvent(new Event('pause'));
  }
}

function player(context?: Partial<AudioContext>, playable?: (url: string) => string | Promise<string>) {
  const audio = new FakeAudio();
  const speaking: boolean[] = [];
  const voice = createVoicePlayer({
    createAudio: () => audio as unknown as HTMLAudioElement,
    effects: { context: () => context as AudioContext | undefined },
    onSpeaking: (flag) => speaking.push(flag),
    playable,
  });
  return { audio, voice, speaking };
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe('voice lines', () => {
  it('a second request within the delay replaces the first, which never starts', () => {
    const { audio, voice } = player();
    voice.play('/voice/en-US/journal.mp3', 1);
    vi.advanceTimersByTime(600);
    voice.play('/voice/en-US/hint.mp3', 0.8);
    vi.advanceTimersByTime(VOICE_START_DELAY_MS - 1);
    expect(audio.started).toEqual([]);
    vi.advanceTimersByTime(1);
    expect(audio.started).toEqual(['/voice/en-US/hint.mp3']);
    expect(audio.volume).toBe(0.8);
  });

  it('stop cancels a line still waiting out its delay', () => {
    const { audio, voice } = player();
    voice.play('/voice/a.mp3', 1);
    voice.stop();
    vi.advanceTimersByTime(5000);
    expect(audio.started).toEqual([]);
  });

  it('speaking follows a real line but never the silent clip', async () => {
    const { voice, speaking, audio } = player();
    voice.unlock();
    await vi.runAllTimersAsync();
    expect(audio.started).toEqual([silentClipUrl()]);
    expect(speaking).not.toContain(true);
    voice.play('/voice/a.mp3', 1);
    vi.advanceTimersByTime(VOICE_START_DELAY_MS);
    expect(speaking.at(-1)).toBe(true);
    audio.dispatchEvent(new Event('ended'));
    expect(speaking.at(-1)).toBe(false);
  });

  it.each(['pause', 'ended', 'error', 'emptied'])('"%s" ends speaking', (name) => {
    const { voice, speaking, audio } = player();
    voice.play('/voice/a.mp3', 1);
    vi.advanceTimersByTime(VOICE_START_DELAY_MS);
    audio.dispatchEvent(new Event(name));
    expect(speaking.at(-1)).toBe(false);
  });

  it('a refused unlock leaves the player locked and the next gesture tries again', async () => {
    const { voice, audio } = player();
    audio.refuse = true;
    voice.unlock();
    await vi.runAllTimersAsync();
    expect(audio.started).toEqual([]);
    audio.refuse = false;
    voice.unlock();
    await vi.runAllTimersAsync();
    voice.unlock(); // unlocked now: nothing more to do
    expect(audio.started).toEqual([silentClipUrl()]);
  });

  it('routes the volume through the effects context once it exists', () => {
    const gains: { gain: { value: number } }[] = [];
    const sources: unknown[] = [];
    const chain = { connect: () => chain };
    const context = {
      state: 'running' as AudioContextState,
      destination: {} as AudioDestinationNode,
      createGain: () => {
        const node = { gain: { value: 1 }, connect: () => chain };
        gains.push(node);
        return node as unknown as GainNode;
      },
      createMediaElementSource: (element: HTMLMediaElement) => {
        sources.push(element);
        return chain as unknown as MediaElementAudioSourceNode;
      },
    };
    const { voice, audio } = player(context);
    voice.play('/voice/a.mp3', 0.3);
    vi.advanceTimersByTime(VOICE_START_DELAY_MS);
    voice.play('/voice/b.mp3', 0.6);
    vi.advanceTimersByTime(VOICE_START_DELAY_MS);
    expect(sources).toHaveLength(1);
    expect(audio.volume).toBe(1);
    expect(gains.map((node) => node.gain.value)).toEqual([0.6]);
  });
});

describe('playable addresses', () => {
  /** A platform whose addresses arrive when the test says so, as a fetch of the host's files would. */
  function slowPlatform() {
    const waiting = new Map<string, (found: string) => void>();
    const playable = (url: string) =>
      new Promise<string>((resolve) => waiting.set(url, (found) => resolve(found)));
    return { playable, answer: (url: string, found: string) => waiting.get(url)?.(found) };
  }

  it('plays the address the platform gives, looked up while the line waits out its delay', async () => {
    const looked: string[] = [];
    const { audio, voice } = player(undefined, (url) => {
      looked.push(url);
      return Promise.resolve(`blob:velmora://localhost/${url.length}`);
    });
    voice.play('/voice/a.mp3', 1);
    expect(looked).toEqual(['/voice/a.mp3']);
    await vi.advanceTimersByTimeAsync(VOICE_START_DELAY_MS);
    expect(audio.started).toEqual(['blob:velmora://localhost/12']);
  });

  it('an address known at once starts the line on time', () => {
    const { audio, voice } = player(undefined, (url) => `blob:${url}`);
    voice.play('/voice/a.mp3', 1);
    vi.advanceTimersByTime(VOICE_START_DELAY_MS);
    expect(audio.started).toEqual(['blob:/voice/a.mp3']);
  });

  it.each([
    ['a newer line', (voice: ReturnType<typeof player>['voice']) => voice.play('/voice/b.mp3', 1), ['blob:b']],
    ['a stop', (voice: ReturnType<typeof player>['voice']) => voice.stop(), []],
  ])('an address that arrives after %s starts nothing', async (_name, after, started) => {
    const platform = slowPlatform();
    const { audio, voice } = player(undefined, platform.playable);
    voice.play('/voice/a.mp3', 1);
    await vi.advanceTimersByTimeAsync(VOICE_START_DELAY_MS);
    after(voice);
    platform.answer('/voice/a.mp3', 'blob:a');
    platform.answer('/voice/b.mp3', 'blob:b');
    await vi.advanceTimersByTimeAsync(VOICE_START_DELAY_MS);
    expect(audio.started).toEqual(started);
  });
});

describe('silent unlock clip', () => {
  it('is a 0.1 s 8-bit mono PCM WAV of 800 midpoint samples', () => {
    const bytes = silentWavBytes();
    const view = new DataView(bytes.buffer);
    const text = (at: number) => String.fromCharCode(...bytes.slice(at, at + 4));
    expect(bytes.length).toBe(844);
    expect([text(0), view.getUint32(4, true), text(8), text(12), view.getUint32(16, true)]).toEqual(['RIFF', 836, 'WAVE', 'fmt ', 16]);
    expect([20, 22, 32, 34].map((at) => view.getUint16(at, true))).toEqual([1, 1, 1, 8]);
    expect([view.getUint32(24, true), view.getUint32(28, true)]).toEqual([8000, 8000]);
    expect([text(36), view.getUint32(40, true)]).toEqual(['data', 800]);
    expect(bytes.slice(44).every((byte) => byte === 128)).toBe(true);
    expect(silentClipUrl().startsWith('data:audio/wav;base64,UklGR')).toBe(true);
  });
});
