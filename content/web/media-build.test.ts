// The web build of a small page through the media plugin: every media file is emitted flat under
// /assets/ with its served name, the fonts come out under their family, subset, weight and style
// with a hash, the sounds stay inside the script, and the page links its icons.

import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { build } from 'vite';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { mediaPlugin } from '../../tools/web/media-plugin';
import { scanMedia, servedFiles } from '../../tools/web/media-manifest';

const repo = join(__dirname, '../..');
const mediaDir = join(repo, 'assets/media');
const fontsCss = join(repo, 'ui/fonts/fonts.css');

let root: string;
let served: string[];
let html: string;
let script: string;

beforeAll(async () => {
  root = mkdtempSync(join(tmpdir(), 'velmora-web-'));
  writeFileSync(join(root, 'index.html'), '<!doctype html><html><head><title>t</title></head><body><script type="module" src="./main.ts"></script></body></html>');
  writeFileSync(
    join(root, 'main.ts'),
    `import '${fontsCss}';\nimport { assetTable, voices, sounds } from 'virtual:velmora-media';\n(globalThis as any).media = { assetTable, voices, sounds };\n`,
  );
  await build({
    configFile: false,
    root,
    logLevel: 'silent',
    plugins: [mediaPlugin({ mediaDir })],
    build: {
      outDir: join(root, 'out'),
      assetsDir: 'assets',
      assetsInlineLimit: 0,
      rollupOptions: { output: { assetFileNames: 'assets/[name]-[hash][extname]', entryFileNames: 'assets/[name]-[hash].js' } },
    },
  });
  served = readdirSync(join(root, 'out/assets'));
  html = readFileSync(join(root, 'out/index.html'), 'utf8');
  script = served.filter((n) => n.endsWith('.js')).map((n) => readFileSync(join(root, 'out/assets', n), 'utf8')).join('\n');
}, 120_000);

afterAll(() => rmSync(root, { recursive: true, force: true }));

describe('web build', () => {
  it('emits every media file under its served name with its bytes', () => {
    for (const f of servedFiles(scanMedia(mediaDir))) {
      expect(served, f.logical).toContain(f.served);
      expect(readFileSync(join(root, 'out/assets', f.served)).equals(f.bytes), f.logical).toBe(true);
    }
    expect(served.filter((n) => n.endsWith('.mp3'))).toHaveLength(204); // the sounds are not files
    expect(script).toContain('data:audio/mpeg;base64,');
    expect(script).toContain('/assets/hint.1-');
  });

  it('serves the 91 font faces as WOFF2 and WOFF under family, subset, weight, style and hash', () => {
    const fonts = served.filter((n) => /\.woff2?$/.test(n));
    expect(fonts.filter((n) => n.endsWith('.woff2'))).toHaveLength(91);
    expect(fonts.filter((n) => n.endsWith('.woff'))).toHaveLength(91);
    for (const n of fonts) expect(n).toMatch(/^[a-z]+(?:-[a-z]+)*-(?:latin|latin-ext|cyrillic|cyrillic-ext|greek|greek-ext|vietnamese|math|symbols)-[1-9]00-(?:normal|italic)-[A-Za-z0-9_-]{8}\.woff2?$/);
    expect(fonts).toContainEqual(expect.stringMatching(/^caveat-latin-700-normal-[A-Za-z0-9_-]{8}\.woff2$/));
  });

  it('keeps swap, the Unicode range and the WOFF fallback of every face', () => {
    const css = served.filter((n) => n.endsWith('.css')).map((n) => readFileSync(join(root, 'out/assets', n), 'utf8')).join('');
    const faces = css.match(/@font-face\{[^}]*\}/g) ?? [];
    expect(faces).toHaveLength(91);
    for (const face of faces) {
      expect(face).toContain('font-display:swap');
      expect(face).toMatch(/unicode-range:U\+/);
      expect(face).toMatch(/src:url\([^)]+\.woff2\)format\("woff2"\),url\([^)]+\.woff\)format\("woff"\)/);
    }
    expect(css).toMatch(/--pnc-font-hand:"Caveat",\s*cursive/);
  });

  it('links the three page icons', () => {
    expect(html).toMatch(/<link rel="icon" href="\/assets\/favicon-[A-Za-z0-9_-]{8}\.ico"/);
    expect(html).toMatch(/<link rel="icon" href="\/assets\/favicon-32-[A-Za-z0-9_-]{8}\.png" type="image\/png"/);
    expect(html).toMatch(/<link rel="apple-touch-icon" href="\/assets\/apple-touch-icon-[A-Za-z0-9_-]{8}\.png"/);
  });
});
