import { describe, expect, it } from 'vitest';
import { clampZoom, fitPhotoBox, zoomAbout, zoomedPoint, NO_ZOOM } from './photoBox';

describe('photo box', () => {
  it.each([
    { name: 'a wide frame: limited by the height, centred across', W: 1000, H: 600, a: 0.75, box: { left: 275, top: 0, width: 450, height: 600 } },
    { name: 'a tall frame: limited by the width, centred down', W: 390, H: 844, a: 0.75, box: { left: 0, top: 162, width: 390, height: 520 } },
    { name: 'an unknown aspect counts as 0.75', W: 1000, H: 600, a: 0, box: { left: 275, top: 0, width: 450, height: 600 } },
  ])('$name', ({ W, H, a, box }) => {
    expect(fitPhotoBox(W, H, a)).toEqual(box);
  });
});

describe('zoom', () => {
  const box = { left: 0, top: 0, width: 400, height: 300 };

  it.each([
    { name: 'pinching past 4 stops at 4', zoom: { scale: 9, x: 0, y: 0 }, out: { scale: 4, x: 0, y: 0 } },
    { name: 'below 1 returns to 1 and centres', zoom: { scale: 0.5, x: 30, y: -30 }, out: { scale: 1, x: 0, y: 0 } },
    { name: 'panning stops at the photo edges', zoom: { scale: 2, x: 500, y: -500 }, out: { scale: 2, x: 200, y: -150 } },
  ])('$name', ({ zoom, out }) => {
    expect(clampZoom(zoom, box.width, box.height)).toEqual(out);
  });

  it('zooming by 2 about a point keeps that point under the finger', () => {
    const zoomed = zoomAbout(100, 50, 2, NO_ZOOM, box);
    expect(zoomed).toEqual({ scale: 2, x: -100, y: -50 });
    // the photo point under (100, 50) from the centre, that is (0.75, 2/3), is still there
    const [x, y] = zoomedPoint(0.75, 200 / 300, zoomed, box.width, box.height);
    expect(x - 200).toBeCloseTo(100);
    expect(y - 150).toBeCloseTo(50);
  });
});
