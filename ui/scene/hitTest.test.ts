import { describe, expect, it } from 'vitest';
import { harness, smallCase } from '$runtime/game/testing/kit';
import type { Exit, Hotspot, Point } from '$runtime/game/case';
import { hitStage, type HitRules } from './hitTest';

// The real core through the runtime, on the small case with its hall holding the given exits and
// hotspots: the core's answer comes back as the scene's exit or hotspot.
async function rulesFor(exits: readonly Exit[], hotspots: readonly Hotspot[]): Promise<HitRules> {
  const source = structuredClone(smallCase) as { scenes: Record<string, Record<string, unknown>> };
  source.scenes.hall = { ...source.scenes.hall, exits, hotspots };
  const { runtime } = harness(source);
  await runtime.newGame();
  return { hitStage: (at, reach) => runtime.hitStage(at, reach) };
}

const square = (id: string, x0: number, y0: number, x1: number, y1: number): Hotspot => ({
  id,
  name: id,
  kind: 'look',
  shape: [[x0, y0], [x1, y0], [x1, y1], [x0, y1]] as Point[],
});
// A small lamp (40 × 30 px on a 400 × 300 photo) and a big rug that overlaps it; an exit to the right.
const hotspots = [square('lamp', 0.45, 0.2, 0.55, 0.3), square('rug', 0.2, 0.25, 0.8, 0.6)];
const exits: Exit[] = [{ dir: 'right', to: 'study', label: 'x' }];
const rules = await rulesFor(exits, hotspots);

// Unzoomed, the box and the stage coincide.
function at(x: number, y: number) {
  return {
    box: [x, y] as [number, number],
    boxSize: [400, 300] as [number, number],
    stage: [x, y] as [number, number],
    stageSize: [400, 300] as [number, number],
  };
}

describe('stage hit test', () => {
  it.each([
    { name: 'a point on the lamp', point: at(200, 70), touch: false, hit: 'lamp' },
    { name: 'where lamp and rug overlap, the earlier one', point: at(200, 85), touch: false, hit: 'lamp' },
    { name: 'a tap 20 px above the lamp reaches it', point: at(200, 40), touch: true, hit: 'lamp' },
    { name: 'the same spot with the mouse hits nothing', point: at(200, 40), touch: false, hit: null },
    { name: 'a tap 30 px above the lamp is out of reach', point: at(200, 30), touch: true, hit: null },
    { name: 'the exit arrow beats a hotspot under it', point: at(372, 150), touch: false, hit: 'exit:right' },
    { name: 'on the rug', point: at(120, 150), touch: false, hit: 'rug' },
  ])('$name', ({ point, touch, hit }) => {
    const found = hitStage(point, touch, rules);
    expect(found ? (found.kind === 'exit' ? `exit:${found.id}` : found.id) : null).toBe(hit);
  });

  it('the reach is measured in zoomed pixels: at scale 2, 20 stage px still reach', async () => {
    // at scale 2 the lamp's top edge is at stage y 120; 20 px above is 100
    const point = { box: [0, 0] as [number, number], boxSize: [400, 300] as [number, number], stage: [400, 100] as [number, number], stageSize: [800, 600] as [number, number] };
    expect(hitStage(point, true, await rulesFor([], hotspots))).toEqual({ kind: 'hotspot', id: 'lamp' });
  });

  it('of two hotspots in reach the nearer wins', async () => {
    const near = [square('far', 0.1, 0.1, 0.2, 0.2), square('near', 0.26, 0.1, 0.3, 0.2)];
    // x 100 px: 20 px right of "far" (ends at 80) and 4 px left of "near" (starts at 104)
    expect(hitStage(at(100, 45), true, await rulesFor([], near))).toEqual({ kind: 'hotspot', id: 'near' });
  });

  it('zoomed in, a hotspot under the right edge of the photo beats the exit region, which only counts unzoomed', async () => {
    const shelf = [square('shelf', 0.9, 0.4, 1, 0.6)];
    // at scale 2 the box point (200, 150) is the middle of the frame; on the stage it is x 760 of 800
    const point = { box: [200, 150] as [number, number], boxSize: [400, 300] as [number, number], stage: [760, 300] as [number, number], stageSize: [800, 600] as [number, number] };
    expect(hitStage(point, false, await rulesFor(exits, shelf))).toEqual({ kind: 'hotspot', id: 'shelf' });
  });
});
