import { describe, expect, it } from 'vitest';
import { MediaCatalogue } from './media';

describe('media catalogue', () => {
  const media = new MediaCatalogue({
    'scenes/living.webp': '/assets/living-Ab3d_f9Z.webp',
    'films/living-hall.mp4': '/assets/living-hall-x1.mp4',
    'other/living.webp': '/assets/living-second.webp',
  });

  it.each([
    ['a logical path', 'scenes/living.webp', '/assets/living-Ab3d_f9Z.webp'],
    ['a locator by file name, the first path that has it', '/assets/living.webp', '/assets/living-Ab3d_f9Z.webp'],
    ['a locator by logical path', '/assets/films/living-hall.mp4', '/assets/living-hall-x1.mp4'],
    ['a locator the build lacks, as it stands', '/assets/attic.webp', '/assets/attic.webp'],
    ['an address elsewhere, as it stands', 'blob:abc', 'blob:abc'],
    ['no locator', undefined, ''],
    ['a name of the table object itself', 'constructor', 'constructor'],
    ['a file name of the table object itself', '/assets/toString', '/assets/toString'],
  ])('serves %s', (_name, locator, url) => {
    expect(media.url(locator)).toBe(url);
  });

  it('looks a logical path up exactly', () => {
    expect(media.get('scenes/living.webp')).toBe('/assets/living-Ab3d_f9Z.webp');
    expect(media.get('living.webp')).toBeUndefined();
    expect(new MediaCatalogue().url('/assets/living.webp')).toBe('/assets/living.webp');
  });
});
