/// <reference types="vitest/config" />
// The web build: the game page and the companion pages, from assets/web, into build/web.
// Script modules, style sheets and media are served flat from /assets/ with an 8-character
// content hash before the extension.
import { defineConfig } from 'vite';
import { svelte } from '@sveltejs/vite-plugin-svelte';
import { mediaPlugin } from './tools/web/media-plugin.ts';
import { offlinePlugin } from './tools/web/offline-plugin.ts';
import { fileURLToPath } from 'node:url';
import { readdirSync, statSync, existsSync } from 'node:fs';
import { join, relative } from 'node:path';

const here = fileURLToPath(new URL('.', import.meta.url));
const webRoot = join(here, 'assets/web');

// Every index.html under assets/web is a page of the build.
function pages(dir: string, found: Record<string, string> = {}): Record<string, string> {
  for (const name of readdirSync(dir)) {
    const path = join(dir, name);
    if (name === 'public') continue;
    if (statSync(path).isDirectory()) pages(path, found);
    else if (name === 'index.html') found[relative(webRoot, dir) || 'main'] = path;
  }
  return found;
}

export default defineConfig({
  root: webRoot,
  base: '/',
  publicDir: join(webRoot, 'public'),
  // under vitest, runes modules are compiled for the client so that their effects run in Node
  plugins: [
    svelte(process.env.VITEST ? { dynamicCompileOptions: () => ({ generate: 'client' }) } : {}),
    // VELMORA_MEDIA_DIR points a trial build at another media folder (e.g. one with stand-ins for
    // pictures still being rendered); the shipped build always packs assets/media.
    mediaPlugin({ mediaDir: process.env.VELMORA_MEDIA_DIR ?? join(here, 'assets/media') }),
    offlinePlugin({ worker: join(here, 'runtime/offline/service-worker.js') }),
  ],
  resolve: {
    alias: {
      $core: join(here, 'build/wasm/velmora-core.js'),
      $runtime: join(here, 'runtime'),
      $ui: join(here, 'ui'),
      $content: join(here, 'content'),
    },
  },
  server: { fs: { allow: [here] } },
  // and Svelte itself resolves to its browser build (the server one never flushes effects)
  ...(process.env.VITEST ? { ssr: { resolve: { conditions: ['browser'] } } } : {}),
  // the documents' paper texture workers (ui/documents/texture.ts) are module scripts, served
  // flat from /assets/ like every other script
  worker: {
    format: 'es',
    rollupOptions: { output: { entryFileNames: 'assets/[name]-[hash].js', chunkFileNames: 'assets/[name]-[hash].js', assetFileNames: 'assets/[name]-[hash][extname]' } },
  },
  build: {
    outDir: join(here, 'build/web'),
    emptyOutDir: true,
    assetsDir: 'assets',
    assetsInlineLimit: 0,
    rollupOptions: {
      input: existsSync(webRoot) ? pages(webRoot) : {},
      output: {
        entryFileNames: 'assets/[name]-[hash].js',
        chunkFileNames: 'assets/[name]-[hash].js',
        assetFileNames: 'assets/[name]-[hash][extname]',
        // the names and IPC client shared by the game script and the native bridge module: one
        // chunk, which the game page announces for preloading
        manualChunks: (id: string) => (/runtime\/platform\/(constants|ipc)\.ts$/.test(id) ? 'pnc-shared' : undefined),
      },
    },
  },
  test: {
    root: here,
    include: ['runtime/**/*.test.ts', 'ui/**/*.test.ts', 'content/**/*.test.ts', 'assets/web/**/*.test.ts'],
    environment: 'node',
  },
});
