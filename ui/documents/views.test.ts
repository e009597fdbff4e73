// The document views: the paper's pending marker and text layer, and the viewer's pager and keys.
import '../testing/dom';
import { flushSync, tick } from 'svelte';
import { afterEach, describe, expect, it } from 'vitest';
import { click, FakeRuntime, mountView, type Mounted } from '../puzzles/testing/fakeRuntime.svelte';
import DocumentViewer from './DocumentViewer.svelte';
import Paper from './Paper.svelte';

let view: Mounted | undefined;
afterEach(() => {
  view?.destroy();
  view = undefined;
});

const block = { x: 10, y: 20, w: 300, h: 80, font: 'hand', size: 40, color: '#1c2a76eb' };
const documents = {
  note: { size: [400, 300], rot: 2, blocks: [{ ...block, name: 'body', key: 'doc.note.body' }, { ...block, name: 'date', literal: '29.06.2019', blur: true }] },
  other: { size: [100, 100], blocks: [] },
  piece: { size: [50, 40], blocks: [], crop: { of: 'note', outline: [[5, 10], [55, 10], [55, 50]] } },
  half: { size: [400, 150], blocks: [], crop: { of: 'note', outline: [[0, 0], [400, 0], [400, 150], [0, 150]] } },
};
const strings = { 'doc.note.body': 'Look under the rooster.', 'ui.doc.close': 'Close', 'title.k': 'A note' };
const fonts = { hand: { family: "'Caveat', cursive", weight: 500 } };

async function settle(): Promise<void> {
  for (let i = 0; i < 5; i++) await tick();
  flushSync();
}

describe('Paper', () => {
  it('lays the blocks over the sheet in their fonts and clears its pending mark once fitted', async () => {
    const runtime = new FakeRuntime({ documents }, strings, { fonts });
    view = mountView(runtime, Paper, { id: 'note' });
    const paper = view.root.querySelector('.paper') as HTMLElement;
    expect(paper.dataset.doc).toBe('note');
    expect(paper.dataset.pending).toBe('paper');
    await settle();
    expect(paper.dataset.pending).toBeUndefined();
    const blocks = Array.from(paper.querySelectorAll<HTMLElement>('[data-block]'));
    expect(blocks.map((b) => b.textContent)).toEqual(['Look under the rooster.', '29.06.2019']);
    expect(blocks[0]!.style.fontFamily).toContain('Caveat');
    expect(blocks[0]!.style.fontWeight).toBe('500');
    expect(blocks[1]!.classList.contains('blur')).toBe(true);
  });

  it('falls back to the plain serif for a role the font table lacks', () => {
    const runtime = new FakeRuntime({ documents }, strings, {});
    view = mountView(runtime, Paper, { id: 'note' });
    expect((view.root.querySelector('[data-block]') as HTMLElement).style.fontFamily).toBe('serif');
  });

  it('is pending again after a language change, with new block elements', async () => {
    const runtime = new FakeRuntime({ documents }, strings, { fonts });
    view = mountView(runtime, Paper, { id: 'note' });
    await settle();
    const before = view.root.querySelector('[data-block]');
    runtime.locale = 'de-DE';
    flushSync();
    expect((view.root.querySelector('.paper') as HTMLElement).dataset.pending).toBe('paper');
    expect(view.root.querySelector('[data-block]')).not.toBe(before);
    await settle();
    expect((view.root.querySelector('.paper') as HTMLElement).dataset.pending).toBeUndefined();
  });

  it('shows a crop with its source text, moved and clipped to the crop outline', () => {
    const runtime = new FakeRuntime({ documents }, strings, { fonts });
    view = mountView(runtime, Paper, { id: 'piece' });
    const text = view.root.querySelector('.text') as HTMLElement;
    expect(text.style.clipPath).toBe('polygon(0px 0px, 50px 0px, 50px 40px)');
    const first = view.root.querySelector('[data-block]') as HTMLElement;
    expect([first.style.left, first.style.top]).toEqual(['5px', '10px']);
  });

  it.each([
    ['a whole page: all but the blurred block', 'note', [false, true]],
    ['a piece holding the blocks whole', 'half', [false, true]],
    ['a piece holding a corner of them', 'piece', [true, true]],
  ])('hides from assistive technology what is not there to read: %s', (_name, id, hidden) => {
    const runtime = new FakeRuntime({ documents }, strings, { fonts });
    view = mountView(runtime, Paper, { id });
    const blocks = Array.from(view.root.querySelectorAll<HTMLElement>('[data-block]'));
    expect(blocks.map((b) => b.getAttribute('aria-hidden') === 'true')).toEqual(hidden);
  });

  it('fails for a document the case lacks', () => {
    const runtime = new FakeRuntime({ documents }, strings);
    expect(() => mountView(runtime, Paper, { id: 'nowhere' })).toThrow('unknown document nowhere');
    document.body.innerHTML = '';
  });
});

describe('DocumentViewer', () => {
  const modal = (pages: string[]) => ({ type: 'doc', title: 'title.k', pages, caption: '' });

  it('shows no pager for one page and closes on Enter', () => {
    const runtime = new FakeRuntime({ documents }, strings);
    view = mountView(runtime, DocumentViewer, { modal: modal(['doc:note']) });
    expect(view.root.querySelector('.pager')).toBeNull();
    expect(view.root.querySelector('h2')?.textContent).toBe('A note');
    expect(runtime.key('Enter')).toBe(true);
    expect(runtime.popped).toBe(1);
  });

  it('pages with the arrow keys, clamped, the next button disabled on the last page', () => {
    const runtime = new FakeRuntime({ documents }, strings);
    view = mountView(runtime, DocumentViewer, { modal: modal(['doc:note', 'doc:other', 'doc:piece']) });
    const [back, next] = Array.from(view.root.querySelectorAll<HTMLButtonElement>('.pager button'));
    expect(back!.disabled).toBe(true);
    for (let i = 0; i < 3; i++) runtime.key('ArrowRight');
    expect(view.root.querySelector('.count')?.textContent).toBe('3 / 3');
    expect(view.root.querySelector('.paper')?.getAttribute('data-doc')).toBe('piece');
    expect(next!.disabled).toBe(true);
    click(back);
    expect(view.root.querySelector('.count')?.textContent).toBe('2 / 3');
  });

  it('shows the photo of an item without pages', () => {
    const runtime = new FakeRuntime({ documents }, strings);
    view = mountView(runtime, DocumentViewer, { modal: { ...modal([]), image: '/assets/scissors.webp' } });
    expect(view.root.querySelector('img.photo')?.getAttribute('src')).toBe('/assets/scissors.webp');
    click(view.root.querySelector('[data-action="close"]'));
    expect(runtime.popped).toBe(1);
  });
});
