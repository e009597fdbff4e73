// Text fitting: overflowing blocks shrink in 2 px steps down to about 10 px, line heights follow.
import { describe, expect, it } from 'vitest';
import { fitBlock, loadBlockFonts } from './fit';

// A block whose content is `lines` lines of `size × 1.25` (or the set line height) each.
function lines(count: number) {
  return (fit: { size: number; lineHeight: number }) => count * (fit.lineHeight || fit.size * 1.25);
}

describe('fitBlock', () => {
  it.each([
    ['fits and keeps its size', { size: 50, lineHeight: 0 }, 200, lines(3), { size: 50, lineHeight: 0 }],
    ['within the 2 px slack', { size: 40, lineHeight: 0 }, 148, lines(3), { size: 40, lineHeight: 0 }],
    ['shrinks until it fits', { size: 50, lineHeight: 0 }, 150, lines(3), { size: 40, lineHeight: 0 }],
    ['line height in proportion', { size: 50, lineHeight: 62 }, 100, lines(2), { size: 40, lineHeight: 49.6 }],
    ['from 11 px it may end at 9', { size: 11, lineHeight: 0 }, 1, lines(5), { size: 9, lineHeight: 0 }],
    ['stops at 10 px', { size: 30, lineHeight: 0 }, 1, lines(5), { size: 10, lineHeight: 0 }],
  ])('%s', (_name, start, box, measure, expected) => {
    const fit = fitBlock(start, box, measure);
    expect(fit.size).toBe(expected.size);
    expect(fit.lineHeight).toBeCloseTo(expected.lineHeight, 9);
  });
});

describe('loadBlockFonts', () => {
  it('asks for each face with its text and ignores failures', async () => {
    const asked: string[] = [];
    const fonts = {
      load: async (font: string, text?: string) => {
        asked.push(`${font}|${text ?? ''}`);
        if (font.includes('Broken')) throw new Error('no such font');
        return [];
      },
    };
    await loadBlockFonts(fonts, [
      { weight: 500, size: 50, family: "'Caveat', cursive", text: 'Hello' },
      { weight: 400, size: 20, family: 'Broken', text: '' },
    ]);
    expect(asked).toEqual(["500 50px 'Caveat', cursive|Hello", '400 20px Broken|']);
  });
});
