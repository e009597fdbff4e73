// A video element's source that follows its locator: the platform's playable address, at once in
// the browser, and once its file has been fetched in the desktop host (until then no source, so
// the element neither loads nor fails).

import type { PlatformAdapter } from '$runtime/platform/types';

export interface PlayableSource {
  /** The address to play, "" when there is no film, undefined while it is being fetched. */
  readonly url: string | undefined;
}

/**
 * Call while a component is set up, with the film's served address ("" for none); the lookup is
 * redone whenever `url` gives another address.
 */
export function playableSource(platform: Pick<PlatformAdapter, 'playableUrl'>, url: () => string): PlayableSource {
  const asked = $derived.by(() => {
    const served = url();
    return served === '' ? '' : platform.playableUrl(served);
  });
  let late: { asked: Promise<string>; url: string } | null = $state.raw(null);
  $effect(() => {
    const pending = asked;
    if (typeof pending === 'string') return;
    let live = true;
    void pending.then((url) => {
      if (live) late = { asked: pending, url };
    });
    return () => {
      live = false;
    };
  });
  return {
    get url() {
      if (typeof asked === 'string') return asked;
      return late?.asked === asked ? late.url : undefined;
    },
  };
}
