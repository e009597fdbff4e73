// The preloader: fetches the photos and transition videos next to the room on display, at low
// priority, each address at most once per page.

/** What the preloader reads of the keyed case. */
export interface PreloadCase {
  start: { scene: string; video?: string };
  scenes: Readonly<Record<string, { image: string } | undefined>>;
  transitions?: readonly { from: string; video: string }[];
}

export interface Preloader {
  /** The scene's photo, as an image decoded asynchronously at low fetch priority. */
  scene(id: string): void;
  /** A prefetch link for a video (fetched, never decoded). */
  video(url: string): void;
  /** The photos of the scene's neighbours and the videos of its outgoing transitions. */
  around(id: string): void;
  /** The start scene, the start video and the start scene's surroundings. */
  start(): void;
  /** Every address requested so far, in order. */
  requested(): readonly string[];
}

export interface PreloadEnvironment {
  document: Document;
  /** The scenes a scene leads to (its exits and its hotspots' click branches). */
  sceneLinks(id: string): readonly string[];
}

function requestPhoto(doc: Document, url: string): void {
  const image = doc.createElement('img');
  image.decoding = 'async';
  image.setAttribute('fetchpriority', 'low');
  image.src = url;
}

function requestVideo(doc: Document, url: string): void {
  const link = doc.createElement('link');
  link.rel = 'prefetch';
  link.setAttribute('as', 'video');
  link.href = url;
  doc.head.append(link);
}

export function createPreloader(game: PreloadCase, env: PreloadEnvironment): Preloader {
  const requested: string[] = [];
  const seen = new Set<string>();
  /** Records the address; false when it is empty or was requested before. */
  const fresh = (url: string | undefined): url is string => {
    if (!url || seen.has(url)) return false;
    seen.add(url);
    requested.push(url);
    return true;
  };
  const preloader: Preloader = {
    scene(id) {
      const url = game.scenes[id]?.image;
      if (fresh(url)) requestPhoto(env.document, url);
    },
    video(url) {
      if (fresh(url)) requestVideo(env.document, url);
    },
    around(id) {
      for (const next of env.sceneLinks(id)) preloader.scene(next);
      for (const transition of game.transitions ?? []) if (transition.from === id) preloader.video(transition.video);
    },
    start() {
      preloader.scene(game.start.scene);
      preloader.video(game.start.video ?? '');
      preloader.around(game.start.scene);
    },
    requested: () => [...requested],
  };
  return preloader;
}
