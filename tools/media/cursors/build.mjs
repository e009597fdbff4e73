// Draws the cursor sprite sheets: one horizontal strip of square frames per cursor kind.
//
// Each frame is an SVG of our own around Phosphor paths, rasterised by rsvg-convert, joined by
// ImageMagick and encoded as lossless WebP by cwebp. The arrow's tip sits on the sheet's hot spot
// (0.035 of the frame), which is where the game places the pointer.
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const root = new URL('../../../', import.meta.url).pathname;
const sources = join(root, 'assets/src/cursors');
const out = join(root, 'assets/media/cursors');
const config = JSON.parse(readFileSync(join(sources, 'cursors.json'), 'utf8'));

// ─── Drawing ────────────────────────────────────────────────────────────────────────────────────

const INK = '#16181c';
const ARROW_TIP = 34; // the tip of Phosphor's cursor arrow, in its 256-unit box
const ARROW_SPAN = 188; // from the tip to the far end of the arrow's tail

function iconPath(name) {
  const svg = readFileSync(join(sources, 'icons', `${name}-fill.svg`), 'utf8');
  const paths = [...svg.matchAll(/<path d="([^"]+)"/g)].map((m) => m[1]);
  if (paths.length === 0) throw new Error(`no path in icon ${name}`);
  return paths.join(' ');
}

// A filled shape with a dark outline of `outline` pixels around it, scaled from the 256 box.
function shape(d, x, y, scale, outline) {
  const stroke = (2 * outline) / scale;
  return `<g transform="translate(${x} ${y}) scale(${scale})" filter="url(#shadow)">
    <path d="${d}" fill="none" stroke="${INK}" stroke-width="${stroke}" stroke-linejoin="round"/>
    <path d="${d}" fill="#ffffff"/>
  </g>`;
}

// The arrow with its tip at the hot spot; `size` is its span in pixels.
function arrow(size, frame, outline) {
  const scale = size / ARROW_SPAN;
  const tip = config.hotSpot * frame + outline * 0.3;
  return shape(iconPath('cursor'), tip - ARROW_TIP * scale, tip - ARROW_TIP * scale, scale, outline);
}

function frameSvg(icon, frame) {
  const u = frame / 64; // the layout below is drawn for 64-pixel frames
  const parts = [];
  if (icon === 'cursor') parts.push(arrow(40 * u, frame, 1.7 * u));
  else {
    const box = 38 * u;
    parts.push(shape(iconPath(icon), frame - box - 1.5 * u, frame - box - 1.5 * u, box / 256, 1.7 * u));
    parts.push(arrow(24 * u, frame, 1.5 * u));
  }
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${frame}" height="${frame}" viewBox="0 0 ${frame} ${frame}">
  <defs><filter id="shadow" x="-20%" y="-20%" width="150%" height="150%">
    <feGaussianBlur in="SourceAlpha" stdDeviation="${1.2 * u}"/>
    <feOffset dx="${0.8 * u}" dy="${1.2 * u}" result="blur"/>
    <feComponentTransfer><feFuncA type="linear" slope="0.45"/></feComponentTransfer>
    <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
  </filter></defs>
  ${parts.join('\n  ')}
</svg>`;
}

// ─── Sheets ─────────────────────────────────────────────────────────────────────────────────────

function buildSheet(kind, icons, work) {
  const frame = config.frame;
  const pngs = icons.map((icon, i) => {
    const svg = join(work, `${kind}-${i}.svg`);
    const png = join(work, `${kind}-${i}.png`);
    writeFileSync(svg, frameSvg(icon, frame));
    execFileSync('rsvg-convert', ['-w', String(frame), '-h', String(frame), '-o', png, svg]);
    return png;
  });
  const strip = join(work, `${kind}.png`);
  execFileSync('convert', [...pngs, '-background', 'none', '+append', '+repage', '-strip', strip]);
  const webp = join(out, `${kind}.webp`);
  execFileSync('cwebp', ['-quiet', '-lossless', '-exact', '-metadata', 'none', strip, '-o', webp]);
  console.log(`cursors: ${kind} ${icons.length} frame(s) of ${frame} px`);
}

mkdirSync(out, { recursive: true });
const work = mkdtempSync(join(tmpdir(), 'velmora-cursors-'));
try {
  for (const [kind, icons] of Object.entries(config.sheets)) buildSheet(kind, icons, work);
} finally {
  rmSync(work, { recursive: true, force: true });
}
