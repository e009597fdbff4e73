// Films, clips and canvases let go of what they hold as soon as they leave the page.

/**
 * An action for film and clip elements: when the element leaves the page it lets go of its source
 * at once. A removed video element otherwise keeps its decoder and frame buffers (in the desktop
 * host a whole GStreamer pipeline, about 10 MiB) until the garbage collector happens to take it.
 */
export function releasedWhenRemoved(video: HTMLMediaElement): { destroy(): void } {
  return {
    destroy() {
      video.pause();
      video.removeAttribute('src');
      video.load();
    },
  };
}

/**
 * The same for a canvas: its pixels go when it leaves the page. A removed canvas otherwise keeps
 * them until the garbage collector takes it; in the desktop host a document's canvas of a few
 * MiB waited there through the next rounds of the flat.
 */
export function emptiedWhenRemoved(canvas: HTMLCanvasElement): { destroy(): void } {
  return {
    destroy() {
      canvas.width = canvas.height = 0;
    },
  };
}
