// Viewport rules shared by every view: which layout and input kind a window gets.

export type Layout = 'stack' | 'columns';
export type InputKind = 'touch' | 'pointer';

/** Upright phones get the stack layout: narrower than 1220 px and taller than 600 px. */
export const STACK_MAX_WIDTH = 1220;
export const STACK_MIN_HEIGHT = 600;

export function layoutFor(width: number, height: number): Layout {
  return width < STACK_MAX_WIDTH && height > STACK_MIN_HEIGHT ? 'stack' : 'columns';
}

export interface ViewportInfo {
  /** The window's inner width in CSS pixels, kept current on resize and orientation change. */
  readonly width: number;
  readonly height: number;
  readonly layout: Layout;
  /** "touch" when the primary pointer is coarse. */
  readonly input: InputKind;
  /** Scroll behaviour for scripted scrolling: "auto" under reduced motion. */
  readonly scrolling: ScrollBehavior;
  /** Reduced motion is requested. */
  readonly still: boolean;
}
