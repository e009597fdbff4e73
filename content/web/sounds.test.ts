// The four interface sounds: plain MPEG-1 Layer III streams of exactly the frames the game
// expects, embedded in the script as data addresses.

import { describe, expect, it } from 'vitest';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { readFrames } from '../../tools/media/sounds/mpeg-frames.mjs';
import { sounds } from './media';

const dir = join(__dirname, '../../assets/media/sounds');

describe('interface sounds', () => {
  it.each([
    ['select', 17],
    ['move', 38],
    ['journal', 33],
    ['hint', 63],
  ] as const)('%s is %i frames of mono 44.1 kHz 128 kbit/s and nothing else', (name, frames) => {
    const info = readFrames(new Uint8Array(readFileSync(join(dir, `${name}.mp3`))));
    expect(info).toMatchObject({ frames, infoFrames: 0, channels: 1, sampleRate: 44100, bitrate: 128 });
  });

  it('embeds each file byte for byte as a data address', () => {
    expect(Object.keys(sounds).sort()).toEqual(['hint', 'journal', 'move', 'select']);
    for (const [name, url] of Object.entries(sounds)) {
      expect(url.startsWith('data:audio/mpeg;base64,')).toBe(true);
      const bytes = Buffer.from(url.slice('data:audio/mpeg;base64,'.length), 'base64');
      expect(bytes.equals(readFileSync(join(dir, `${name}.mp3`)))).toBe(true);
    }
  });
});

describe('frame reader', () => {
  const select = new Uint8Array(readFileSync(join(dir, 'select.mp3')));

  it('refuses a tag or trailing bytes instead of miscounting', () => {
    const tagged = new Uint8Array([...new TextEncoder().encode('ID3'), 4, 0, 0, 0, 0, 0, 0, ...select]);
    expect(() => readFrames(tagged)).toThrow('no frame sync at byte 0');
    expect(() => readFrames(select.subarray(0, select.length - 10))).toThrow('runs past the end');
  });

  it('counts an information frame apart from the audio', () => {
    // A LAME "Info" frame: a frame whose side information is zero and whose body starts "Info".
    const frame = select.slice(0, 418);
    frame.fill(0, 4);
    frame.set(new TextEncoder().encode('Info'), 4 + 17);
    const length = 417 + ((frame[2]! >> 1) & 1);
    const info = readFrames(new Uint8Array([...frame.subarray(0, length), ...select]));
    expect(info).toMatchObject({ frames: 17, infoFrames: 1 });
  });
});
