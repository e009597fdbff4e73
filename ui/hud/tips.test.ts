import { describe, expect, it } from 'vitest';
import { tipToShow, type TipFacts } from './tips';

const playing: TipFacts = {
  enabled: true,
  filmRunning: false,
  screen: 'play',
  opening: false,
  modals: 0,
  viewportHeight: 900,
  dismissed: [],
  inventory: 0,
  journal: 0,
};

describe('which first-time tip applies', () => {
  it.each([
    { name: 'fresh play: look', facts: {}, tip: 'look' },
    { name: 'look dismissed, empty hands: none', facts: { dismissed: ['look'] }, tip: null },
    { name: 'look dismissed, an item taken: inventory', facts: { dismissed: ['look'], inventory: 1 }, tip: 'inventory' },
    { name: 'two journal entries: hint', facts: { dismissed: ['look', 'inventory'], inventory: 1, journal: 2 }, tip: 'hint' },
    { name: 'one journal entry is not enough', facts: { dismissed: ['look', 'inventory'], journal: 1 }, tip: null },
    { name: 'tips switched off', facts: { enabled: false }, tip: null },
    { name: 'during a transition film', facts: { filmRunning: true }, tip: null },
    { name: 'while the opening video is due', facts: { opening: true }, tip: null },
    { name: 'with a dialog open', facts: { modals: 1 }, tip: null },
    { name: 'off the play screen', facts: { screen: 'title' }, tip: null },
    { name: 'on a screen 600 px high', facts: { viewportHeight: 600 }, tip: null },
    { name: 'on a screen 601 px high', facts: { viewportHeight: 601 }, tip: 'look' },
  ])('$name', ({ facts, tip }) => {
    expect(tipToShow({ ...playing, ...facts })).toBe(tip);
  });
});
