// Writes ui/fonts/fonts.css, the game's web fonts, from the @fontsource packages: one @font-face
// per family, weight, style and subset (WOFF2 with a WOFF fallback, font-display swap, the
// subset's Unicode range from the package's own unicode.json), and the interface's four font
// properties. Also collects the font and icon licence texts for /licenses/.
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const root = new URL('../../../', import.meta.url).pathname;
const packages = join(root, 'node_modules/@fontsource');
const cssFile = join(root, 'ui/fonts/fonts.css');
const licences = join(root, 'assets/web/public/licenses');

// ─── The families ───────────────────────────────────────────────────────────────────────────────

const FAMILIES = [
  { id: 'inter', faces: [300, 400, 500, 600, 700, 800], subsets: ['cyrillic', 'cyrillic-ext', 'greek', 'greek-ext', 'latin', 'latin-ext', 'vietnamese'] },
  { id: 'lora', faces: [400, 700, '400 italic'], subsets: ['cyrillic', 'cyrillic-ext', 'latin', 'latin-ext', 'math', 'symbols', 'vietnamese'] },
  { id: 'caveat', faces: [500, 700], subsets: ['cyrillic', 'cyrillic-ext', 'latin', 'latin-ext'] },
  { id: 'courier-prime', faces: [400, 700], subsets: ['latin', 'latin-ext'] },
  { id: 'pt-mono', faces: [400], subsets: ['cyrillic', 'cyrillic-ext', 'latin', 'latin-ext'] },
  { id: 'special-elite', faces: [400], subsets: ['latin', 'latin-ext'] },
  { id: 'reenie-beanie', faces: [400], subsets: ['latin'] },
  { id: 'neucha', faces: [400], subsets: ['cyrillic', 'latin'] },
  { id: 'shadows-into-light', faces: [400], subsets: ['latin', 'latin-ext'] },
  { id: 'bad-script', faces: [400], subsets: ['cyrillic', 'cyrillic-ext', 'latin', 'latin-ext', 'vietnamese'] },
];

// The interface's own font properties; documents and decals use the font roles of content/web/media.ts.
const PROPERTIES = {
  '--pnc-font-sans': '"Inter", system-ui, sans-serif',
  '--pnc-font-serif': '"Lora", Georgia, serif',
  '--pnc-font-display': '"Special Elite", "PT Mono", monospace',
  '--pnc-font-hand': '"Caveat", cursive',
};
// Per language, the properties whose first family lacks its letters, set wholly in the first family
// that has them (a letter-by-letter fallback mixes two faces in one word). The root view carries
// the game language in its lang attribute.
const LANGUAGE_PROPERTIES = {
  ru: { '--pnc-font-display': '"PT Mono", monospace' },
};

// ─── Faces ──────────────────────────────────────────────────────────────────────────────────────

function faces(family) {
  const dir = join(packages, family.id);
  const meta = JSON.parse(readFileSync(join(dir, 'metadata.json'), 'utf8'));
  const ranges = JSON.parse(readFileSync(join(dir, 'unicode.json'), 'utf8'));
  const rules = [];
  for (const face of family.faces) {
    const [weight, style = 'normal'] = String(face).split(' ');
    for (const subset of family.subsets) {
      const base = `${family.id}-${subset}-${weight}-${style}`;
      for (const ext of ['woff2', 'woff'])
        if (!existsSync(join(dir, 'files', `${base}.${ext}`))) throw new Error(`fonts: ${base}.${ext} is not in @fontsource/${family.id}`);
      if (!ranges[subset]) throw new Error(`fonts: no Unicode range for ${family.id} ${subset}`);
      const url = (ext) => `url(../../node_modules/@fontsource/${family.id}/files/${base}.${ext}) format('${ext}')`;
      rules.push(`/* ${base} */
@font-face {
  font-family: '${meta.family}';
  font-style: ${style};
  font-display: swap;
  font-weight: ${weight};
  src: ${url('woff2')}, ${url('woff')};
  unicode-range: ${ranges[subset]};
}`);
    }
  }
  return rules;
}

// ─── Output ─────────────────────────────────────────────────────────────────────────────────────

const rules = FAMILIES.flatMap(faces);
const block = (selector, properties) =>
  `${selector} {\n${Object.entries(properties).map(([k, v]) => `  ${k}: ${v};`).join('\n')}\n}`;
const root_ = [
  block(':root', PROPERTIES),
  ...Object.entries(LANGUAGE_PROPERTIES).map(([lang, properties]) => block(`.pnc-root:lang(${lang})`, properties)),
].join('\n\n');
mkdirSync(join(root, 'ui/fonts'), { recursive: true });
writeFileSync(
  cssFile,
  `/* The game's web fonts (${rules.length} faces, each WOFF2 with a WOFF fallback) and the interface's font
   properties. Written by tools/media/fonts/build from the @fontsource packages: edit that, not this. */

${root_}

${rules.join('\n\n')}\n`,
);

function licence(pkg) {
  const dir = join(root, 'node_modules', pkg);
  const { version } = JSON.parse(readFileSync(join(dir, 'package.json'), 'utf8'));
  return `${'='.repeat(78)}\n${pkg} ${version}\n${'='.repeat(78)}\n\n${readFileSync(join(dir, 'LICENSE'), 'utf8').trim()}\n`;
}
mkdirSync(licences, { recursive: true });
writeFileSync(
  join(licences, 'fonts.txt'),
  `The fonts of Velmora, served as web fonts, and their licences.\n\n${FAMILIES.map((f) => licence(`@fontsource/${f.id}`)).join('\n')}`,
);
writeFileSync(
  join(licences, 'icons.txt'),
  `The cursor pictures of Velmora are drawn from the Phosphor icon set.\n\n${licence('@phosphor-icons/core')}`,
);
console.log(`fonts: ${rules.length} faces, ${rules.length * 2} files`);
