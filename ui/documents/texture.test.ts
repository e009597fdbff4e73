// The texture worker pool, with stand-in workers: how a texture is cut into bands, each band put
// where it belongs as it arrives, and what a fault or a worker that cannot start does.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { BandReply, BandRequest } from './texture';
import { bandsOf, IDLE_MS, TextureWorkers } from './texture';

// A worker that answers each request with the band's rows filled with its first row's number,
// or with what `answer` makes of it.
class StandInWorker {
  onmessage: ((event: MessageEvent<BandReply>) => void) | null = null;
  onerror: ((event: ErrorEvent) => void) | null = null;
  requests: BandRequest[] = [];
  terminated = false;
  constructor(private readonly answer?: (request: BandRequest) => BandReply) {}

  postMessage(request: BandRequest): void {
    this.requests.push(request);
    const { job, rows, w, scale } = request;
    const width = Math.round(w * scale);
    const reply = this.answer?.(request) ?? {
      job,
      first: rows.first,
      width,
      height: rows.count,
      pixels: new Uint8ClampedArray(width * rows.count * 4).fill(rows.first).buffer,
      ms: 1,
    };
    queueMicrotask(() => this.onmessage?.({ data: reply } as MessageEvent<BandReply>));
  }

  fail(): void {
    this.onerror?.({ message: 'no such script', preventDefault: () => {} } as ErrorEvent);
  }

  terminate(): void {
    this.terminated = true;
  }
}

function pool(size: number, answer?: (request: BandRequest) => BandReply) {
  const workers: StandInWorker[] = [];
  const textures = new TextureWorkers(size, () => {
    const worker = new StandInWorker(answer);
    workers.push(worker);
    return worker as unknown as Worker;
  });
  return { textures, workers };
}

beforeEach(() => {
  vi.stubGlobal(
    'ImageData',
    class {
      constructor(readonly data: Uint8ClampedArray, readonly width: number, readonly height: number) {}
    },
  );
});
afterEach(() => vi.unstubAllGlobals());

describe('bandsOf', () => {
  it.each([
    [10, 1, [[0, 10]]],
    [10, 4, [[0, 3], [3, 3], [6, 3], [9, 1]]],
    [3, 8, [[0, 1], [1, 1], [2, 1]]],
    [1, 0, [[0, 1]]],
  ])('cuts %i rows for %i workers', (height, count, bands) => {
    expect(bandsOf(height, count)).toEqual(bands.map(([first, rows]) => ({ first, count: rows })));
  });
});

describe('TextureWorkers', () => {
  it('starts its workers on the first texture, shares the bands out and puts each at its row', async () => {
    const { textures, workers } = pool(2);
    expect(workers).toHaveLength(0);
    const put: [number, number, number][] = [];
    await textures.paint({ seed: 1 }, 10, 10, 1, 10, (image, first) => put.push([first, image.height, image.data[0]!]));
    expect(workers).toHaveLength(2);
    // Two bands a worker, so that the first ones are put while the last ones are painted.
    expect(workers.map((w) => w.requests.map((r) => r.rows.first))).toEqual([[0, 6], [3, 9]]);
    expect(put.sort((a, b) => a[0] - b[0])).toEqual([[0, 3, 0], [3, 3, 3], [6, 3, 6], [9, 1, 9]]);
    await textures.paint({ seed: 1 }, 10, 10, 1, 10, () => {});
    expect(workers).toHaveLength(2);
  });

  it('stops its workers after a while without a texture and starts new ones for the next', async () => {
    vi.useFakeTimers();
    try {
      const { textures, workers } = pool(2);
      await textures.paint({ seed: 1 }, 10, 10, 1, 10, () => {});
      vi.advanceTimersByTime(IDLE_MS - 1);
      await textures.paint({ seed: 1 }, 10, 10, 1, 10, () => {});
      vi.advanceTimersByTime(IDLE_MS - 1);
      expect([textures.running, workers.some((w) => w.terminated)]).toEqual([2, false]);
      vi.advanceTimersByTime(1);
      expect([textures.running, workers.every((w) => w.terminated)]).toEqual([0, true]);
      await textures.paint({ seed: 1 }, 10, 10, 1, 10, () => {});
      expect([textures.running, workers.length]).toEqual([2, 4]);
    } finally {
      vi.useRealTimers();
    }
  });

  it('fails a texture with the fault a worker answers', async () => {
    const { textures } = pool(1, ({ job, rows }) => ({ job, first: rows.first, error: 'paper surface without seed' }));
    await expect(textures.paint({}, 10, 10, 1, 10, () => {})).rejects.toThrow('paper surface without seed');
    expect(textures.broken).toBe(false);
  });

  it('fails every texture in flight and stops for good when a worker cannot start', async () => {
    const { textures, workers } = pool(2, ({ job }) => ({ job: job + 1000, first: 0, error: 'never heard' }));
    const painting = textures.paint({ seed: 1 }, 10, 10, 1, 10, () => {});
    workers[1]!.fail();
    await expect(painting).rejects.toThrow('paper worker failed: no such script');
    expect(textures.broken).toBe(true);
    expect(workers.every((w) => w.terminated)).toBe(true);
  });
});
