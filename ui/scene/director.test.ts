import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { SceneDirector, type DirectorDeps, type FilmElement } from './director.svelte';

// A video element that reports what the test tells it to.
class FakeVideo extends EventTarget implements FilmElement {
  readyState = 0;
  error: unknown = null;
  duration = NaN;
  currentTime = 0;
  refuse = false;
  played = 0;
  play(): Promise<void> {
    this.played++;
    return this.refuse ? Promise.reject(new Error('NotAllowedError')) : Promise.resolve();
  }
  pause(): void {}
  emit(type: string): void {
    this.dispatchEvent(new Event(type));
  }
}

interface Setup {
  aspects?: Record<string, number | undefined>;
  films?: Record<string, string>;
  still?: boolean;
  quick?: boolean;
  playable?: DirectorDeps['playable'];
}

function director(setup: Setup = {}) {
  const shown: string[] = [];
  const entering: string[] = [];
  const reported: number[] = [];
  const video = new FakeVideo();
  const deps: DirectorDeps = {
    transitionVideo: (from, to) => setup.films?.[`${from}>${to}`],
    takeOpening: () => undefined,
    decodeAspect: async (scene) => (setup.aspects && scene in setup.aspects ? setup.aspects[scene] : 0.75),
    still: () => setup.still ?? false,
    quick: () => setup.quick ?? false,
    onShown: (scene) => void shown.push(scene),
    onEntering: (scene) => void entering.push(scene),
    onAspect: (aspect) => void reported.push(aspect),
    onReset: () => {},
    playable: setup.playable,
  };
  const d = new SceneDirector(deps, async () => {
    d.video = video;
  });
  return { d, shown, entering, reported, video };
}

/** A film still loading 2999 ms after it was asked for fades in at 3000 ms and plays. */
async function expectStartedAfterFirstFrameWait({ d, video }: Pick<ReturnType<typeof director>, 'd' | 'video'>): Promise<void> {
  await vi.advanceTimersByTimeAsync(2999);
  expect(d.film?.phase).toBe('load');
  await vi.advanceTimersByTimeAsync(1);
  expect(d.film?.phase).toBe('in');
  await vi.advanceTimersByTimeAsync(400);
  expect(video.played).toBe(1);
}

// Lets promise chains run without moving the clock.
async function drain(): Promise<void> {
  for (let i = 0; i < 20; i++) await Promise.resolve();
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe('scene change without a film', () => {
  it.each([
    { name: 'same shape: the old photo fades out over 280 ms', aspects: { a: 0.75, b: 0.755 }, leaving: 'a' },
    { name: 'different shapes: a plain switch', aspects: { a: 0.75, b: 1.5 }, leaving: '' },
  ])('$name', async ({ aspects, leaving }) => {
    const { d, shown } = director({ aspects });
    await d.change('a');
    await d.change('b');
    expect(shown).toEqual(['a', 'b']);
    expect(d.shown).toBe('b');
    expect(d.leaving).toBe(leaving);
    await vi.advanceTimersByTimeAsync(279);
    expect(d.leaving).toBe(leaving);
    await vi.advanceTimersByTimeAsync(1);
    expect(d.leaving).toBe('');
  });

  it('reduced motion switches without a cross-fade', async () => {
    const { d } = director({ still: true });
    await d.change('a');
    await d.change('b');
    expect(d.leaving).toBe('');
  });

  it('reports the aspect whenever it changes: the default until the first photo is decoded, then the shown one', async () => {
    const { d, reported } = director({ aspects: { a: 1.5, b: 1.5, c: undefined } });
    for (const scene of ['a', 'b', 'c']) await d.change(scene);
    expect(reported).toEqual([0.75, 1.5, 0.75]);
    expect(d.aspect).toBe(0.75);
  });

  it('a photo that cannot be decoded is shown but stays pending', async () => {
    const { d } = director({ aspects: { a: undefined } });
    await d.change('a');
    expect(d.shown).toBe('a');
    expect(d.pendingFor('a')).toBe(true);
  });
});

describe('transition film', () => {
  const films = { 'a>b': '/a-b.mp4' };

  it('runs load, in, play and out, then shows the new scene', async () => {
    const { d, video } = director({ films });
    await d.change('a');
    const change = d.change('b');
    await drain();
    expect(d.film).toEqual({ video: '/a-b.mp4', phase: 'load' });
    expect(d.pendingFor('b')).toBe(true);
    video.readyState = 2;
    video.emit('loadeddata');
    await drain();
    expect(d.film?.phase).toBe('in');
    await vi.advanceTimersByTimeAsync(400);
    expect(d.film?.phase).toBe('play');
    expect(video.played).toBe(1);
    expect(d.shown).toBe('a');
    video.emit('ended');
    await drain();
    expect(d.shown).toBe('b');
    expect(d.film?.phase).toBe('out');
    await vi.advanceTimersByTimeAsync(400);
    await change;
    expect(d.film).toBeNull();
    expect(d.leaving).toBe('');
    expect(d.pendingFor('b')).toBe(false);
  });

  it('an error before the first frame skips the film', async () => {
    const { d, video } = director({ films });
    await d.change('a');
    const change = d.change('b');
    await drain();
    video.error = { code: 4 };
    video.emit('error');
    await change;
    expect(d.film).toBeNull();
    expect(video.played).toBe(0);
    expect(d.shown).toBe('b');
    expect(d.leaving).toBe('a');
  });

  it('a film with no frame after 3000 ms is started anyway', async () => {
    const { d, video } = director({ films });
    await d.change('a');
    void d.change('b');
    await drain();
    await expectStartedAfterFirstFrameWait({ d, video });
  });

  it.each([
    { name: 'a film without a duration is cut off after 2000 ms', duration: NaN, limit: 2000 },
    { name: 'a film of 3 s is cut off after 5000 ms', duration: 3, limit: 5000 },
  ])('$name', async ({ duration, limit }) => {
    const { d, video } = director({ films });
    video.readyState = 4;
    video.duration = duration;
    await d.change('a');
    void d.change('b');
    await drain();
    await vi.advanceTimersByTimeAsync(400);
    expect(d.film?.phase).toBe('play');
    await vi.advanceTimersByTimeAsync(limit - 1);
    expect(d.shown).toBe('a');
    await vi.advanceTimersByTimeAsync(1);
    expect(d.shown).toBe('b');
    expect(d.film?.phase).toBe('out');
  });

  it('a refused start counts as the end of the film', async () => {
    const { d, video } = director({ films });
    video.readyState = 4;
    video.refuse = true;
    await d.change('a');
    void d.change('b');
    await drain();
    await vi.advanceTimersByTimeAsync(400);
    expect(d.shown).toBe('b');
    expect(d.film?.phase).toBe('out');
  });

  it('reduced motion plays no film', async () => {
    const { d, video } = director({ films, still: true });
    await d.change('a');
    await d.change('b');
    expect(video.played).toBe(0);
    expect(d.film).toBeNull();
    expect(d.shown).toBe('b');
  });

  it('a newer change abandons the film of an older one', async () => {
    const { d, video, shown } = director({ films });
    video.readyState = 4;
    await d.change('a');
    void d.change('b');
    await drain();
    const later = d.change('c');
    await later;
    expect(d.shown).toBe('c');
    await vi.advanceTimersByTimeAsync(10_000);
    expect(shown).toEqual(['a', 'c']);
    expect(video.played).toBe(0);
  });
});

describe('skipping a film and quick changes', () => {
  const films = { 'a>b': '/a-b.mp4' };

  it.each([
    { name: 'while it loads', ready: 0, wait: 0, phase: 'load' },
    { name: 'while it fades in', ready: 4, wait: 200, phase: 'in' },
    { name: 'while it plays', ready: 4, wait: 400, phase: 'play' },
  ])('a skip $name shows the entered scene at once and stops the film for good', async ({ ready, wait, phase }) => {
    const { d, video, shown, entering } = director({ films });
    video.readyState = ready;
    await d.change('a');
    const change = d.change('b');
    await drain();
    expect(entering).toEqual(['b']);
    await vi.advanceTimersByTimeAsync(wait);
    expect(d.film?.phase).toBe(phase);
    expect(d.skip()).toBe(true);
    expect(d.film).toBeNull();
    expect(d.shown).toBe('b');
    expect(d.leaving).toBe('');
    expect(d.pendingFor('b')).toBe(false);
    video.emit('ended');
    await vi.advanceTimersByTimeAsync(10_000);
    await change;
    expect(shown).toEqual(['a', 'b']);
    expect(d.film).toBeNull();
    expect(d.skip()).toBe(false);
  });

  it('a press while the film fades out over the new room ends the fade and is no skip', async () => {
    const { d, video } = director({ films });
    video.readyState = 4;
    await d.change('a');
    const change = d.change('b');
    await drain();
    await vi.advanceTimersByTimeAsync(400);
    video.emit('ended');
    await drain();
    expect(d.film?.phase).toBe('out');
    expect(d.shown).toBe('b');
    expect(d.skip()).toBe(false);
    expect(d.film).toBeNull();
    expect(d.pendingFor('b')).toBe(false);
    await vi.advanceTimersByTimeAsync(1000);
    await change;
    expect(d.film).toBeNull();
  });

  it('with nothing playing a skip does nothing', async () => {
    const { d, shown } = director({ films });
    await d.change('a');
    expect(d.skip()).toBe(false);
    expect(shown).toEqual(['a']);
  });

  it('quick changes play no film but cross-fade, and announce no film', async () => {
    const { d, video, entering } = director({ films, quick: true });
    await d.change('a');
    await d.change('b');
    expect(video.played).toBe(0);
    expect(d.film).toBeNull();
    expect(entering).toEqual([]);
    expect(d.shown).toBe('b');
    expect(d.leaving).toBe('a');
  });
});

describe('film addresses from the platform', () => {
  const films = { 'a>b': '/a-b.mp4' };
  /** An address that the platform gives `after` ms after it is asked (never when undefined). */
  function slowly(after: number | undefined, answer = 'blob:velmora://localhost/1') {
    return () =>
      new Promise<string>((resolve) => {
        if (after !== undefined) setTimeout(() => resolve(answer), after);
      });
  }

  it('the film plays the address the platform gives', async () => {
    const { d } = director({ films, playable: slowly(500) });
    await d.change('a');
    void d.change('b');
    await vi.advanceTimersByTimeAsync(500);
    expect(d.film).toEqual({ video: 'blob:velmora://localhost/1', phase: 'load' });
  });

  it('the 3000 ms first-frame wait counts from the request, not from the address', async () => {
    const { d, video } = director({ films, playable: slowly(1000) });
    await d.change('a');
    void d.change('b');
    await expectStartedAfterFirstFrameWait({ d, video });
  });

  it.each([
    { name: 'no address within 3000 ms', playable: slowly(undefined), wait: 3000 },
    { name: 'a failed lookup', playable: () => Promise.reject(new Error('Load failed')), wait: 0 },
    { name: 'a lookup that throws', playable: (): string => { throw new Error('no bridge'); }, wait: 0 },
  ])('$name counts as a failed film', async ({ playable, wait }) => {
    const { d, video } = director({ films, playable });
    await d.change('a');
    const change = d.change('b');
    await vi.advanceTimersByTimeAsync(wait);
    await change;
    expect(d.film).toBeNull();
    expect(video.played).toBe(0);
    expect(d.shown).toBe('b');
    expect(d.leaving).toBe('a');
  });
});
