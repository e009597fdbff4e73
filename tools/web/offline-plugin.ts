// The Vite plugin of the browser build's offline copy: emits the game page's service worker
// (game/sw.js, from runtime/offline/service-worker.js with this build's shell files written in
// front of it) and the web app manifest (game/manifest.webmanifest) with the emblem's icons.

import type { Plugin } from 'vite';
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';

// What the worker caches on install: the page, then every module, style sheet and core of the
// build, and the page icons. Photos, films, voices and fonts follow as they are played.
const SHELL_FILE = /^assets\/.+\.(?:js|css|wasm)$|^assets\/(?:favicon|apple-touch-icon|icon-\d+)-.+\.(?:png|ico)$/;
const MANIFEST_ICON = /^assets\/icon-(\d+)-.+\.png$/;

export function offlinePlugin(options: { worker: string }): Plugin {
  return {
    name: 'velmora-offline',
    apply: 'build',
    // after the media plugin has emitted the icons and the pages have dropped their empty chunks
    enforce: 'post',
    generateBundle(_options, bundle) {
      const names = Object.keys(bundle).sort();
      const shell = ['/game/', ...names.filter((n) => SHELL_FILE.test(n)).map((n) => `/${n}`)];
      const build = createHash('sha256').update(shell.join('\n')).digest('hex').slice(0, 12);
      const worker = readFileSync(options.worker, 'utf8');
      this.emitFile({
        type: 'asset',
        fileName: 'game/sw.js',
        source: `self.__VELMORA_SHELL__ = ${JSON.stringify(shell)};\nself.__VELMORA_BUILD__ = '${build}';\n${worker}`,
      });
      const icons = names.flatMap((n) => {
        const size = MANIFEST_ICON.exec(n)?.[1];
        return size ? [{ src: `/${n}`, sizes: `${size}x${size}`, type: 'image/png', purpose: 'any' }] : [];
      });
      const manifest = {
        name: 'Velmora',
        short_name: 'Velmora',
        description: 'A point-and-click detective game in a Berlin flat.',
        id: '/game/',
        start_url: '/game/',
        scope: '/game/',
        display: 'fullscreen',
        orientation: 'any',
        background_color: '#121214',
        theme_color: '#121214',
        categories: ['games', 'entertainment'],
        icons,
      };
      this.emitFile({ type: 'asset', fileName: 'game/manifest.webmanifest', source: JSON.stringify(manifest, null, 2) });
    },
  };
}
