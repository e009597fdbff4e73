// The font roles against the faces the game serves: in Russian every role is set in one family
// that has Cyrillic letters, so no line mixes two faces.

import { readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';
import { fontOf } from '../../ui/documents/sheet';
import { fontRoles } from './fonts';

// Family name to the Unicode ranges of its served faces, read from the generated stylesheet.
const faces = new Map<string, string[]>();
for (const [, family = '', range = ''] of readFileSync(new URL('../../ui/fonts/fonts.css', import.meta.url), 'utf8').matchAll(
  /font-family: '([^']+)';[^}]*unicode-range: ([^;]+);/g,
))
  faces.set(family, [...(faces.get(family) ?? []), range]);
const hasCyrillic = (family: string) => (faces.get(family) ?? []).some((range) => range.includes('U+0400-045F'));
const named = (list: string) => [...list.matchAll(/'([^']+)'/g)].map((m) => m[1] ?? '');

describe('font roles', () => {
  it.each(Object.keys(fontRoles))('%s is set in Russian wholly in one served family with Cyrillic', (role) => {
    const families = named(fontOf(fontRoles, role, 'ru-RU').family);
    expect(families).toHaveLength(1);
    expect(hasCyrillic(families[0]!)).toBe(true);
  });

  it.each(['en-US', 'de-DE'])('keep their own family lists in %s, each first family served', (locale) => {
    for (const [role, font] of Object.entries(fontRoles)) {
      expect(fontOf(fontRoles, role, locale)).toEqual({ family: font.family, weight: font.weight });
      expect(faces.has(named(font.family)[0]!)).toBe(true);
    }
  });

  it('a role missing from the table is the plain serif in every language', () => {
    expect(fontOf(fontRoles, 'nonexistent', 'ru-RU')).toEqual({ family: 'serif', weight: 400 });
    expect(fontOf(undefined, 'hand', 'ru-RU')).toEqual({ family: 'serif', weight: 400 });
  });
});
