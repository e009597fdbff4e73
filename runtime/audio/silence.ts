// The silent clip that unlocks the voice element: 0.1 s of 8-bit mono PCM at 8000 Hz, built in
// memory so that unlocking never waits for a download.

const SAMPLES = 800;
const HEADER = 44;
/** Unsigned 8-bit PCM is silent at its midpoint. */
const SILENT_SAMPLE = 128;

function writeText(view: DataView, at: number, text: string): void {
  for (let i = 0; i < text.length; i += 1) view.setUint8(at + i, text.charCodeAt(i));
}

/** The clip's bytes: the 44-byte RIFF header and 800 data bytes of value 128. */
export function silentWavBytes(): Uint8Array {
  const bytes = new Uint8Array(HEADER + SAMPLES);
  const view = new DataView(bytes.buffer);
  writeText(view, 0, 'RIFF');
  view.setUint32(4, HEADER - 8 + SAMPLES, true);
  writeText(view, 8, 'WAVE');
  writeText(view, 12, 'fmt ');
  view.setUint32(16, 16, true);
  view.setUint16(20, 1, true); // PCM
  view.setUint16(22, 1, true); // mono
  view.setUint32(24, 8000, true); // samples per second
  view.setUint32(28, 8000, true); // bytes per second
  view.setUint16(32, 1, true); // block align
  view.setUint16(34, 8, true); // bits per sample
  writeText(view, 36, 'data');
  view.setUint32(40, SAMPLES, true);
  bytes.fill(SILENT_SAMPLE, HEADER);
  return bytes;
}

function base64(bytes: Uint8Array): string {
  let binary = '';
  for (const byte of bytes) binary += String.fromCharCode(byte);
  return btoa(binary);
}

let cached: string | undefined;

/** The clip as a "data:audio/wav;base64," address. */
export function silentClipUrl(): string {
  cached ??= 'data:audio/wav;base64,' + base64(silentWavBytes());
  return cached;
}
