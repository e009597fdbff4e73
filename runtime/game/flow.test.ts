import { afterEach, describe, expect, it, vi } from 'vitest';
import { createVoicePlayer, VOICE_START_DELAY_MS } from '../audio/voice';
import { loadSettings } from '../platform/settings';
import { core, fakePlatform, harness, settle, smallCaseWith } from './testing/kit';

const SAVE = 'ashford.save';
// A valid state without the record around it: version 1, older than the small case's version 2.
const bareState = {
  scene: 'hall',
  visited: ['hall'],
  flags: [],
  inventory: [],
  journal: [],
  log: [],
  ticks: 0,
  rotation: 0,
  counters: {},
  ended: '',
};

async function savedGame(): Promise<string> {
  const { runtime, platform } = harness();
  await runtime.newGame();
  runtime.dispatch({ type: 'click', hotspot: 'coat' });
  await settle();
  return platform.stored.get(SAVE)!;
}

describe('new game', () => {
  it('clears the save and the voiced hints and starts in play when the case has no intro', async () => {
    const platform = fakePlatform({ [SAVE]: await savedGame(), 'ashford.voiced': '["hint.5"]' });
    const { runtime } = harness('small', { platform });
    runtime.hasSave = true;
    runtime.voiced = ['hint.5'];
    runtime.pushModal({ type: 'restart' });
    await runtime.newGame();
    expect([...platform.stored.keys()]).toEqual([]);
    expect({ hasSave: runtime.hasSave, voiced: runtime.voiced, modals: runtime.modals }).toEqual({
      hasSave: false,
      voiced: [],
      modals: [],
    });
    expect(runtime.state).toMatchObject({ scene: 'hall', inventory: [] });
    expect(runtime.screen).toBe('play');
    expect(runtime.log).toEqual([]); // the start command's events are not applied
  });

  it('shows the intro of a case that has one, and leaving it tells the opening and voices the first entry', async () => {
    const voices = { 'en-US': { 'story.first_journal': '/voice/first.mp3' } };
    const { runtime, voice, platform } = harness('shipped', { voices });
    await runtime.newGame();
    expect(runtime.screen).toBe('intro');
    await runtime.finishIntro();
    expect(runtime.screen).toBe('play');
    // the scene view that plays the start video takes the request, once
    expect([runtime.takeOpening(), runtime.takeOpening()]).toEqual([true, false]);
    expect(runtime.log.map((line) => line.key)).toEqual(runtime.state.log);
    expect(voice.played).toEqual(['/voice/first.mp3']);
    expect(runtime.toasts).toEqual([]);
    expect(platform.stored.has('quorril.save')).toBe(true);
  });
});

describe('continue', () => {
  it.each([
    ['no save at all', undefined],
    ['text that is not JSON', '{"version": 2, "state": '],
    ['a record of a newer format', JSON.stringify({ version: 3, state: { scene: 'hall' } })],
    ['a record whose state is invalid', JSON.stringify({ version: 2, state: { scene: 'attic' } })],
    ['a bare state that needs a missing migration', JSON.stringify(bareState)],
    ['a state whose ticks no page number holds exactly', JSON.stringify({ version: 2, state: { ...bareState, ticks: 1e16 } })],
  ])('with %s stays on the title without the Continue entry', async (_name, stored) => {
    const platform = fakePlatform(stored === undefined ? {} : { [SAVE]: stored, 'ashford.voiced': '[]' });
    const { runtime } = harness('small', { platform });
    runtime.screen = 'title';
    runtime.hasSave = true;
    await runtime.continueGame();
    expect(runtime.screen).toBe('title');
    expect(runtime.hasSave).toBe(false);
    expect(platform.stored.size).toBe(0);
  });

  // The title offers Continue for what the engine's own check lets the game play.
  it.each([
    ['a save that plays', async () => savedGame(), true],
    ['ticks of 10^16', async () => JSON.stringify({ version: 2, state: { ...bareState, ticks: 1e16 } }), false],
    ['a counter of -10^16', async () => JSON.stringify({ version: 2, state: { ...bareState, counters: { n: -1e16 } } }), false],
  ])('offers Continue on the title for %s', async (_name, stored, offered) => {
    const platform = fakePlatform({ [SAVE]: await stored() });
    const { runtime } = harness('small', { platform });
    await loadSettings(runtime, ['en-US']);
    expect(runtime.hasSave).toBe(offered);
  });

  it('restores the saved state and its narration, without saving or the opening video', async () => {
    const saved = await savedGame();
    const platform = fakePlatform({ [SAVE]: saved });
    const { runtime } = harness('small', { platform });
    runtime.opening = true;
    const writes = vi.spyOn(platform.storage, 'write');
    await runtime.continueGame();
    expect(runtime.screen).toBe('play');
    expect(runtime.state.inventory).toEqual(['torch']);
    expect(runtime.log.map((line) => line.key)).toEqual(runtime.state.log);
    expect(runtime.opening).toBe(false);
    expect(writes).not.toHaveBeenCalled();
    // the core plays on from the restored state
    runtime.clickHotspot('coat');
    expect(runtime.state.inventory).toEqual(['torch']);
  });

  it('runs the migrations option between the stored version and the case version', async () => {
    const { state } = JSON.parse(await savedGame()) as { state: Record<string, unknown> };
    const bare = { ...state, scene: 'old_hall' }; // version 1 had another name for the hall
    const platform = fakePlatform({ [SAVE]: JSON.stringify(bare) });
    const migrations = { 1: (old: unknown) => ({ ...(old as object), scene: 'hall' }) };
    const { runtime } = harness('small', { platform, migrations });
    expect(await runtime.readSave()).toMatchObject({ scene: 'hall', inventory: ['torch'] });
  });
});

describe('the end of the case', () => {
  it.each([
    ['with an epilogue video shows the outro', 'shipped' as const, 'outro', 0],
    ['without one returns to the title and asks for a review', 'small' as const, 'title', 1],
  ])('%s', async (_name, choice, screen, reviews) => {
    const reviewAtEnd = vi.fn();
    const { runtime, platform } = harness(choice, {}, { reviewAtEnd });
    await runtime.newGame();
    runtime.dispatch({ type: 'goto', scene: runtime.state.scene });
    runtime.pushModal({ type: 'help' });
    runtime.screen = 'ending';
    await runtime.finishEpilogue();
    expect(runtime.screen).toBe(screen);
    expect(runtime.modals).toEqual([]);
    expect(runtime.hasSave).toBe(false);
    expect(platform.stored.size).toBe(0);
    expect(reviewAtEnd).toHaveBeenCalledTimes(reviews);
  });
});

describe('saving', () => {
  it('a save still in flight when the save is cleared does not offer Continue afterwards', async () => {
    const platform = fakePlatform();
    let finishWrite = (): void => undefined;
    platform.storage.write = (key, text) =>
      new Promise((resolve) => (finishWrite = () => resolve(void platform.stored.set(key, text))));
    const { runtime } = harness('small', { platform });
    await runtime.newGame();
    runtime.dispatch({ type: 'click', hotspot: 'coat' });
    const cleared = runtime.clearSave();
    finishWrite();
    await cleared;
    await settle();
    expect(runtime.hasSave).toBe(false);
  });
});

describe('the language', () => {
  it('the address parameter "locale" chooses the language, persists it and translates at once', async () => {
    const take = vi.fn(() => 'ru');
    const platform = fakePlatform({}, take);
    const locales = JSON.parse(core.shippedLocales()) as Record<string, Record<string, string>>;
    const { runtime } = harness('shipped', { platform, locales });
    expect(runtime.t('language.name')).toBe('English');
    await loadSettings(runtime, ['de-DE', 'en-US', 'ru-RU']);
    expect(runtime.locale).toBe('ru-RU');
    expect(take).toHaveBeenCalledOnce();
    expect(JSON.parse(platform.stored.get('quorril.settings') ?? '{}')).toMatchObject({ locale: 'ru-RU' });
    expect(runtime.t('language.name')).toBe(locales['ru-RU']!['language.name']);
    expect(runtime.missing()).toEqual([]);
  });

  it('a language without a table falls back to English and records the miss', () => {
    const { runtime } = harness();
    runtime.locale = 'fr-FR';
    expect(runtime.t('scene.hall.name')).toBe('Entrance hall');
    expect(runtime.missing()).toEqual(['scene.hall.name']);
    runtime.locale = 'en-US';
    expect(runtime.missing()).toEqual([]);
  });

  it('lists the languages by code with their own names', () => {
    const locales = JSON.parse(core.shippedLocales()) as Record<string, Record<string, string>>;
    const { runtime } = harness('shipped', { locales });
    expect(runtime.locales.map((entry) => entry.code)).toEqual(['de-DE', 'en-US', 'ru-RU']);
    expect(runtime.locales[1]?.name).toBe('English');
  });
});

describe('voice lines', () => {
  afterEach(() => vi.useRealTimers());

  // A media element that only records what it was given.
  function fakeAudio() {
    const element = Object.assign(new EventTarget(), {
      src: '',
      volume: 1,
      started: [] as string[],
      play: vi.fn(async () => void element.started.push(element.src)),
      pause: vi.fn(),
    });
    return element;
  }

  it('a journal entry and a hint from one click: only the hint is heard, 1000 ms after it was asked for', async () => {
    vi.useFakeTimers();
    const audio = fakeAudio();
    const voicePlayer = createVoicePlayer({
      createAudio: () => audio as unknown as HTMLAudioElement,
      effects: { context: () => undefined },
      onSpeaking: () => undefined,
    });
    const diary = {
      id: 'diary',
      name: 'Diary',
      kind: 'look',
      shape: [[0, 0.9], [0.1, 0.9], [0.1, 1], [0, 1]],
      click: [{ do: [{ journal: 'The diary names the gardener.' }, { hint: true }] }],
    };
    const voices = { 'en-US': { 'scene.hall.diary.click.journal': '/voice/diary.mp3', 'hint.5': '/voice/hint5.mp3' } };
    const { runtime } = harness(smallCaseWith('hall', [diary]), { voices }, { voice: voicePlayer });
    await runtime.newGame();
    runtime.clickHotspot('diary');
    vi.advanceTimersByTime(VOICE_START_DELAY_MS - 1);
    expect(audio.started).toEqual([]);
    vi.advanceTimersByTime(1);
    await Promise.resolve();
    expect(audio.started).toEqual(['/voice/hint5.mp3']);
  });
});
