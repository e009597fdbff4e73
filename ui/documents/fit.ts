// Text fitting: a block whose text overflows its box shrinks until it fits.

export interface FittedSize {
  size: number;
  /** Line height in document pixels; 0 stands for the font's normal line height. */
  lineHeight: number;
}

/** How far the content may stand out of its box before it counts as overflowing. */
const SLACK = 2;
/** A block at this size or below is not shrunk further. */
const SMALLEST = 10;

/**
 * Shrinks a block in steps of 2 px while its content stands more than 2 px out of its box and its
 * size is above 10 (so a block starting at 11 px may end at 9 px); a set line height shrinks in
 * proportion, a normal one stays normal. `measure` lays the block out at a size and line height
 * and answers the content's height.
 */
export function fitBlock(start: FittedSize, boxHeight: number, measure: (fit: FittedSize) => number): FittedSize {
  let fit = { ...start };
  while (measure(fit) > boxHeight + SLACK && fit.size > SMALLEST) {
    const size = fit.size - 2;
    fit = { size, lineHeight: fit.lineHeight ? (fit.lineHeight * size) / fit.size : 0 };
  }
  return fit;
}

/** Asks the font loader for every block's face and waits for all; failures are ignored. */
export async function loadBlockFonts(
  fonts: { load(font: string, text?: string): Promise<unknown> } | undefined,
  blocks: readonly { weight: number; size: number; family: string; text: string }[],
): Promise<void> {
  if (!fonts) return;
  await Promise.all(
    blocks.map((b) => fonts.load(`${b.weight} ${b.size}px ${b.family}`, b.text || undefined).catch(() => undefined)),
  );
}
