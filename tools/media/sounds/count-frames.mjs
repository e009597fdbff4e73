#!/usr/bin/env node
// Prints the audio frame count of an MP3 file, or fails with the reason it is not a plain stream.
import { readFileSync } from 'node:fs';
import { readFrames } from './mpeg-frames.mjs';

try {
  const info = readFrames(new Uint8Array(readFileSync(process.argv[2])));
  if (info.infoFrames) throw new Error(`${info.infoFrames} information frame(s)`);
  process.stdout.write(`${info.frames}\n`);
} catch (error) {
  process.stderr.write(`${process.argv[2]}: ${error.message}\n`);
  process.exit(1);
}
