import { describe, expect, it } from 'vitest';
import { layoutFor } from './layout';
import { isCompact, sceneColumnWidth } from '../hud/layout';

describe('layout thresholds', () => {
  it.each([
    { width: 1220, height: 900, layout: 'columns' },
    { width: 1219, height: 601, layout: 'stack' },
    { width: 1219, height: 600, layout: 'columns' },
    { width: 390, height: 844, layout: 'stack' },
    { width: 844, height: 390, layout: 'columns' },
    { width: 1600, height: 900, layout: 'columns' },
  ])('$width × $height uses $layout', ({ width, height, layout }) => {
    expect(layoutFor(width, height)).toBe(layout);
  });

  it.each([
    { height: 600, side: 400, compact: true },
    { height: 601, side: 400, compact: false },
    { height: 900, side: 199, compact: true },
    { height: 900, side: 200, compact: false },
    // before the panel has been measured only the height decides
    { height: 900, side: 0, compact: false },
  ])('panels are compact at height $height with a $side px side panel: $compact', ({ height, side, compact }) => {
    expect(isCompact(height, side)).toBe(compact);
  });

  it.each([
    // the height limits a wide window; a portrait photo counts as 0.75 at most
    { width: 1600, height: 900, aspect: 0.75, scene: 675 },
    { width: 1600, height: 900, aspect: 1.5, scene: 675 },
    { width: 1600, height: 900, aspect: 0.5, scene: 450 },
    // a short, wide window gives the scene at most 56 % of its width
    { width: 1000, height: 1200, aspect: 0.75, scene: 560 },
  ])('the scene column of $width × $height at aspect $aspect is $scene px', ({ width, height, aspect, scene }) => {
    expect(sceneColumnWidth(width, height, aspect)).toBeCloseTo(scene);
  });
});
