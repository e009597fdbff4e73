import { describe, expect, it } from 'vitest';
import { createEffectsPlayer, soundTable, type EffectsEnvironment } from './effects';

/** An audio context whose decodes the test settles by hand, recording every started sound. */
function fakeContext() {
  const decodes: { bytes: ArrayBuffer; settle(ok: boolean): void }[] = [];
  const started: { buffer: unknown; gain: number }[] = [];
  let resumes = 0;
  const context = {
    state: 'suspended' as AudioContextState,
    destination: {},
    resume: async () => void (resumes += 1),
    decodeAudioData: (bytes: ArrayBuffer) =>
      new Promise((resolve, reject) =>
        decodes.push({ bytes, settle: (ok) => (ok ? resolve({ bytes: bytes.byteLength }) : reject(new Error('bad'))) }),
      ),
    createGain: () => ({ gain: { value: 1 }, connect: (next: unknown) => next }),
    createBufferSource() {
      const source = {
        buffer: null as unknown,
        gainNode: undefined as { gain: { value: number } } | undefined,
        connect(gain: { gain: { value: number } }) {
          source.gainNode = gain;
          return gain;
        },
        start: () => started.push({ buffer: source.buffer, gain: source.gainNode?.gain.value ?? -1 }),
      };
      return source;
    },
  };
  return { context, decodes, started, resumes: () => resumes };
}

const SOURCES = { select: 'data:audio/mpeg;base64,AAAA', move: 'data:audio/mpeg;base64,AAAAAAAA' };

function setup() {
  const fake = fakeContext();
  const session = { type: 'auto' };
  let created = 0;
  const env: EffectsEnvironment = {
    createContext: () => ((created += 1), fake.context as unknown as AudioContext),
    navigator: { audioSession: session },
    fetch: () => Promise.reject(new Error('no network')),
  };
  return { ...fake, session, created: () => created, sound: createEffectsPlayer(SOURCES, env) };
}

const settled = () => new Promise((resolve) => setTimeout(resolve, 0));

describe('effects player', () => {
  it('plays nothing before the first unlock', async () => {
    const { sound, started } = setup();
    await sound.play('select', 1);
    expect(started).toEqual([]);
    expect(sound.context()).toBeUndefined();
  });

  it('creates the context and decodes once, and resumes it on every unlock', async () => {
    const { sound, decodes, created, resumes, session } = setup();
    sound.unlock();
    sound.unlock();
    await settled();
    expect([created(), decodes.length, resumes(), session.type]).toEqual([1, 2, 2, 'ambient']);
    expect(decodes.map((entry) => entry.bytes.byteLength)).toEqual([3, 6]);
  });

  it('an effect requested before its buffer is decoded plays once decoding finishes, at its own gain', async () => {
    const { sound, decodes, started } = setup();
    sound.unlock();
    const first = sound.play('move', 0.25);
    const second = sound.play('move', 0.75);
    await settled();
    expect(decodes).toHaveLength(2);
    expect(started).toEqual([]);
    decodes[1]?.settle(true);
    await Promise.all([first, second]);
    expect(started).toEqual([
      { buffer: { bytes: 6 }, gain: 0.25 },
      { buffer: { bytes: 6 }, gain: 0.75 },
    ]);
  });

  it('a sound that cannot be decoded, or is unknown, stays silent', async () => {
    const { sound, decodes, started } = setup();
    sound.unlock();
    await settled();
    decodes[0]?.settle(false);
    await sound.play('select', 1);
    await sound.play('thunder', 1);
    expect(started).toEqual([]);
  });
});

describe('sound table', () => {
  it.each([
    ['keeps the built-in sounds', {}, ['hint', 'select']],
    ['adds and replaces', { select: 'x.mp3', knock: 'k.mp3' }, ['hint', 'select', 'knock']],
    ['an empty source removes a sound', { hint: '' }, ['select']],
  ])('%s', (_name, extra, names) => {
    const table = soundTable({ select: 'data:a', hint: 'data:b', missing: undefined }, extra);
    expect(Object.keys(table).sort()).toEqual([...names].sort());
  });
});
