import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { findViolations } from './layers.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '../..');

test('the tree uses its parts one way', () => {
  assert.deepEqual(findViolations(root), []);
});

test('a use against the direction is found, one along it is not', () => {
  // file, its text, the part it may not use ("" when the use is allowed)
  const cases = [
    ['engine/src/a.cpp', '#include "velmora/content/quorril.hpp"', 'content'],
    ['engine/src/b.cpp', '#include "velmora/engine/case.hpp"\n#include <vector>', ''],
    ['render/src/c.cpp', '#include "velmora/engine/random.hpp"', ''],
    ['render/src/d.cpp', '#  include "../../core/src/binding.hpp"', 'core'],
    ['content/quorril/e.cpp', '#include "velmora/render/outline.hpp"', ''],
    ['runtime/game/f.ts', "import type { Box } from '$ui/scene/photoBox';", 'ui'],
    ['runtime/game/g.ts', "export { fit } from '../../ui/documents/fit';", 'ui'],
    ['runtime/game/h.ts', "const view = await import('../../ui/App.svelte');", 'ui'],
    ['runtime/game/i.ts', "import type { Game } from '$core';\nimport { tick } from 'svelte';", ''],
    ['ui/scene/j.svelte', "<script lang=\"ts\">\n  import { assetTable } from '$content/web/media';\n</script>", 'media'],
    ['ui/scene/k.ts', "import { shippedOptions } from '../../assets/web/game/config';", 'page'],
    ['content/quorril/views/L.svelte', "<script>\n  import Button from '$ui/controls/Button.svelte';\n</script>", ''],
    ['runtime/game/m.test.ts', "import App from '$ui/App.svelte';", ''],
    ['assets/web/game/main.ts', "import { fontRoles } from '$content/web/fonts';", ''],
  ];
  const dir = mkdtempSync(join(tmpdir(), 'layers-'));
  try {
    for (const [file, text] of cases) {
      mkdirSync(join(dir, dirname(file)), { recursive: true });
      writeFileSync(join(dir, file), text);
    }
    const found = new Map(findViolations(dir).map((v) => [v.file, v.part]));
    for (const [file, , part] of cases) assert.equal(found.get(file) ?? '', part, file);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});
