import { flushSync } from 'svelte';
import { afterEach, describe, expect, it } from 'vitest';
import { playableSource, type PlayableSource } from './playable.svelte';

/** A platform whose addresses arrive when the test answers them, as the desktop host's fetches do. */
function slowPlatform() {
  const waiting = new Map<string, (url: string) => void>();
  return {
    playableUrl: (url: string) => new Promise<string>((resolve) => waiting.set(url, resolve)),
    answer: (url: string, found: string) => waiting.get(url)?.(found),
  };
}

let stop: (() => void) | undefined;
afterEach(() => stop?.());

function follow(platform: Parameters<typeof playableSource>[0], first: string | undefined) {
  const locator = $state({ name: first });
  let source: PlayableSource | undefined;
  stop = $effect.root(() => {
    source = playableSource(platform, () => locator.name ?? '');
  });
  flushSync();
  return { locator, source: source as PlayableSource };
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

describe('playable video source', () => {
  it.each([
    ['a film', '/assets/outro.mp4', '/assets/outro.mp4'],
    ['no film', undefined, ''],
  ])('in the browser, %s has its address from the start', (_name, locator, url) => {
    const { source } = follow({ playableUrl: (address) => address }, locator);
    expect(source.url).toBe(url);
  });

  it('in the desktop host, the element has no source until the file is fetched', async () => {
    const platform = slowPlatform();
    const { source } = follow(platform, '/assets/outro.mp4');
    expect(source.url).toBeUndefined();
    platform.answer('/assets/outro.mp4', 'blob:velmora://localhost/1');
    await settle();
    expect(source.url).toBe('blob:velmora://localhost/1');
  });

  it('an answer for a locator replaced meanwhile is dropped', async () => {
    const platform = slowPlatform();
    const { source, locator } = follow(platform, '/assets/a.mp4');
    locator.name = '/assets/b.mp4';
    flushSync();
    platform.answer('/assets/a.mp4', 'blob:a');
    await settle();
    expect(source.url).toBeUndefined();
    platform.answer('/assets/b.mp4', 'blob:b');
    await settle();
    expect(source.url).toBe('blob:b');
  });
});
