// Runs in Node over a happy-dom window of its own.
import { Window as HappyWindow } from 'happy-dom';
import { describe, expect, it } from 'vitest';
import { createPreloader, type PreloadCase } from './preload';

// A hall between two rooms; the living room also zooms into a close-up.
const flat: PreloadCase = {
  start: { scene: 'hall', video: '/assets/opening.mp4' },
  scenes: {
    hall: { image: '/assets/hall.webp' },
    living: { image: '/assets/living.webp' },
    kitchen: { image: '/assets/kitchen.webp' },
    cu_tv: { image: '/assets/cu_tv.webp' },
    blank: { image: '' },
  },
  transitions: [
    { from: 'hall', video: '/assets/hall-living.mp4' },
    { from: 'living', video: '/assets/living-hall.mp4' },
    { from: 'hall', video: '/assets/hall-kitchen.mp4' },
  ],
};
const links: Record<string, string[]> = { hall: ['living', 'kitchen', 'blank'], living: ['hall', 'cu_tv'], kitchen: ['hall'] };

function setup() {
  const page = new HappyWindow();
  const document = page.document as unknown as Document;
  const preloader = createPreloader(flat, { document, sceneLinks: (id) => links[id] ?? [] });
  return { document, preloader };
}

describe('preloader', () => {
  it('start fetches the start photo and video, then the neighbours and their transition videos', () => {
    const { preloader, document } = setup();
    preloader.start();
    preloader.start();
    expect(preloader.requested()).toEqual([
      '/assets/hall.webp',
      '/assets/opening.mp4',
      '/assets/living.webp',
      '/assets/kitchen.webp',
      '/assets/hall-living.mp4',
      '/assets/hall-kitchen.mp4',
    ]);
    const prefetches = [...document.head.querySelectorAll('link[rel="prefetch"][as="video"]')];
    expect(prefetches.map((link) => link.getAttribute('href'))).toEqual([
      '/assets/opening.mp4',
      '/assets/hall-living.mp4',
      '/assets/hall-kitchen.mp4',
    ]);
  });

  it('walking back and forth never requests an address twice', () => {
    const { preloader } = setup();
    for (const id of ['hall', 'living', 'hall', 'living', 'kitchen', 'hall']) preloader.around(id);
    const requested = preloader.requested();
    expect(new Set(requested).size).toBe(requested.length);
    expect(requested).toContain('/assets/cu_tv.webp');
    expect(requested).toContain('/assets/living-hall.mp4');
  });

  it.each([
    ['an empty photo address', (p: ReturnType<typeof setup>['preloader']) => p.scene('blank')],
    ['an unknown scene', (p: ReturnType<typeof setup>['preloader']) => p.scene('attic')],
    ['an empty video address', (p: ReturnType<typeof setup>['preloader']) => p.video('')],
  ])('requests nothing for %s', (_name, call) => {
    const { preloader } = setup();
    call(preloader);
    expect(preloader.requested()).toEqual([]);
  });
});
