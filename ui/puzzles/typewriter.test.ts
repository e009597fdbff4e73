// The typewriter's rhythm: first-character waits, punctuation pauses, jitter, reveal-all and
// reduced motion. The random source is fixed at 0.5, which makes the jitter factor exactly 1.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { pauseAfter, Typewriter, type TypedLine } from './typewriter';

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

function writer(still = false, random = () => 0.5) {
  const seen: TypedLine[][] = [];
  const typewriter = new Typewriter({ still: () => still, onChange: (lines) => seen.push(lines), random });
  return { typewriter, shown: () => typewriter.lines.map((l) => l.text.slice(0, l.shown)) };
}

describe('Typewriter', () => {
  it.each([
    [' ', 34],
    [',', 130],
    [';', 150],
    [':', 150],
    ['—', 160],
    ['.', 280],
    ['?', 300],
    ['!', 300],
    ['…', 380],
    ['a', 16],
  ])('pauses %j for %i ms', (character, ms) => expect(pauseAfter(character)).toBe(ms));

  it('waits 520 ms for the first character of a line after another kind, then types on', () => {
    const { typewriter, shown } = writer();
    typewriter.add('reply', 'Hi, yo');
    vi.advanceTimersByTime(519);
    expect(shown()).toEqual(['']);
    vi.advanceTimersByTime(1);
    expect(shown()).toEqual(['H']);
    vi.advanceTimersByTime(16);
    expect(shown()).toEqual(['Hi']);
    vi.advanceTimersByTime(16); // "," is revealed after the "i"
    expect(shown()).toEqual(['Hi,']);
    vi.advanceTimersByTime(129);
    expect(shown()).toEqual(['Hi,']);
    vi.advanceTimersByTime(1);
    expect(shown()).toEqual(['Hi, ']);
    vi.advanceTimersByTime(34 + 16);
    expect(shown()).toEqual(['Hi, yo']);
    expect(typewriter.busy).toBe(false);
  });

  it('waits only 260 ms before a line of the same kind as the one before', () => {
    const { typewriter, shown } = writer();
    typewriter.add('reply', 'A', { shown: true });
    typewriter.add('reply', 'B');
    vi.advanceTimersByTime(260);
    expect(shown()).toEqual(['A', 'B']);
  });

  it.each([
    [0, 0.55],
    [0.999, 0.55 + 0.9 * 0.999],
  ])('scales pauses by the jitter (random %f → factor %f)', (r, factor) => {
    const { typewriter, shown } = writer(false, () => r);
    typewriter.add('you', 'ab');
    vi.advanceTimersByTime(Math.ceil(520 * factor));
    expect(shown()).toEqual(['a']);
  });

  it('types lines in order, the second only after the first is done', () => {
    const { typewriter, shown } = writer();
    typewriter.add('you', 'ab');
    typewriter.add('reply', 'cd');
    vi.advanceTimersByTime(520 + 16);
    expect(shown()).toEqual(['ab', '']);
    vi.advanceTimersByTime(519);
    expect(shown()).toEqual(['ab', '']);
    vi.advanceTimersByTime(1);
    expect(shown()).toEqual(['ab', 'c']);
  });

  it('finish reveals everything and cancels the pending step', () => {
    const { typewriter, shown } = writer();
    typewriter.add('you', 'Hello there.');
    vi.advanceTimersByTime(600);
    typewriter.finish();
    expect(shown()).toEqual(['Hello there.']);
    expect(vi.getTimerCount()).toBe(0);
  });

  it('shows every line at once under reduced motion', () => {
    const { typewriter, shown } = writer(true);
    typewriter.add('you', 'Where is Lena?');
    typewriter.add('reply', 'At Oma’s.');
    expect(shown()).toEqual(['Where is Lena?', 'At Oma’s.']);
    expect(vi.getTimerCount()).toBe(0);
  });

  it('stops for good when disposed', () => {
    const { typewriter, shown } = writer();
    typewriter.add('you', 'abc');
    typewriter.dispose();
    vi.advanceTimersByTime(5000);
    expect(shown()).toEqual(['']);
  });
});
