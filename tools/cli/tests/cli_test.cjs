// End-to-end test of velmora-cli on the shared small case: one run session fed line by line, a
// replay of the walkthrough, and the exit statuses of bad invocations.
//
//   node cli_test.js PATH/TO/velmora-cli PATH/TO/fixtures
'use strict';

const { spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const [cli, fixtures] = process.argv.slice(2);
const caseFile = path.join(fixtures, 'small_case.json');
const walkthroughFile = path.join(fixtures, 'small_walkthrough.json');

let failures = 0;
function fail(name, message) {
  failures += 1;
  console.error(`FAIL ${name}: ${message}`);
}

// Objects match when every expected key matches; lists match element by element; a RegExp matches
// a string it finds in; anything else must be equal.
function matches(actual, expected) {
  if (expected instanceof RegExp) return typeof actual === 'string' && expected.test(actual);
  if (Array.isArray(expected)) {
    return Array.isArray(actual) && actual.length === expected.length && expected.every((e, i) => matches(actual[i], e));
  }
  if (expected !== null && typeof expected === 'object') {
    return actual !== null && typeof actual === 'object' && Object.keys(expected).every((k) => matches(actual[k], expected[k]));
  }
  return actual === expected;
}

function cliRun(args, input) {
  return spawnSync(cli, args, { input, encoding: 'utf8' });
}

// ─── run: one session, each line answered in order ───────────────────────────────────────────────

const session = [
  {
    name: 'start',
    send: { command: { type: 'start' } },
    expect: {
      ok: true,
      events: [{ type: 'journal' }, { type: 'scene', id: 'hall' }, { type: 'say' }, { type: 'say', key: 'The house is quiet. Too quiet.' }],
      state: { scene: 'hall', ticks: 0 },
    },
  },
  { name: 'text that is no JSON', send: 'open the cabinet', expect: { error: /^request is not JSON/ } },
  // Lines that once ended the session: a number beyond double range, nesting deeper than the stack.
  { name: 'number beyond double range', send: '[1e309]', expect: { error: /^request is not JSON.*number overflow/ } },
  { name: 'deep state', send: `{"state": ${'['.repeat(50000)}${']'.repeat(50000)}}`, expect: { error: /nested deeper than 100 levels/ } },
  {
    name: 'click',
    send: { command: { type: 'click', hotspot: 'coat' } },
    expect: { ok: true, events: [{ type: 'give', item: 'torch', added: true }, { type: 'say' }], state: { inventory: ['torch'] } },
  },
  {
    name: 'blocked exit',
    send: { command: { type: 'exit', dir: 'left' } },
    expect: { ok: true, events: [{ type: 'say', key: 'The front door is locked from outside.' }], state: { ticks: 2 } },
  },
  { name: 'case fault', send: { query: 'itemView', args: { item: 'lamp' } }, expect: { error: 'unknown item lamp' } },
  { name: 'unknown query', send: { query: 'teleport' }, expect: { error: 'unknown query teleport' } },
  { name: 'malformed argument', send: { query: 'hitTest', args: { point: 'here' } }, expect: { error: 'hitTest.point: expected a list' } },
  { name: 'state kept after errors', send: { query: 'clockText' }, expect: { result: '09:01' } },
  { name: 'item variant', send: { query: 'itemView', args: { item: 'torch' } }, expect: { result: { desc: 'A small torch. The battery is flat.' } } },
  {
    name: 'state replaced',
    send: { state: { scene: 'garden', flags: ['safe_open', 'cabinet_open'] } },
    expect: { state: { scene: 'garden', flags: ['safe_open', 'cabinet_open'], ticks: 0, ended: '' } },
  },
  { name: 'hint target on the new state', send: { query: 'hintTarget' }, expect: { result: { scene: 'garden', kind: 'hotspot', id: 'inspector' } } },
  { name: 'hit test', send: { query: 'hitTest', args: { point: [0.7, 0.5] } }, expect: { result: { kind: 'hotspot', id: 'inspector' } } },
  { name: 'none is null', send: { query: 'findRoute', args: { target: 'attic' } }, expect: { result: null } },
  { name: 'rank', send: { query: 'rank' }, expect: { result: { title: 'Detective' } } },
];

{
  // A blank line is skipped, so it must not shift the answers.
  const lines = session.map((c) => (typeof c.send === 'string' ? c.send : JSON.stringify(c.send)));
  const result = cliRun(['run', '--case', caseFile], ['', ...lines].join('\n') + '\n');
  if (result.status !== 0) fail('run', `exit status ${result.status}: ${result.stderr}`);
  const answers = result.stdout.split('\n').filter((l) => l !== '');
  if (answers.length !== session.length) fail('run', `${answers.length} answers to ${session.length} requests`);
  session.forEach((c, i) => {
    let answer;
    try {
      answer = JSON.parse(answers[i]);
    } catch (e) {
      return fail(c.name, `answer is not JSON: ${answers[i]}`);
    }
    if (!matches(answer, c.expect)) fail(c.name, `got ${answers[i]}`);
  });
}

// ─── replay ──────────────────────────────────────────────────────────────────────────────────────

{
  const result = cliRun(['replay', '--case', caseFile, walkthroughFile], '');
  if (result.status !== 0) {
    fail('replay', `exit status ${result.status}: ${result.stderr}`);
  } else {
    const record = JSON.parse(result.stdout);
    const expect = { errors: [], state: { scene: 'garden', ended: 'solved', ticks: 13 } };
    if (!matches(record, expect)) fail('replay', `got ${result.stdout}`);
    if (record.snapshots.length !== 9) fail('replay', `${record.snapshots.length} snapshots for 9 steps`);
  }
}

// ─── the shipped case ────────────────────────────────────────────────────────────────────────────

const shipped = [
  { name: 'shipped case played without --case', args: ['run'], input: '{"command":{"type":"start"}}\n',
    expect: { ok: true, events: [{ type: 'journal', key: 'story.first_journal' }, { type: 'scene', id: 'living' }, { type: 'say', key: 'story.opening' }] } },
  { name: 'shipped walkthrough replayed', args: ['replay'], expect: { errors: [], state: { ended: 'epilogue' } } },
  { name: 'prepared case', args: ['case'], expect: { id: 'quorril', title: 'game.title', ui: undefined } },
  { name: 'English table', args: ['strings'], expect: { 'language.name': 'English', 'ui.menu.continue': 'Continue investigation' } },
  { name: 'case file prepared', args: ['run', '--case', caseFile, '--prepare'], input: '{"command":{"type":"start"}}\n',
    expect: { events: [{ type: 'journal', key: 'story.first_journal' }, { type: 'scene', id: 'hall' }, { type: 'say', key: 'scene.hall.on_first_enter.say' }, { type: 'say', key: 'story.opening' }] } },
];

for (const c of shipped) {
  const result = cliRun(c.args, c.input || '');
  if (result.status !== 0) {
    fail(c.name, `exit status ${result.status}: ${result.stderr}`);
    continue;
  }
  if (!matches(JSON.parse(result.stdout), c.expect)) fail(c.name, `got ${result.stdout.slice(0, 300)}`);
}

// ─── check-locales ───────────────────────────────────────────────────────────────────────────────

{
  const shippedCheck = cliRun(['check-locales'], '');
  if (shippedCheck.status !== 0) fail('check-locales', `exit status ${shippedCheck.status}: ${shippedCheck.stdout}`);

  // A copy of the German table with one fault each: the check must name it and fail.
  const german = JSON.parse(cliRun(['strings', '--locale', 'de-DE'], '').stdout || '{}');
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-locales-'));
  const broken = [
    { name: 'a key goes missing', change: (t) => delete t['hint.1'], problem: 'de-DE: missing key hint.1' },
    { name: 'a placeholder goes missing', change: (t) => { t['ui.toast.added'] = 'Erhalten'; },
      problem: 'de-DE: ui.toast.added has placeholders none where English has {item}' },
    { name: 'a text goes missing', change: (t) => { t['objective.1'] = ''; }, problem: 'de-DE: empty text objective.1' },
  ];
  for (const c of broken) {
    const table = { ...german };
    c.change(table);
    const file = path.join(dir, 'de-DE.json');
    fs.writeFileSync(file, JSON.stringify(table));
    const result = cliRun(['check-locales', file], '');
    if (result.status !== 1) fail(c.name, `exit status ${result.status}, expected 1`);
    if (!result.stdout.split('\n').includes(c.problem)) fail(c.name, `problems: ${result.stdout}`);
  }
  fs.rmSync(dir, { recursive: true });
}

// ─── check: exit status by what is found, one JSON object a line with --json ────────────────────

const checkFixtures = path.join(__dirname, 'fixtures');
const checks = [
  { name: 'check of a clean case', file: 'clean.json', status: 0, findings: [] },
  {
    name: 'check finds a dead end',
    file: 'consumed_item.json',
    status: 1,
    findings: [{ kind: 'dead-end', path: [{ type: 'start' }, { type: 'click', hotspot: 'box' }, { type: 'use', item: 'key', hotspot: 'drawer' }] }],
  },
  { name: 'check: an unreachable branch is a warning', file: 'unreachable_branch.json', status: 0, findings: [{ kind: 'unreachable', path: [] }] },
  { name: 'check --strict: a warning fails', file: 'unreachable_branch.json', extra: ['--strict'], status: 1, findings: [{ kind: 'unreachable' }] },
];

for (const c of checks) {
  const result = cliRun(['check', '--case', path.join(checkFixtures, c.file), '--json', ...(c.extra ?? [])], '');
  if (result.status !== c.status) fail(c.name, `exit status ${result.status}, expected ${c.status}: ${result.stderr}`);
  const lines = result.stdout.trim().split('\n').map((line) => JSON.parse(line));
  const summary = lines.pop();
  if (!matches(lines, c.findings)) fail(c.name, `findings ${JSON.stringify(lines)}`);
  if (!matches(summary, { summary: { exhaustive: true, endings: { solved: 3 } } })) fail(c.name, `summary ${JSON.stringify(summary)}`);
}
{
  const text = cliRun(['check', '--case', path.join(checkFixtures, 'consumed_item.json')], '');
  if (!/^dead-end: after "use key on drawer"/m.test(text.stdout) || !/explored exhaustively/.test(text.stdout))
    fail('check as text', text.stdout);
}

// ─── bad invocations ─────────────────────────────────────────────────────────────────────────────

const invocations = [
  { name: 'no arguments', args: [], status: 2 },
  { name: 'unknown mode', args: ['play', '--case', caseFile], status: 2 },
  { name: 'prepare without a case', args: ['run', '--prepare'], status: 2 },
  { name: 'case with a case file', args: ['case', '--case', caseFile], status: 2 },
  { name: 'strings of a language without a table', args: ['strings', '--locale', 'fr-FR'], status: 1 },
  { name: 'replay without a walkthrough', args: ['replay', '--case', caseFile], status: 2 },
  { name: 'missing case file', args: ['run', '--case', path.join(fixtures, 'no_such_case.json')], status: 1 },
  { name: 'case that is no case', args: ['run', '--case', walkthroughFile], status: 1 },
  { name: 'walkthrough that is no walkthrough', args: ['replay', '--case', caseFile, caseFile], status: 1 },
  { name: 'check with a budget that is no number', args: ['check', '--budget', 'many'], status: 2 },
  { name: 'check with a budget of nothing', args: ['check', '--budget', '0'], status: 2 },
  { name: 'check with a stray argument', args: ['check', 'quorril'], status: 2 },
  { name: 'json outside check', args: ['run', '--json'], status: 2 },
  { name: 'check of a case that is no case', args: ['check', '--case', walkthroughFile], status: 1 },
];

for (const c of invocations) {
  const result = cliRun(c.args, '');
  if (result.status !== c.status) fail(c.name, `exit status ${result.status}, expected ${c.status}`);
  if (c.status !== 0 && result.stderr === '') fail(c.name, 'no message on stderr');
}

if (failures > 0) {
  console.error(`${failures} failure(s)`);
  process.exit(1);
}
console.log('cli tests passed');
