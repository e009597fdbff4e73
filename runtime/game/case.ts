// The prepared case as the views read it (`runtime.game`): the core's own JSON of the case, its
// text fields holding text keys. The core is the only reader that interprets it; these types only
// name the fields the views draw from. Unlisted keys are allowed and ignored.

// ─── Basics ──────────────────────────────────────────────────────────────────────────────────────

/** A dotted key of a translatable text ("scene.living.name", "ui.menu.continue"). */
export type TextKey = string;
/** Text key to text, one table per language. */
export type StringTable = Record<TextKey, string>;
/** Tokens that all must hold: a flag, "!" + flag, "has:" + item id, "!has:" + item id. */
export type Condition = readonly string[];
/** A normalised photo point: x 0 (left) … 1 (right), y 0 (top) … 1 (bottom). */
export type Point = readonly [number, number];
export type Polygon = readonly Point[];
export type ExitDir = 'left' | 'right' | 'back';
/** "doc:" followed by a document id. */
export type PageRef = string;

// ─── Actions ─────────────────────────────────────────────────────────────────────────────────────

export interface Action {
  say?: TextKey;
  set?: readonly string[];
  unset?: readonly string[];
  give?: string;
  remove?: string;
  goto?: string;
  journal?: TextKey;
  doc?: { title: TextKey; pages: readonly PageRef[]; caption?: TextKey };
  puzzle?: string;
  hint?: true;
  count?: string;
  end?: string;
}

export interface Branch {
  if?: Condition;
  do: readonly Action[];
}

// ─── Scenes ──────────────────────────────────────────────────────────────────────────────────────

export interface Exit {
  dir: ExitDir;
  to?: string;
  label: TextKey;
  do?: readonly Action[];
}

export type HotspotKind = 'look' | 'exit' | 'zoom';

export interface Hotspot {
  id: string;
  name: TextKey;
  shape: Polygon;
  kind: HotspotKind;
  if?: Condition;
  click?: readonly Branch[];
  use?: Readonly<Record<string, readonly Branch[]>>;
}

export interface DecalText {
  key: TextKey;
  x: number;
  y: number;
  size?: number;
  rot?: number;
  font?: string;
  color?: string;
}

export interface Overlay {
  type: 'image' | 'surface' | 'video' | 'decal' | string;
  if?: Condition;
  image?: string;
  rect?: readonly [number, number, number, number];
  view?: string;
  quad?: readonly [Point, Point, Point, Point];
  glare?: number;
  tint?: number;
  video?: string;
  every?: number;
  firstWithin?: readonly [number, number];
  mask?: string;
  x?: number;
  y?: number;
  scale?: number;
  rot?: number;
  blur?: number;
  marks?: readonly unknown[];
  text?: DecalText;
  [extra: string]: unknown;
}

export interface Scene {
  name: TextKey;
  image: string;
  overlays?: readonly Overlay[];
  exits?: readonly Exit[];
  hotspots: readonly Hotspot[];
  onFirstEnter?: readonly Action[];
  onLeave?: readonly Action[];
}

export interface Transition {
  from: string;
  to: string;
  video: string;
}

// ─── Items, documents, puzzles ───────────────────────────────────────────────────────────────────

export interface ItemVariant {
  if: Condition;
  desc?: TextKey;
  icon?: string;
  pages?: readonly PageRef[];
}

export interface Item {
  name: TextKey;
  desc: TextKey;
  /** An image locator or a page reference ("doc:" + id) drawn small. */
  icon: string;
  pages?: readonly PageRef[];
  variants?: readonly ItemVariant[];
}

/** What `itemView` answers: the item under its current variants. */
export interface ItemView {
  id: string;
  name: TextKey;
  desc: TextKey;
  icon: string;
  pages: PageRef[];
}

export interface Combo {
  a: string;
  b: string;
  do: readonly Action[];
}

export interface TextBlock {
  name?: string;
  key?: TextKey;
  literal?: string;
  [extra: string]: unknown;
}

/** A document: drawn as paper by the document views; the layout fields are theirs to read. */
export interface CaseDocument {
  size?: readonly [number, number];
  rot?: number;
  ns?: string;
  blocks: readonly TextBlock[];
  [extra: string]: unknown;
}

export interface Puzzle {
  type: string;
  /** Type-specific parameters; their text fields hold keys. */
  params: Readonly<Record<string, unknown>>;
  on?: Readonly<Record<string, readonly Branch[]>>;
}

// ─── Progress and the case file ──────────────────────────────────────────────────────────────────

export interface Objective {
  text: TextKey;
  if?: Condition;
  done?: Condition;
}

export interface HintTarget {
  scene: string;
  hotspot: string;
}

export interface Hint {
  if?: Condition;
  text: TextKey;
  at?: readonly HintTarget[];
}

/** Where the hint pointer is shown. */
export interface HintSpot {
  scene: string;
  kind: 'exit' | 'hotspot';
  /** The exit direction or the hotspot id. */
  id: string;
}

export interface Rank {
  min: number;
  title: TextKey;
  text: TextKey;
}

export interface Person {
  id: string;
  name: TextKey;
  role: TextKey;
  text: TextKey;
  if?: Condition;
  extra?: { if?: Condition; text: TextKey };
}

export interface EvidenceCard {
  flag: string;
  name: TextKey;
  text: TextKey;
}

export interface Notes {
  title: TextKey;
  evidence?: readonly EvidenceCard[];
  people?: readonly Person[];
  notebook?: TextKey;
}

export interface StoryRecord {
  heading: TextKey;
  background?: string;
  pages: readonly TextKey[];
  finish: TextKey;
  video?: string;
}

export interface ClockRule {
  date?: string;
  start: number;
  ticksPerMinute: number;
  cap?: number;
}

export interface AtlasChapter {
  name: string;
  locations: readonly { name: string; scenes: readonly string[] }[];
}

export interface Party {
  members: Readonly<Record<string, { portrait: string; if?: Condition }>>;
  lead: string;
  flavours?: Readonly<Record<string, string>>;
}

// ─── The case ────────────────────────────────────────────────────────────────────────────────────

export interface CaseDefinition {
  id: string;
  title: TextKey;
  subtitle: TextKey;
  start: { scene: string; journal?: TextKey; opening?: TextKey; video?: string };
  intro?: StoryRecord;
  epilogue?: StoryRecord;
  scenes: Readonly<Record<string, Scene>>;
  transitions?: readonly Transition[];
  items: Readonly<Record<string, Item>>;
  combos: readonly Combo[];
  generic: { use: readonly TextKey[]; combine: readonly TextKey[] };
  documents: Readonly<Record<string, CaseDocument>>;
  puzzles: Readonly<Record<string, Puzzle>>;
  objectives: readonly Objective[];
  hints: readonly Hint[];
  ranks: readonly Rank[];
  notes: Notes;
  save?: { version?: number };
  rules: { clock?: ClockRule; score?: Readonly<Record<string, unknown>> };
  ui?: Readonly<Record<string, string>>;
  atlas?: readonly AtlasChapter[];
  party?: Party;
}

// ─── Walkthrough ─────────────────────────────────────────────────────────────────────────────────

export interface PuzzleFeed {
  id: string;
  inputs: readonly unknown[];
}

export type WalkthroughStep =
  | { op: 'click'; scene: string; hs: string; puzzles?: readonly PuzzleFeed[] }
  | { op: 'use'; item: string; scene: string; hs: string; puzzles?: readonly PuzzleFeed[] }
  | { op: 'combine'; a: string; b: string }
  | { op: 'puzzle'; id: string; inputs: readonly unknown[] };
