// Pointer bookkeeping of the stage: presses, drags, pinches and double taps, kept apart from the
// view so the thresholds read in one place.

/** A press that travels further than this is a drag, never a click. */
export const MOVE_SLOP = 8;
/** Two taps closer together than this make a double tap. */
export const DOUBLE_TAP = 300;
/** A tapped name stays up this long on touch screens. */
export const TOUCH_TOOLTIP = 1400;
/** Touch input reaches hotspots this far away, in stage pixels. */
export const TOUCH_TOLERANCE = 24;

export interface Pinch {
  distance: number;
  zoom: { scale: number; x: number; y: number };
  mid: [number, number];
}

export interface Gesture {
  start: [number, number];
  last: [number, number];
  moved: boolean;
  time: number;
  pinch: Pinch | null;
}

export function distance(a: [number, number], b: [number, number]): number {
  return Math.hypot(a[0] - b[0], a[1] - b[1]);
}

export function midpoint(a: [number, number], b: [number, number]): [number, number] {
  return [(a[0] + b[0]) / 2, (a[1] + b[1]) / 2];
}
