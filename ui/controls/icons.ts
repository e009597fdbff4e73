// The game's own icon set: 24 × 24 outlines drawn with the current text colour. Each icon is a list
// of path data strings stroked at 1.8 px with round joins, so the set reads at 16 px and at 32 px.

export const ICON_NAMES = [
  'hint',
  'casefile',
  'menu',
  'bag',
  'close',
  'log',
  'back',
  'chevron',
  'check',
  'examine',
  'combine',
  'sparkle',
  'sound',
  'reveal',
] as const;

export type IconName = (typeof ICON_NAMES)[number];

export const ICON_PATHS: Record<IconName, readonly string[]> = {
  // a light bulb with its screw base
  hint: [
    'M9 17.5h6',
    'M10 20.5h4',
    'M12 3.5a6 6 0 0 0-3.6 10.8c.7.6 1.1 1.4 1.1 2.2v1h5v-1c0-.8.4-1.6 1.1-2.2A6 6 0 0 0 12 3.5z',
  ],
  // a folder with a tab and a sheet peeking out
  casefile: [
    'M3.5 7.5V18a1.5 1.5 0 0 0 1.5 1.5h14a1.5 1.5 0 0 0 1.5-1.5V9a1.5 1.5 0 0 0-1.5-1.5h-7l-2-2.5H5A1.5 1.5 0 0 0 3.5 6.5z',
    'M7 11.5h10',
  ],
  menu: ['M4.5 7h15', 'M4.5 12h15', 'M4.5 17h15'],
  // a satchel with a flap and a buckle
  bag: [
    'M4.5 9.5h15l-1 10h-13z',
    'M8.5 9.5V7.5a3.5 3.5 0 0 1 7 0v2',
    'M10.5 13.5h3',
  ],
  close: ['M6.5 6.5l11 11', 'M17.5 6.5l-11 11'],
  // an open notebook with ruled lines
  log: [
    'M5 4.5h11.5a2 2 0 0 1 2 2v13H7a2 2 0 0 1-2-2z',
    'M5 17.5a2 2 0 0 1 2-2h11.5',
    'M9 8.5h6',
    'M9 11.5h4',
  ],
  back: ['M14.5 6l-6 6 6 6'],
  chevron: ['M6.5 9.5l5.5 5.5 5.5-5.5'],
  check: ['M5.5 12.5l4.2 4.2 8.8-9.2'],
  // a magnifying glass
  examine: ['M10.5 4.5a6 6 0 1 1 0 12 6 6 0 0 1 0-12z', 'M15 15l4.5 4.5'],
  // two interlocking rings
  combine: [
    'M9 7.5a4.5 4.5 0 1 1 0 9 4.5 4.5 0 0 1 0-9z',
    'M15 7.5a4.5 4.5 0 1 1 0 9 4.5 4.5 0 0 1 0-9z',
  ],
  // a four-pointed star with a small companion
  sparkle: [
    'M11 3.5c.6 4.2 2.3 5.9 6.5 6.5-4.2.6-5.9 2.3-6.5 6.5-.6-4.2-2.3-5.9-6.5-6.5 4.2-.6 5.9-2.3 6.5-6.5z',
    'M18 15.5c.3 1.6.9 2.2 2.5 2.5-1.6.3-2.2.9-2.5 2.5-.3-1.6-.9-2.2-2.5-2.5 1.6-.3 2.2-.9 2.5-2.5z',
  ],
  // a speaker with two sound waves
  sound: [
    'M4.5 9.5h3l4.5-4v13l-4.5-4h-3z',
    'M15.5 9a4 4 0 0 1 0 6',
    'M17.8 6.5a7.5 7.5 0 0 1 0 11',
  ],
  // an open eye
  reveal: ['M2.5 12s3.5-6.5 9.5-6.5 9.5 6.5 9.5 6.5-3.5 6.5-9.5 6.5-9.5-6.5-9.5-6.5z', 'M12 9a3 3 0 1 1 0 6 3 3 0 0 1 0-6z'],
};
