// Runs in Node over a happy-dom window of its own.
import { Window as HappyWindow } from 'happy-dom';
import { describe, expect, it, vi } from 'vitest';
import { releasedWhenRemoved } from './release';

describe('releasedWhenRemoved', () => {
  it('stops a removed film and reloads it without a source, so that its player goes', () => {
    const document = new HappyWindow().document as unknown as Document;
    const video = document.createElement('video');
    video.setAttribute('src', 'blob:film');
    document.body.append(video);
    const pause = vi.spyOn(video, 'pause');
    const sourceAtLoad: boolean[] = [];
    vi.spyOn(video, 'load').mockImplementation(() => void sourceAtLoad.push(video.hasAttribute('src')));
    const action = releasedWhenRemoved(video);
    video.remove();
    action.destroy();
    expect(pause).toHaveBeenCalled();
    expect(sourceAtLoad).toEqual([false]);
  });
});
