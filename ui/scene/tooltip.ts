// Where the name label goes beside the pointer: below and to the right for a mouse, centred above
// a finger, and never outside the photo.

import type { Box } from './photoBox';

export interface TooltipInput {
  /** Pointer in frame coordinates. */
  px: number;
  py: number;
  /** The laid-out label. */
  width: number;
  height: number;
  box: Box;
  touch: boolean;
  holding: boolean;
  /** Hot-spot y of the custom cursor sprite (fraction of its 48 px), or null with the system cursor. */
  cursorHotY: number | null;
}

const EDGE = 8;
const ABOVE_GAP = 22;
const CURSOR_SIZE = 48;

/** Room under the pointer: the held item's picture, or the cursor sprite, sits there. */
export function gapBelow(holding: boolean, cursorHotY: number | null): number {
  if (holding) return 112;
  if (cursorHotY !== null) return CURSOR_SIZE * (1 - cursorHotY) + 8;
  return 22;
}

export function placeTooltip(input: TooltipInput): { x: number; y: number } {
  const { px, py, width, height, box, touch } = input;
  const gap = gapBelow(input.holding, input.cursorHotY);
  const x = touch ? px - width / 2 : px + 18;
  const above = py - height - ABOVE_GAP;
  const below = py + gap;
  const bottom = box.top + box.height - EDGE;
  const y = touch || below + height > bottom ? above : below;
  return {
    x: clamp(x, box.left + EDGE, box.left + box.width - EDGE - width),
    y: clamp(y, box.top + EDGE, bottom - height),
  };
}

// An empty range (a label wider than the photo) keeps the lower bound: the label starts at the edge.
function clamp(value: number, low: number, high: number): number {
  return Math.max(low, Math.min(value, high));
}
