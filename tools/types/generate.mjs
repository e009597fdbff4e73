// Writes core/generated/velmora-types.ts from core/schema/velmora.json (`make types`).

import { readFileSync, writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

import { descriptionPath, generate, generatedPath } from './description.mjs';

const root = fileURLToPath(new URL('../../', import.meta.url));
const description = JSON.parse(readFileSync(root + descriptionPath, 'utf8'));
writeFileSync(root + generatedPath, generate(description));
console.log(`wrote ${generatedPath}`);
