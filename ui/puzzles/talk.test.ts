// Questionings and conversations: the transcript, wrong and right answers, topics and reopening.
import '../testing/dom';
import { afterEach, describe, expect, it, vi } from 'vitest';
import ConversationView from './ConversationView.svelte';
import DialogueView from './DialogueView.svelte';
import { puzzleView } from './views';
import type { VelmoraCore } from '$core';
import { loadCore } from '../../core/tests/support/load-core.mjs';
import { click, FakeRuntime, mountView, type Mounted } from './testing/fakeRuntime.svelte';

let view: Mounted | undefined;
afterEach(() => {
  view?.destroy();
  view = undefined;
  vi.useRealTimers();
});

const transcript = (root: HTMLElement) => Array.from(root.querySelectorAll('.line'), (l) => `${l.classList[1]}: ${l.textContent}`);

describe('DialogueView', () => {
  const questions = [
    { question: 'q1', options: ['a1', 'b1'], correct: 0, right: 'r1', wrong: 'w1' },
    { question: 'q2', options: ['a2', 'b2'], correct: 0, right: 'r2', wrong: 'w2' },
  ];
  function open(index = 0) {
    const runtime = new FakeRuntime(
      { puzzles: { call: { type: 'dialogue', params: { title: 'title', intro: 'intro', finish: 'finish', questions } } } },
      { 'ui.dialogue.you': 'You: {text}', 'ui.dialogue.option': '“{text}”', 'ui.dialogue.continue': 'Continue' },
    );
    runtime.state = { ...runtime.state, puzzles: { call: { index, wrong: [] } } };
    // shown in reverse, so that a button's place and the index it sends differ
    runtime.core = { optionOrder: (_id, _q, count) => JSON.stringify([...Array(count).keys()].reverse()) };
    runtime.answer = (_id, option) => {
      const s = runtime.state.puzzles.call as { index: number; wrong: number[] };
      if (option !== 0) return { outcome: 'wrong', state: { ...s, wrong: [...s.wrong, option as number] } };
      return { outcome: s.index + 1 < questions.length ? 'right' : 'done', state: { index: s.index + 1, wrong: [] } };
    };
    view = mountView(runtime, DialogueView, { id: 'call' });
    return runtime;
  }

  const shown = () => Array.from(view!.root.querySelectorAll('[data-option]'), (b) => [b.getAttribute('data-option'), b.textContent?.trim()]);

  it('opens with the intro and the question at the state index, its options in the core’s order', () => {
    const runtime = open(1);
    expect(transcript(view!.root)).toEqual(['intro: intro', 'question: q2']);
    expect(shown()).toEqual([['1', '“b2”'], ['0', '“a2”']]);
    // the first button shown is the listed second option, and it sends that listed index
    click(view!.root.querySelector('[data-option]'));
    expect(runtime.sent).toEqual([1]);
    expect(transcript(view!.root).slice(2)).toEqual(['you: You: b2', 'wrong: w2']);
  });

  it('shows a wrong answer and disables that option; the right one shows Continue', () => {
    const runtime = open();
    click(view!.root.querySelector('[data-option="1"]'));
    expect(transcript(view!.root).slice(2)).toEqual(['you: You: b1', 'wrong: w1']);
    expect((view!.root.querySelector('[data-option="1"]') as HTMLButtonElement).disabled).toBe(true);
    click(view!.root.querySelector('[data-option="0"]'));
    expect(transcript(view!.root).slice(4)).toEqual(['you: You: a1', 'right: r1']);
    expect(view!.root.querySelector('[data-option]')).toBeNull();
    expect(view!.root.querySelector('[data-action="continue"]')?.textContent?.trim()).toBe('Continue');
    expect(runtime.key('Enter')).toBe(true);
    expect(transcript(view!.root).at(-1)).toBe('question: q2');
  });

  it('labels the last continue with the finish text and closes there; Escape does nothing', () => {
    const runtime = open(1);
    expect(runtime.key('Escape')).toBe(false);
    click(view!.root.querySelector('[data-option="0"]'));
    const go = view!.root.querySelector('[data-action="continue"]');
    expect(go?.textContent?.trim()).toBe('finish');
    click(go);
    expect(runtime.closed).toEqual(['call']);
  });
});

describe('DialogueView with the core’s order', () => {
  it('shows every question of the shipped call in its own order, the right answer not always first, and sends the listed index', async () => {
    const core = (await loadCore()) as VelmoraCore;
    const game = core.Game.shipped();
    const call = (JSON.parse(game.caseJson()) as { puzzles: Record<string, { type: string; params: Record<string, unknown> }> }).puzzles.final_call!;
    game.delete();
    const questions = call.params.questions as { options: string[]; correct: number }[];
    const firstShown: number[] = [];
    const orders = new Set<string>();
    for (const [index, question] of questions.entries()) {
      const runtime = new FakeRuntime({ puzzles: { final_call: call } }, { 'ui.dialogue.you': '{text}', 'ui.dialogue.option': '{text}' });
      runtime.core = core;
      runtime.state = { ...runtime.state, puzzles: { final_call: { index, wrong: [] } } };
      runtime.answer = () => ({ outcome: 'wrong', state: { index, wrong: [] } });
      view = mountView(runtime, DialogueView, { id: 'final_call' });
      const buttons = Array.from(view.root.querySelectorAll('[data-option]'));
      const order = buttons.map((b) => Number(b.getAttribute('data-option')));
      expect([...order].sort()).toEqual([...question.options.keys()]);
      // each button reads the option it sends, and the transcript names that same option
      buttons.forEach((b, place) => expect(b.textContent?.trim()).toBe(question.options[order[place]!]));
      click(buttons[2]);
      expect(runtime.sent).toEqual([order[2]]);
      expect(transcript(view.root).at(-2)).toBe(`you: ${question.options[order[2]!]}`);
      firstShown.push(order[0]!);
      orders.add(order.join());
      view.destroy();
      view = undefined;
    }
    expect(firstShown.some((listed, q) => listed !== questions[q]!.correct)).toBe(true);
    expect(orders.size).toBeGreaterThan(1);
  });
});

describe('ConversationView', () => {
  const topics = [
    { id: 'weather', ask: 'ask.weather', reply: ['reply.weather'] },
    { id: 'earring', ask: 'ask.earring', reply: ['reply.earring.1', 'reply.earring.2'], key: 'vital' },
    { id: 'tea', ask: 'ask.tea', reply: ['reply.tea'] },
    { id: 'rocco', ask: 'ask.rocco', reply: ['reply.rocco'], key: 'vital' },
    { id: 'lena', ask: 'ask.lena', reply: ['reply.lena'] },
  ];
  function open(asked: string[] = []) {
    const runtime = new FakeRuntime({
      puzzles: { talk: { type: 'conversation', params: { partner: 'partner', intro: 'intro', again: 'again', leave: 'leave', topics } } },
    });
    runtime.state = { ...runtime.state, puzzles: { talk: { asked } } };
    runtime.queries.availableTopics = (args) => {
      const done = (args?.puzzleState as { asked: string[] }).asked;
      return topics.filter((t) => !done.includes(t.id));
    };
    runtime.answer = (_id, topic) => {
      const s = runtime.state.puzzles.talk as { asked: string[] };
      return { outcome: topic as string, state: { asked: [...s.asked, topic as string] } };
    };
    view = mountView(runtime, ConversationView, { id: 'talk' });
    return runtime;
  }
  const listed = () => Array.from(view!.root.querySelectorAll('[data-topic]'), (b) => b.getAttribute('data-topic'));

  it('lists vital topics first', () => {
    open();
    expect(listed()).toEqual(['earring', 'rocco', 'weather', 'tea', 'lena']);
  });

  it('reopened after two topics starts with the intro, both exchanges shown and the again line', () => {
    open(['weather', 'earring']);
    expect(transcript(view!.root)).toEqual([
      'intro: intro',
      'you: ask.weather',
      'reply: reply.weather',
      'you: ask.earring',
      'reply: reply.earring.1',
      'reply: reply.earring.2',
      'intro: again',
    ]);
    expect(listed()).toEqual(['rocco', 'tea', 'lena']);
  });

  it('types the question and the replies, with the topics disabled until all is shown', () => {
    vi.useFakeTimers();
    const runtime = open();
    click(view!.root.querySelector('[data-topic="tea"]'));
    expect(runtime.sent).toEqual(['tea']);
    const buttons = () => Array.from(view!.root.querySelectorAll<HTMLButtonElement>('[data-topic]'));
    expect(buttons().every((b) => b.disabled)).toBe(true);
    expect(runtime.key('Enter')).toBe(true);
    expect(transcript(view!.root).slice(1)).toEqual(['you: ask.tea', 'reply: reply.tea']);
    expect(buttons().some((b) => b.disabled)).toBe(false);
    expect(runtime.key('Enter')).toBe(false);
    runtime.key('Escape');
    expect(runtime.closed).toEqual(['talk']);
  });
});

describe('puzzleView', () => {
  const runtime = (type: string, views: Record<string, unknown> = {}) =>
    ({ game: { puzzles: { p: { type, params: {} } } }, options: { views: { puzzles: views } } }) as never;

  it.each([
    ['combination', 'CombinationLock'],
    ['keypad', 'KeypadLock'],
    ['dialogue', 'DialogueView'],
    ['conversation', 'ConversationView'],
  ])('has a built-in view for %s', (type) => expect(puzzleView(runtime(type), 'p')).toBeTypeOf('function'));

  it('prefers the case’s own view and fails without one', () => {
    const own = () => undefined;
    expect(puzzleView(runtime('quorril.phone', { 'quorril.phone': own }), 'p')).toBe(own);
    expect(() => puzzleView(runtime('quorril.phone'), 'p')).toThrow('no view registered for puzzle type quorril.phone');
    expect(() => puzzleView(runtime('keypad'), 'q')).toThrow('unknown puzzle q');
  });
});
