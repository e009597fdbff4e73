// Loads build/wasm/velmora-core.js in Node, the same files the game page loads.
//
// The glue is built for browsers only (see core/CMakeLists.txt), so Node hands it the .wasm bytes
// as `wasmBinary` instead of letting it fetch them. VELMORA_CORE_DIR points at another build.

import { readFile } from 'node:fs/promises';
import { pathToFileURL } from 'node:url';

const defaultDir = new URL('../../../build/wasm/', import.meta.url);

export async function loadCore(dir = process.env.VELMORA_CORE_DIR) {
  const base = dir ? pathToFileURL(dir.endsWith('/') ? dir : `${dir}/`) : defaultDir;
  const { default: createVelmoraCore } = await import(new URL('velmora-core.js', base).href);
  const wasmBinary = await readFile(new URL('velmora-core.wasm', base));
  return createVelmoraCore({ wasmBinary });
}
