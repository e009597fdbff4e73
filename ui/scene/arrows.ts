// The exit chevrons: the core places them (velmora::exitArrow), and their hit boxes are the core's
// too; this draws them.

import type { ExitArrow, ExitDir } from '$runtime/game/case';

export type { ExitArrow };

/** An exit's chevron on a width × height photo box. */
export type ArrowOf = (dir: ExitDir, width: number, height: number) => ExitArrow;

/** The drop shadow copy is offset right and down. */
export const SHADOW_OFFSET = 2;

export function chevronPath(arrow: ExitArrow, offset = 0): string {
  return arrow.chevron.map(([x, y], i) => `${i === 0 ? 'M' : 'L'}${x + offset} ${y + offset}`).join(' ');
}
