import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { LOG_LIMIT, TOAST_MS } from './log';
import { harness, settle } from './testing/kit';
import type { LogLine } from './types';

type Line = [LogLine['kind'], string];
const lines = (log: LogLine[]): Line[] => log.map((line) => [line.kind, line.key]);

describe('the narration log', () => {
  it.each<[string, Line[], Line[]]>([
    ['the same say twice in a row is shown once', [['say', 'a'], ['say', 'a']], [['say', 'a']]],
    ['a hint with the key of the say before it is still shown', [['say', 'a'], ['hint', 'a']], [['say', 'a'], ['hint', 'a']]],
    ['a repeat after another line is shown again', [['say', 'a'], ['say', 'b'], ['say', 'a']], [['say', 'a'], ['say', 'b'], ['say', 'a']]],
  ])('%s', (_name, added, expected) => {
    const { runtime } = harness();
    for (const [kind, key] of added) runtime.addLogLine(kind, key);
    expect(lines(runtime.log)).toEqual(expected);
  });

  it('keeps the newest 60 lines: the 61st drops the oldest', () => {
    const { runtime } = harness();
    for (let n = 1; n <= LOG_LIMIT + 1; n++) runtime.addLogLine('say', `line.${n}`);
    expect(runtime.log).toHaveLength(LOG_LIMIT);
    expect(runtime.log[0]?.key).toBe('line.2');
    expect(runtime.log.at(-1)?.key).toBe('line.61');
  });

  it('gives every line its own serial', () => {
    const { runtime } = harness();
    runtime.addLogLine('say', 'a');
    runtime.addLogLine('hint', 'a');
    const [first, second] = runtime.log;
    expect(second!.id).toBeGreaterThan(first!.id);
  });
});

describe('toasts', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('a newer toast replaces the older one at once', () => {
    const { runtime } = harness();
    runtime.showToast('ui.toast.journal');
    runtime.showToast('ui.toast.added', 'item.torch.name');
    expect(runtime.toasts.map((toast) => toast.key)).toEqual(['ui.toast.added']);
  });

  it('a toast leaves after 3200 ms, and the older timer does not remove a newer toast', () => {
    const { runtime } = harness();
    runtime.showToast('ui.toast.journal');
    vi.advanceTimersByTime(TOAST_MS - 1000);
    runtime.showToast('ui.toast.added', 'item.torch.name');
    vi.advanceTimersByTime(1000);
    expect(runtime.toasts.map((toast) => toast.key)).toEqual(['ui.toast.added']);
    vi.advanceTimersByTime(TOAST_MS - 1001);
    expect(runtime.toasts).toHaveLength(1);
    vi.advanceTimersByTime(1);
    expect(runtime.toasts).toEqual([]);
  });

  it('two equal toasts in a row are distinct values', () => {
    const { runtime } = harness();
    runtime.showToast('ui.toast.journal');
    const first = runtime.toasts[0];
    runtime.showToast('ui.toast.journal');
    expect(runtime.toasts[0]).not.toBe(first);
    expect(runtime.toasts[0]!.id).not.toBe(first!.id);
  });
});

describe('the hint routine', () => {
  const voices = { 'en-US': { 'hint.5': '/voice/hint5.mp3' } };

  it('voices a hint once per game and stores what was voiced', async () => {
    const { runtime, voice, platform } = harness('small', { voices });
    await runtime.newGame();
    runtime.showHint();
    runtime.showHint();
    expect(voice.played).toEqual(['/voice/hint5.mp3']);
    expect(lines(runtime.log)).toEqual([['hint', 'hint.5']]);
    await settle();
    expect(platform.stored.get('ashford.voiced')).toBe('["hint.5"]');
  });

  it('voices it again after a new game', async () => {
    const { runtime, voice, platform } = harness('small', { voices });
    await runtime.newGame();
    runtime.showHint();
    await settle();
    await runtime.newGame();
    expect(platform.stored.has('ashford.voiced')).toBe(false);
    runtime.showHint();
    expect(voice.played).toEqual(['/voice/hint5.mp3', '/voice/hint5.mp3']);
  });

  it('is no command: it neither advances the clock nor saves', async () => {
    const { runtime, platform } = harness();
    await runtime.newGame();
    const ticks = runtime.state.ticks;
    runtime.showHint();
    await settle();
    expect(runtime.state.ticks).toBe(ticks);
    expect(platform.stored.has('ashford.save')).toBe(false);
  });

  it('gives each pointer a new serial and clears it when nothing is pointed at', async () => {
    const { runtime } = harness();
    await runtime.newGame();
    runtime.showHint();
    const first = runtime.sparkle;
    runtime.showHint();
    expect(runtime.sparkle).toMatchObject({ scene: 'hall', kind: 'exit', id: 'right' });
    expect(runtime.sparkle?.serial).not.toBe(first?.serial);
    // the older pointer's twinkle ends without taking the newer one along
    runtime.endSparkle(first!.serial);
    expect(runtime.sparkle).not.toBeNull();
    runtime.endSparkle(runtime.sparkle!.serial);
    expect(runtime.sparkle).toBeNull();
    runtime.showHint();
    // from a scene the case lacks there is no route to point along
    runtime.state = { ...runtime.state, scene: 'nowhere_at_all' };
    runtime.showHint();
    expect(runtime.sparkle).toBeNull();
  });

  it('with the voice volume at 0 requests no voice', async () => {
    const { runtime, voice } = harness('small', { voices });
    await runtime.newGame();
    runtime.voiceVolume = 0;
    runtime.showHint();
    expect(voice.played).toEqual([]);
  });
});

describe('first-time tips', () => {
  it('remembers a dismissed tip once and stores the list under "tips"', async () => {
    const { runtime, platform } = harness();
    for (const id of ['look', 'hint', 'look']) runtime.dismissTip(id);
    await settle();
    expect(runtime.tips).toEqual(['look', 'hint']);
    expect(platform.stored.get(runtime.storageKey('tips'))).toBe('["look","hint"]');
  });
});
