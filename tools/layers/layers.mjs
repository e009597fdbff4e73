// Which part of the tree may use which: the rules engine at the bottom, the page entries at the
// top, the case beside them. Each source file belongs to the first part whose folder holds it; an
// import or include that reaches a part the file's part may not use is a finding. Tests, fuzz
// targets and benchmarks stand outside the game and may use whatever they exercise.

import { readdirSync, readFileSync, statSync } from 'node:fs';
import { dirname, join, relative, resolve, sep } from 'node:path';

/**
 * The parts, most specific folder first, with the parts each may use besides itself. `page`
 * marks a page entry, which puts everything together and may use any part.
 */
export const PARTS = [
  // C++
  { name: 'engine', dir: 'engine', uses: [] },
  { name: 'render', dir: 'render', uses: ['engine'] },
  { name: 'content', dir: 'content/include', uses: ['engine', 'render'] },
  { name: 'content', dir: 'content/quorril', ext: 'cpp', uses: ['engine', 'render'] },
  { name: 'content', dir: 'content/text', uses: ['engine', 'render'] },
  { name: 'content', dir: 'content/locales', uses: ['engine', 'render'] },
  { name: 'content', dir: 'content/tests', uses: ['engine', 'render'] },
  { name: 'core', dir: 'core', uses: ['engine', 'render', 'content'] },
  { name: 'cli', dir: 'tools/cli', uses: ['engine', 'render', 'content'] },
  { name: 'packer', dir: 'tools/packer', uses: [] },
  { name: 'host', dir: 'host', uses: ['plugins', 'packer'] },
  { name: 'plugins', dir: 'plugins', uses: ['host'] },
  // TypeScript and Svelte
  { name: 'page', dir: 'assets/web', page: true },
  { name: 'page', dir: 'ui/documents/bench', page: true },
  { name: 'case views', dir: 'content/quorril/views', uses: ['core', 'runtime', 'ui'] },
  { name: 'media', dir: 'content/web', uses: [] },
  { name: 'ui', dir: 'ui', uses: ['core', 'runtime'] },
  { name: 'runtime', dir: 'runtime', uses: ['core'] },
];

const CPP = /\.(cpp|hpp|h)$/;
const OUTSIDE = /(^|\/)(tests?|fuzz|bench|testing)\/|\.test\.ts$|_test\.cpp$/;
const SCRIPT = /\.(ts|mts|svelte)$/;
const ALIASES = { $core: 'core/velmora-core.d.ts', '$runtime/': 'runtime/', '$ui/': 'ui/', '$content/': 'content/' };
// An include "velmora/<part>/…" names the part by its folder under include/.
const INCLUDE_PARTS = { engine: 'engine', render: 'render', content: 'content', host: 'host', packer: 'packer' };

function partOf(path) {
  const posix = path.split(sep).join('/');
  for (const part of PARTS) {
    const inside = posix === part.dir || posix.startsWith(part.dir + '/');
    if (inside && (!part.ext || posix.endsWith('.' + part.ext))) return part;
  }
  return undefined;
}

function* sources(root, dir = '') {
  for (const name of readdirSync(join(root, dir))) {
    if (name === 'node_modules' || name.startsWith('.') || name === 'build') continue;
    const path = join(dir, name);
    if (statSync(join(root, path)).isDirectory()) yield* sources(root, path);
    else if (CPP.test(name) || SCRIPT.test(name)) yield path;
  }
}

/** The tree paths (or part names) a file's imports and includes reach; packages are left out. */
function reached(root, file, text) {
  const found = [];
  const here = dirname(file);
  if (CPP.test(file)) {
    for (const [, target] of text.matchAll(/^\s*#\s*include\s+"([^"]+)"/gm)) {
      const named = /^velmora\/([^/]+)\//.exec(target);
      if (named) found.push({ target, part: INCLUDE_PARTS[named[1]] ?? named[1] });
      else if (target.includes('/')) found.push({ target, path: relative(root, resolve(root, here, target)) });
    }
    return found;
  }
  const specifiers = /(?:^|[\s;}])(?:import|export)\s[^'"`;]*?from\s*['"]([^'"]+)['"]|(?:^|[\s;(])import\s*\(?\s*['"]([^'"]+)['"]/gm;
  for (const match of text.matchAll(specifiers)) {
    const target = match[1] ?? match[2];
    const alias = Object.keys(ALIASES).find((a) => target === a || (a.endsWith('/') && target.startsWith(a)));
    if (alias) found.push({ target, path: ALIASES[alias] + target.slice(alias.length) });
    else if (target.startsWith('.')) found.push({ target, path: relative(root, resolve(root, here, target)) });
  }
  return found;
}

/** Every use of a part that the using file's part may not use: `{file, target, part}`. */
export function findViolations(root) {
  const violations = [];
  for (const file of sources(root)) {
    const own = partOf(file);
    if (!own || own.page || OUTSIDE.test(file.split(sep).join('/'))) continue;
    for (const { target, path, part } of reached(root, file, readFileSync(join(root, file), 'utf8'))) {
      const name = part ?? partOf(path)?.name;
      if (name === undefined || name === own.name || own.uses.includes(name)) continue;
      if (path !== undefined && partOf(path)?.page) {
        violations.push({ file, target, part: 'page' });
        continue;
      }
      violations.push({ file, target, part: name });
    }
  }
  return violations;
}
