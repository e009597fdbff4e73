// Reads the frame headers of an MPEG audio stream (the game's interface sounds).
//
// A stream of the game is nothing but MPEG-1 Layer III frames back to back: no ID3 tag and no
// Xing/LAME information frame, so that the frame count is the sound's length (1152 samples each).
// An information frame is an ordinary-looking frame whose side information is zero and whose
// body starts with "Xing", "Info" or "VBRI"; it is reported as such rather than counted.

const BITRATES_V1_L3 = [0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320];
const RATES_V1 = [44100, 48000, 32000];

/**
 * @typedef {{ frames: number, bitrate: number, sampleRate: number, channels: number,
 *             infoFrames: number, samples: number }} StreamInfo
 */

/** One frame header at `at`, or a reason why there is none. */
function header(bytes, at) {
  if (at + 4 > bytes.length) return { error: `truncated header at byte ${at}` };
  const [b0, b1, b2, b3] = [bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]];
  if (b0 !== 0xff || (b1 & 0xe0) !== 0xe0) return { error: `no frame sync at byte ${at}` };
  const version = (b1 >> 3) & 3;
  const layer = (b1 >> 1) & 3;
  if (version !== 3 || layer !== 1) return { error: `frame at byte ${at} is not MPEG-1 Layer III` };
  const bitrate = BITRATES_V1_L3[(b2 >> 4) & 15];
  const sampleRate = RATES_V1[(b2 >> 2) & 3];
  if (!bitrate || !sampleRate) return { error: `bad bit rate or sample rate at byte ${at}` };
  const padding = (b2 >> 1) & 1;
  const mono = (b3 >> 6) === 3;
  const length = Math.floor((144 * bitrate * 1000) / sampleRate) + padding;
  return { bitrate, sampleRate, channels: mono ? 1 : 2, length, protected: (b1 & 1) === 0 };
}

function isInfoFrame(bytes, at, h) {
  const sideInfo = h.channels === 1 ? 17 : 32;
  const tagAt = at + 4 + (h.protected ? 2 : 0) + sideInfo;
  const tag = String.fromCharCode(...bytes.subarray(tagAt, tagAt + 4));
  const vbri = String.fromCharCode(...bytes.subarray(at + 36, at + 40));
  return tag === 'Xing' || tag === 'Info' || vbri === 'VBRI';
}

/**
 * Walks every frame of `bytes` (a Uint8Array). Throws on anything that is not a frame, so that
 * tags or trailing bytes are found too.
 * @param {Uint8Array} bytes
 * @returns {StreamInfo}
 */
export function readFrames(bytes) {
  let at = 0;
  let frames = 0;
  let infoFrames = 0;
  let first = null;
  while (at < bytes.length) {
    const h = header(bytes, at);
    if ('error' in h) throw new Error(h.error);
    if (at + h.length > bytes.length) throw new Error(`frame at byte ${at} runs past the end`);
    first ??= h;
    if (h.bitrate !== first.bitrate || h.sampleRate !== first.sampleRate || h.channels !== first.channels)
      throw new Error(`frame at byte ${at} changes the stream format`);
    if (isInfoFrame(bytes, at, h)) infoFrames += 1;
    else frames += 1;
    at += h.length;
  }
  if (!first) throw new Error('no frames');
  return {
    frames,
    infoFrames,
    bitrate: first.bitrate,
    sampleRate: first.sampleRate,
    channels: first.channels,
    samples: frames * 1152,
  };
}
