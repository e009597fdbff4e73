// The case file: tabs offered by the case, the journal newest first, evidence cards found or not.
import '../testing/dom';
import { afterEach, describe, expect, it } from 'vitest';
import { click, FakeRuntime, mountView, type Mounted } from '../puzzles/testing/fakeRuntime.svelte';
import CaseFile from './CaseFile.svelte';
import { offeredTabs } from './tabs';

let view: Mounted | undefined;
afterEach(() => {
  view?.destroy();
  view = undefined;
});

const evidence = Array.from({ length: 7 }, (_, i) => ({ flag: `f${i}`, name: `n${i}`, text: `t${i}` }));
const people = [{ id: 'lena', name: 'p.lena', role: 'p.role', text: 'p.text' }];

function open(clock = true) {
  const runtime = new FakeRuntime(
    { notes: { title: 'case.title', evidence, people, notebook: 'nb' } },
    { 'ui.case_file.evidence_count': '{found} of {total}', 'ui.case_file.unknown': '? ? ?' },
  );
  runtime.state = { ...runtime.state, journal: [{ key: 'j.first', ticks: 0 }, { key: 'j.second', ticks: 7 }] };
  runtime.queries = {
    clockText: (args) => (clock ? `16:${31 + Number(args?.ticks)}` : ''),
    evidenceList: () => evidence.map((e, i) => ({ ...e, found: i < 3 })),
    peopleList: () => people.map((p) => ({ ...p, extra: 'p.extra' })),
  };
  view = mountView(runtime, CaseFile);
  return runtime;
}

describe('offeredTabs', () => {
  it.each([
    ['everything', { evidence, people, notebook: 'nb' }, ['journal', 'evidence', 'people', 'notebook']],
    ['no people, no notebook', { evidence }, ['journal', 'evidence']],
    ['nothing', { evidence: [], people: [] }, ['journal']],
  ])('%s', (_name, notes, tabs) => expect(offeredTabs(notes)).toEqual(tabs));
});

describe('CaseFile', () => {
  it('opens on the journal, newest entry first with its time', () => {
    open();
    const entries = Array.from(view!.root.querySelectorAll('.journal li'), (li) => li.textContent);
    expect(entries).toEqual(['16:38j.second', '16:31j.first']);
    expect(view!.root.querySelector('.tab.active')?.textContent).toBe('ui.case_file.tab_journal');
  });

  it('shows an empty time without a clock', () => {
    open(false);
    expect(Array.from(view!.root.querySelectorAll('.time'), (t) => t.textContent)).toEqual(['', '']);
  });

  it('counts 3 of 7 and shows four unknown cards without text', () => {
    open();
    click(view!.root.querySelector('[data-tab="evidence"]'));
    expect(view!.root.querySelector('.count')?.textContent).toBe('3 of 7');
    const unknown = Array.from(view!.root.querySelectorAll('.card.unknown'));
    expect(unknown).toHaveLength(4);
    expect(unknown.every((c) => c.textContent === '? ? ?')).toBe(true);
  });

  it('shows people with their extra line, and closes on Escape', () => {
    const runtime = open();
    click(view!.root.querySelector('[data-tab="people"]'));
    expect(view!.root.querySelector('.card .extra')?.textContent).toBe('p.extra');
    runtime.key('Escape');
    expect(runtime.popped).toBe(1);
  });
});
