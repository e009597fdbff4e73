import { describe, expect, it } from 'vitest';
import { unbrokenNumbers } from './text';

describe('unbrokenNumbers', () => {
  it.each([
    ['a phone number in a sentence', 'her number — 0159 0372 6481.', 'her number — 0159\u00a00372\u00a06481.'],
    ['a number at the start and a word after it', '030 2804 1177 Berlin', '030\u00a02804\u00a01177 Berlin'],
    ['digits beside words keep their spaces', '5 July, 1938 and 12 pm', '5 July, 1938 and 12 pm'],
    ['two spaces are not a group', '12  34', '12  34'],
    ['no digits at all', 'Nothing here', 'Nothing here'],
  ])('%s', (_name, text, shown) => expect(unbrokenNumbers(text)).toBe(shown));
});
