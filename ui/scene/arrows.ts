// The exit chevrons: the core places them (velmora::exitArrow), and their hit boxes are the core's
// too; this draws them.

import type { VelmoraCore } from '$core';
import type { ExitArrow, ExitDir } from '$runtime/game/case';

/** Each direction's chevron on the photo box shown. */
export type Arrows = Readonly<Record<ExitDir, ExitArrow>>;

const DIRECTIONS = ['left', 'right', 'back'] as const satisfies readonly ExitDir[];

/** The chevrons of every direction on a width × height photo box, as `exitArrow` places them. */
export function arrowsOn(core: Pick<VelmoraCore, 'exitArrow'>, width: number, height: number): Arrows {
  return Object.fromEntries(DIRECTIONS.map((dir) => [dir, JSON.parse(core.exitArrow(dir, width, height)) as ExitArrow])) as Arrows;
}

/** The drop shadow copy is offset right and down. */
export const SHADOW_OFFSET = 2;

export function chevronPath(arrow: ExitArrow, offset = 0): string {
  return arrow.chevron.map(([x, y], i) => `${i === 0 ? 'M' : 'L'}${x + offset} ${y + offset}`).join(' ');
}
