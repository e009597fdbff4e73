import { describe, expect, it } from 'vitest';
import { cursorKind, type CursorFacts } from './cursor';

const puzzles = {
  safe: { type: 'combination', params: {} },
  door: { type: 'keypad', params: {} },
  chat: { type: 'conversation', params: {} },
  quiz: { type: 'dialogue', params: {} },
  phone: { type: 'quorril.phone', params: {} },
};
const look = { id: 'desk', name: 'n', shape: [], kind: 'look' as const };
const base: CursorFacts = {
  hover: { kind: 'hotspot', id: 'desk' },
  closeUp: false,
  holding: false,
  hotspot: look,
  actions: [],
  inventory: ['key'],
  puzzles,
};

describe('cursor kind', () => {
  it.each([
    { name: 'nothing under the mouse', facts: { hover: null }, kind: 'default' },
    { name: 'the back arrow of a close-up', facts: { hover: { kind: 'exit', id: 'back' }, closeUp: true }, kind: 'back' },
    { name: 'the back arrow of a room', facts: { hover: { kind: 'exit', id: 'back' } }, kind: 'walk' },
    { name: 'a side arrow of a close-up', facts: { hover: { kind: 'exit', id: 'left' }, closeUp: true }, kind: 'walk' },
    { name: 'a door hotspot, even with an item held', facts: { hotspot: { ...look, kind: 'exit' }, holding: true }, kind: 'walk' },
    { name: 'a zoom hotspot', facts: { hotspot: { ...look, kind: 'zoom' } }, kind: 'closeup' },
    { name: 'any hotspot with an item held', facts: { holding: true, actions: [{ give: 'coin' }] }, kind: 'use' },
    { name: 'a new item to take', facts: { actions: [{ say: 's' }, { give: 'coin' }] }, kind: 'pickup' },
    { name: 'an item already taken', facts: { actions: [{ give: 'key' }] }, kind: 'look' },
    { name: 'a combination lock', facts: { actions: [{ puzzle: 'safe' }] }, kind: 'unlock' },
    { name: 'a keypad', facts: { actions: [{ puzzle: 'door' }] }, kind: 'unlock' },
    { name: 'a conversation', facts: { actions: [{ puzzle: 'chat' }] }, kind: 'talk' },
    { name: 'a dialogue', facts: { actions: [{ puzzle: 'quiz' }] }, kind: 'talk' },
    { name: 'a puzzle of the case’s own type', facts: { actions: [{ puzzle: 'phone' }] }, kind: 'operate' },
    { name: 'a puzzle before a document', facts: { actions: [{ doc: { title: 't', pages: [] } }, { puzzle: 'safe' }] }, kind: 'unlock' },
    { name: 'a document', facts: { actions: [{ doc: { title: 't', pages: [] } }] }, kind: 'read' },
    { name: 'only narration', facts: { actions: [{ say: 's' }] }, kind: 'look' },
  ] as { name: string; facts: Partial<CursorFacts>; kind: string }[])('$name: $kind', ({ facts, kind }) => {
    expect(cursorKind({ ...base, ...facts })).toBe(kind);
  });
});
