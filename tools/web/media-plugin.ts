// The Vite plugin of the game's media: serves every file under assets/media flat from /assets/
// under its hashed name (emitted into the build, answered by the dev server), fills the virtual
// module "virtual:velmora-media" that content/web/media.ts re-exports, and links the page icons
// into every page.

import type { Plugin, ViteDevServer } from 'vite';
import { join } from 'node:path';
import {
  ASSET_BASE, assetTableOf, countProblems, scanMedia, servedFiles, soundsOf, voiceTableOf, type MediaFile,
} from './media-manifest.ts';

const VIRTUAL_ID = 'virtual:velmora-media';
const RESOLVED_ID = '\0' + VIRTUAL_ID;

// Page icons by file name: the link each gets in a page's head.
const ICON_LINKS: Record<string, (href: string) => Record<string, string>> = {
  'favicon.ico': (href) => ({ rel: 'icon', href, sizes: '48x48' }),
  'favicon-32.png': (href) => ({ rel: 'icon', href, type: 'image/png', sizes: '32x32' }),
  'apple-touch-icon.png': (href) => ({ rel: 'apple-touch-icon', href, sizes: '180x180' }),
};

function moduleCode(files: MediaFile[]): string {
  const json = (value: unknown) => JSON.stringify(value, null, 1);
  return [
    `export const assetTable = ${json(assetTableOf(files))};`,
    `export const voices = ${json(voiceTableOf(files))};`,
    `export const sounds = ${json(soundsOf(files))};`,
  ].join('\n');
}

export function mediaPlugin(options: { mediaDir: string }): Plugin {
  const { mediaDir } = options;
  let files: MediaFile[] = scanMedia(mediaDir);
  const rescan = () => {
    files = scanMedia(mediaDir);
  };

  function serve(server: ViteDevServer) {
    server.watcher.add(mediaDir);
    const changed = (path: string) => {
      if (!path.startsWith(mediaDir)) return;
      rescan();
      const mod = server.moduleGraph.getModuleById(RESOLVED_ID);
      if (mod) server.moduleGraph.invalidateModule(mod);
    };
    for (const event of ['add', 'change', 'unlink'] as const) server.watcher.on(event, changed);
    server.middlewares.use((req, res, next) => {
      const path = (req.url ?? '').split(/[?#]/)[0] ?? '';
      if (!path.startsWith(ASSET_BASE)) return next();
      const file = servedFiles(files).find((f) => ASSET_BASE + f.served === path);
      if (!file) return next();
      res.setHeader('Content-Type', MEDIA_TYPES[file.ext] ?? 'application/octet-stream');
      res.setHeader('Cache-Control', 'no-cache');
      res.end(file.bytes);
    });
  }

  return {
    name: 'velmora-media',
    buildStart() {
      rescan();
      this.addWatchFile(mediaDir);
      // Photographs and films arrive late; the build still runs, and says what the game lacks.
      const problems = countProblems(files);
      if (problems.length) this.warn(`media: ${problems.join('; ')}`);
    },
    resolveId(id) {
      return id === VIRTUAL_ID ? RESOLVED_ID : null;
    },
    load(id) {
      return id === RESOLVED_ID ? moduleCode(files) : null;
    },
    configureServer: serve,
    generateBundle() {
      for (const f of servedFiles(files))
        this.emitFile({ type: 'asset', fileName: `assets/${f.served}`, source: f.bytes });
    },
    transformIndexHtml(html) {
      if (/<link[^>]+rel="(?:shortcut )?icon"/.test(html)) return html;
      const tags = files
        .filter((f) => f.kind === 'icons' && ICON_LINKS[`${f.name}.${f.ext}`])
        .map((f) => ({ tag: 'link', attrs: ICON_LINKS[`${f.name}.${f.ext}`]!(ASSET_BASE + f.served), injectTo: 'head' as const }));
      return { html, tags };
    },
  };
}

const MEDIA_TYPES: Record<string, string> = {
  webp: 'image/webp',
  mp4: 'video/mp4',
  mp3: 'audio/mpeg',
  png: 'image/png',
  ico: 'image/x-icon',
  jpg: 'image/jpeg',
  svg: 'image/svg+xml',
};

export const defaultMediaDir = (root: string) => join(root, 'assets/media');
