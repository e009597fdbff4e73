// Case locators ("/assets/living.webp") to served addresses through the media catalogue; a
// locator the catalogue lacks is served as it stands.

import { assetTable } from '$content/web/media';
import type { PlatformAdapter } from '$runtime/platform/types';

const PREFIX = '/assets/';

export function mediaUrl(locator: string | undefined): string {
  if (!locator) return '';
  const direct = assetTable[locator];
  if (direct) return direct;
  if (locator.startsWith(PREFIX)) {
    const name = locator.slice(PREFIX.length);
    const found = assetTable[name] ?? logicalMatch(name);
    if (found) return found;
  }
  return locator;
}

/**
 * The served address of a film or clip as its video element can play it: the platform's
 * `playableUrl` (a `blob:` address in the desktop host), given at once when it is known; "" for none.
 */
export function playableMedia(platform: Pick<PlatformAdapter, 'playableUrl'>, locator: string | undefined): string | Promise<string> {
  const url = mediaUrl(locator);
  return url === '' ? '' : platform.playableUrl(url);
}

// The catalogue is keyed by logical path ("scenes/living.webp"); the case names the file only.
let byFile: Map<string, string> | undefined;
function logicalMatch(file: string): string | undefined {
  if (!byFile) {
    byFile = new Map();
    for (const [path, url] of Object.entries(assetTable)) {
      const base = path.slice(path.lastIndexOf('/') + 1);
      if (!byFile.has(base)) byFile.set(base, url);
    }
  }
  return byFile.get(file);
}

/**
 * An action for film and clip elements: when the element leaves the page it lets go of its source
 * at once. A removed video element otherwise keeps its decoder and frame buffers (in the desktop
 * host a whole GStreamer pipeline, about 10 MiB) until the garbage collector happens to take it.
 */
export function releasedWhenRemoved(video: HTMLMediaElement): { destroy(): void } {
  return {
    destroy() {
      video.pause();
      video.removeAttribute('src');
      video.load();
    },
  };
}
