// The exit chevrons: their outlines and where they sit on the photo box (their hit boxes are the
// core's, velmora::exitArrowBox).

import type { ExitDir } from '$runtime/game/case';

export interface RegionBox {
  x0: number;
  y0: number;
  x1: number;
  y1: number;
}

/** Chevron outlines relative to the arrow's anchor, in pixels. */
export const CHEVRONS: Record<ExitDir, readonly [number, number][]> = {
  left: [
    [7, -14],
    [-7, 0],
    [7, 14],
  ],
  right: [
    [-7, -14],
    [7, 0],
    [-7, 14],
  ],
  back: [
    [-14, -5.6],
    [0, 7],
    [14, -5.6],
  ],
};

/** The drop shadow copy is offset right and down. */
export const SHADOW_OFFSET = 2;

/** The arrow's anchor in box pixels, from the centre of the exit's region. */
export function arrowAnchor(dir: ExitDir, region: RegionBox, width: number, height: number): [number, number] {
  const cx = ((region.x0 + region.x1) / 2) * width;
  const cy = ((region.y0 + region.y1) / 2) * height;
  if (dir === 'left') return [25, cy];
  if (dir === 'right') return [width - 28.5, cy];
  return [cx, height - 28.5];
}

export function chevronPath(dir: ExitDir, anchor: [number, number], offset = 0): string {
  return CHEVRONS[dir]
    .map(([dx, dy], i) => `${i === 0 ? 'M' : 'L'}${anchor[0] + dx + offset} ${anchor[1] + dy + offset}`)
    .join(' ');
}
