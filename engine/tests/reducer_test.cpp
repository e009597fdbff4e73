// The reducer: ticks and ok per command, action effects, scene entry and the generic lines.

#include <gtest/gtest.h>

#include "velmora/engine/reducer.hpp"

namespace velmora {

using namespace velmora::authoring;
namespace {

// Two rooms and a cupboard close-up; a counter puzzle type "tally" that reports "ten" on its
// tenth input lets the puzzle command be tested without the built-in types.
const char* kCase = R"json({
  "id": "t", "title": "T", "subtitle": "S",
  "start": { "scene": "a", "journal": "j.start", "opening": "s.opening" },
  "scenes": {
    "a": {
      "name": "A", "image": "a.webp",
      "exits": [
        { "dir": "right", "to": "b", "label": "B", "do": [{ "say": "never" }] },
        { "dir": "left", "label": "Wall", "do": [{ "say": "s.wall" }] },
        { "dir": "back", "label": "Nothing" },
        { "dir": "right", "to": "c", "label": "Second right" }
      ],
      "hotspots": [
        { "id": "lamp", "name": "Lamp", "kind": "look", "shape": [[0,0],[1,0],[1,1]],
          "click": [
            { "if": ["lit"], "do": [{ "say": "s.lit" }] },
            { "if": ["!lit"], "do": [{ "set": ["lit"] }, { "say": "s.on" }] } ],
          "use": { "key": [ { "if": ["never"], "do": [{ "say": "no" }] } ],
                   "coin": [ { "do": [{ "remove": "coin" }, { "say": "s.coin" }] } ] } },
        { "id": "ghost", "name": "Ghost", "kind": "look", "if": ["haunted"], "shape": [[0,0],[1,0],[1,1]],
          "click": [ { "do": [{ "say": "s.boo" }] } ] },
        { "id": "stuck", "name": "Stuck", "kind": "look", "shape": [[0,0],[1,0],[1,1]],
          "click": [ { "if": ["never"], "do": [{ "say": "no" }] } ] },
        { "id": "door", "name": "Door", "kind": "exit", "shape": [[0,0],[1,0],[1,1]],
          "click": [ { "do": [{ "say": "s.before" }, { "goto": "b" }, { "say": "s.after" }] } ] },
        { "id": "box", "name": "Box", "kind": "look", "shape": [[0,0],[1,0],[1,1]],
          "click": [ { "do": [{ "puzzle": "counter" }] } ] },
        { "id": "broken", "name": "Broken", "kind": "look", "shape": [[0,0],[1,0],[1,1]],
          "click": [ { "do": [{ "set": ["half"] }, { "puzzle": "missing" }] } ] },
        { "id": "self", "name": "Self", "kind": "look", "shape": [[0,0],[1,0],[1,1]],
          "click": [ { "do": [{ "goto": "a" }] } ] },
        { "id": "chatty", "name": "Chatty", "kind": "look", "shape": [[0,0],[1,0],[1,1]],
          "click": [ { "do": [{ "say": "s.chat" }] } ] }
      ],
      "onFirstEnter": [{ "say": "s.first_a" }],
      "onLeave": [{ "say": "s.leaving" }, { "set": ["left_a"], "unset": ["lit"] }, { "give": "coin" }, { "goto": "c" }]
    },
    "b": {
      "name": "B", "image": "b.webp",
      "exits": [{ "dir": "left", "to": "a", "label": "A" }],
      "hotspots": [],
      "onFirstEnter": [{ "say": "s.first_b" }, { "goto": "c" }, { "say": "s.back_in_b" }]
    },
    "c": { "name": "C", "image": "c.webp", "hotspots": [], "onFirstEnter": [{ "journal": "j.c" }] }
  },
  "items": {
    "key": { "name": "Key", "desc": "d", "icon": "key.webp" },
    "coin": { "name": "Coin", "desc": "d", "icon": "coin.webp" },
    "map": { "name": "Map", "desc": "d", "icon": "map.webp" }
  },
  "combos": [ { "a": "key", "b": "coin", "do": [{ "say": "s.combo" }, { "hint": true }] } ],
  "generic": { "use": ["u0", "u1", "u2", "u3"], "combine": ["c0", "c1"] },
  "documents": {},
  "puzzles": {
    "counter": { "type": "tally", "params": { "limit": 2 }, "on": { "ten": [ { "do": [{ "end": "done" }] } ] } },
    "quiet": { "type": "tally", "params": { "limit": 1 } },
    "missing": { "type": "no_such_type", "params": {} }
  },
  "objectives": [], "hints": [], "ranks": [],
  "notes": { "title": "N" }, "rules": {}
})json";

// Builds the type table holding "tally" alone. The case file's "missing" puzzle names a type that
// is not in it, which is what the fault test relies on.
PuzzleTypes tallyTypes() {
  PuzzleType tally;
  tally.init = [](const Json&) { return Json{{"n", 0}}; };
  // The old state comes in as const and the new one goes back inside the step, so the count
  // survives only if the reducer stores what is returned. The third field of the step makes the
  // input cost a tick: "slow" spends one, any other input is free.
  tally.input = [](const Json& params, const Json& state, const Json& input, const GameState&) {
    PuzzleStep step{Json{{"n", state.value("n", 0) + 1}}, std::nullopt, input == "slow"};
    // The outcome fires when the new count equals the limit exactly. With limit 2, inputs give n =
    // 1 (nothing), n = 2 ("ten"), n = 3 (nothing again). A missing limit reads as 0, which a count
    // starting from 0 never meets.
    if (step.state["n"] == params.value("limit", 0)) step.outcome = "ten";
    return step;
  };
  return {{"tally", tally}};
}

// GoogleTest builds a new fixture for each test, so a test may rewrite `game` without affecting
// the others. Do so before calling started() or run(), since both read `game` at the moment of the
// call.
class ReducerTest : public ::testing::Test {
 protected:
  CaseDefinition game = caseFromJson(Json::parse(kCase));
  PuzzleTypes types = tallyTypes();

  CommandResult run(const GameState& s, const Command& c) { return applyCommand(game, types, s, c); }
  // The state just after the opening: in scene a, already visited, at tick 0. The first-entry list
  // of a has therefore run and will not show up in the events of later commands.
  GameState started() { return startGame(game, types).state; }
  // Replaces flags and inventory outright, bypassing actions, so the setup costs no ticks and
  // leaves no events. Everything else stays as startGame left it.
  GameState with(std::vector<std::string> flags, std::vector<std::string> items) {
    GameState s = started();
    s.flags = std::move(flags);
    s.inventory = std::move(items);
    return s;
  }
};

// Reduces an event to its type name plus its key, or its id when the key is empty, or nothing when
// both are: "say:s.on", "scene:b", "hint". Items, captions and outcome names are dropped, so tests
// about those must look at the event fields themselves.
std::vector<std::string> trace(const std::vector<GameEvent>& events) {
  std::vector<std::string> out;
  for (const auto& e : events) out.push_back(std::string(nameOf(e.type)) + (e.key.empty() ? e.id.empty() ? "" : ":" + e.id : ":" + e.key));
  return out;
}

TEST_F(ReducerTest, StartWritesJournalEntersAndSaysInOrder) {
  auto r = startGame(game, types);
  EXPECT_TRUE(r.ok);
  // The order is fixed: the journal entry comes before the scene, and the opening line waits until
  // the first-entry list of the scene has finished.
  EXPECT_EQ(trace(r.events), (std::vector<std::string>{"journal:j.start", "scene:a", "say:s.first_a", "say:s.opening"}));
  EXPECT_EQ(r.state.journal.at(0).ticks, 0);
  EXPECT_EQ(r.state.visited, std::vector<std::string>{"a"});
  EXPECT_EQ(r.state.ticks, 0);
}

TEST_F(ReducerTest, StartDiscardsAnyProgress) {
  GameState progressed = with({"lit", "x"}, {"key"});
  progressed.ticks = 99;
  progressed.rotation = 3;
  progressed.ended = "done";
  progressed.puzzles["counter"] = Json{{"n", 1}};
  // Compares whole states, so a field that start carried over from the old game would fail here
  // even if it is not among those set above.
  EXPECT_EQ(run(progressed, Command::start()).state, started());
}

TEST_F(ReducerTest, TicksAndOkPerCommand) {
  struct Row {
    const char* name;
    Command command;
    std::vector<std::string> flags, items;
    // Ticks expected after the command. with() begins at 0, so this is also the cost of the
    // command itself.
    long long ticks;
    bool ok;
  };
  // Cost and success are separate. A refused request (hidden hotspot, item not held, unknown
  // target) costs 0 and is not ok. An attempt that finds its target but no matching branch costs 1
  // and is not ok. Moving to a scene costs 0 yet is ok, while an exit without a target costs 1 and
  // is ok even with nothing to do.
  const Row rows[] = {
      {"click runs a branch", Command::click("lamp"), {}, {}, 1, true},
      {"click whose branches all fail", Command::click("stuck"), {}, {}, 1, false},
      {"click on a hidden hotspot", Command::click("ghost"), {}, {}, 0, false},
      {"click on a hidden hotspot once shown", Command::click("ghost"), {"haunted"}, {}, 1, true},
      {"click on no such hotspot", Command::click("nope"), {}, {}, 0, false},
      {"use with a branch", Command::use("coin", "lamp"), {}, {"coin"}, 1, true},
      {"use whose branch fails says the generic line", Command::use("key", "lamp"), {}, {"key"}, 1, false},
      {"use of an item without an entry", Command::use("map", "lamp"), {}, {"map"}, 1, false},
      {"use of an item not held", Command::use("coin", "lamp"), {}, {}, 0, false},
      {"use on a hidden hotspot", Command::use("coin", "ghost"), {}, {"coin"}, 0, false},
      {"combine named by a combo, either order", Command::combine("coin", "key"), {}, {"key", "coin"}, 1, true},
      {"combine without a combo", Command::combine("key", "map"), {}, {"key", "map"}, 1, false},
      {"combine an item with itself", Command::combine("key", "key"), {}, {"key"}, 1, false},
      {"combine with an item not held", Command::combine("key", "coin"), {}, {"key"}, 0, false},
      {"exit with a target", Command::exit(ExitDir::Right), {}, {}, 0, true},
      {"exit without a target", Command::exit(ExitDir::Left), {}, {}, 1, true},
      {"exit without target or actions", Command::exit(ExitDir::Back), {}, {}, 1, true},
      {"exit in a direction the scene lacks", commandFromJson(Json{{"type", "exit"}, {"dir", "up"}}), {}, {}, 0, false},
      {"exit without a direction", commandFromJson(Json{{"type", "exit"}}), {}, {}, 0, false},
      {"goto a known scene", Command::goTo("c"), {}, {}, 0, true},
      {"goto the current scene", Command::goTo("a"), {}, {}, 0, true},
      {"goto an unknown scene", Command::goTo("zz"), {}, {}, 0, false},
      {"puzzle never opened", Command::puzzle("counter", "x"), {}, {}, 0, false},
      {"puzzle that does not exist", Command::puzzle("nope", "x"), {}, {}, 0, false},
      {"unknown command type", commandFromJson(Json{{"type", "dance"}}), {}, {}, 0, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto r = run(with(row.flags, row.items), row.command);
    EXPECT_EQ(r.state.ticks, row.ticks);
    EXPECT_EQ(r.ok, row.ok);
  }
}

// Going to the current scene is in this list although it counts as ok, so the test checks state
// and events and leaves `ok` alone. Comparing the whole state also shows that a refusal does not
// advance the generic-line rotation.
TEST_F(ReducerTest, RefusedRequestsChangeNothing) {
  GameState s = started();
  for (const auto& c : {Command::click("ghost"), Command::use("key", "lamp"), Command::combine("a", "b"),
                        commandFromJson(Json{{"type", "exit"}, {"dir", "up"}}), Command::goTo("zz"), Command::goTo("a"), Command::puzzle("counter", 1)}) {
    SCOPED_TRACE(toJson(c).dump());
    auto r = run(s, c);
    EXPECT_EQ(r.state, s);
    EXPECT_TRUE(r.events.empty());
  }
}

TEST_F(ReducerTest, OnlyTheFirstMatchingBranchRuns) {
  // The second branch's condition holds after the first one's `set`, but it is never tried.
  auto r = run(started(), Command::click("lamp"));
  // With lit unset, the first branch fails and the second runs and sets it. The first branch would
  // now hold, but the reducer does not go back to it within the same click.
  EXPECT_EQ(trace(r.events), std::vector<std::string>{"say:s.on"});
  // This click starts from the returned state, where lit is set, so the first branch wins this
  // time.
  EXPECT_EQ(trace(run(r.state, Command::click("lamp")).events), std::vector<std::string>{"say:s.lit"});
}

TEST_F(ReducerTest, GenericLinesRotateThroughOneSharedCounter) {
  GameState s = with({}, {"key", "map"});
  std::vector<std::string> said;
  for (const auto& c : {Command::use("key", "lamp"), Command::use("map", "lamp"), Command::combine("key", "map"),
                        Command::combine("map", "key")}) {
    auto r = run(s, c);
    // The rotation lives in the state, so each result must be fed into the next command; reusing
    // the old state would repeat the same step.
    s = r.state;
    said.push_back(r.events.at(0).key);
  }
  // The counter goes up before it is used, modulo the length of the list. From 0: 1 % 4 gives u1,
  // 2 % 4 gives u2, then the two-line combine list gets 3 % 2 = c1 and 4 % 2 = c0.
  EXPECT_EQ(said, (std::vector<std::string>{"u1", "u2", "c1", "c0"}));
  EXPECT_EQ(s.rotation, 4);
}

TEST_F(ReducerTest, EmptyGenericListStillAdvancesTheRotation) {
  game.genericUse.clear();
  auto r = run(with({}, {"key"}), Command::use("key", "lamp"));
  EXPECT_TRUE(r.events.empty());
  // An empty list has no line to pick and no length to divide by, yet the step is still counted. A
  // failed combine straight after would be step 2 and say c0.
  EXPECT_EQ(r.state.rotation, 1);
}

TEST_F(ReducerTest, LogKeepsTheLastSixtyLines) {
  GameState s = started();
  // Drops the lines logged by the start, so that the loop fills the log to exactly its limit of
  // sixty.
  s.log.clear();
  for (int i = 0; i < 60; ++i) s.log.push_back("line" + std::to_string(i));
  auto r = run(s, Command::click("chatty"));
  ASSERT_EQ(r.state.log.size(), 60u);
  // The sixty-first line pushes out the oldest, line0. The limit trims the log in the state; the
  // event is still emitted as usual.
  EXPECT_EQ(r.state.log.front(), "line1");
  EXPECT_EQ(r.state.log.back(), "s.chat");
  EXPECT_EQ(trace(r.events), std::vector<std::string>{"say:s.chat"});
}

TEST_F(ReducerTest, GiveAndRemoveAlwaysEmitTheirEvents) {
  // The lambda is called on the spot: it copies scene a, gives the lamp (hotspot 0) a new
  // unconditional branch, and hands the copy to put(), which swaps it in under the same id. Other
  // tests here use the same pattern.
  game.scenes.put("a", [&] {
    Scene a = *game.scenes.find("a");
    a.hotspots[0].click = {branchAlways({give("key"), give("key"), remove("map"), remove("key")})};
    return a;
  }());
  auto r = run(started(), Command::click("lamp"));
  ASSERT_EQ(r.events.size(), 4u);
  EXPECT_TRUE(r.events[0].added);
  // Giving an item already held still emits an event, and `added` being false is how a listener
  // tells it from a real gain. Removing the map, which was never held, emits one too.
  EXPECT_FALSE(r.events[1].added);
  EXPECT_EQ(r.events[2].type, EventType::Remove);
  EXPECT_EQ(r.events[2].item, "map");
  EXPECT_EQ(r.events[3].item, "key");
  EXPECT_TRUE(r.state.inventory.empty());
}

TEST_F(ReducerTest, LeavingAppliesOnlySetAndUnset) {
  auto r = run(with({"lit"}, {}), Command::exit(ExitDir::Right));
  // The scene is c because the first-entry list of b goes there, not because of the goto in the
  // leave list of a, which is skipped.
  EXPECT_EQ(r.state.scene, "c");
  // One leave action both sets left_a and unsets lit, so this single comparison covers the two
  // effects.
  EXPECT_EQ(r.state.flags, std::vector<std::string>{"left_a"});
  EXPECT_TRUE(r.state.inventory.empty());
  // b's first entry goes on into c; nothing of a's leave list is said or given.
  EXPECT_EQ(trace(r.events), (std::vector<std::string>{"scene:b", "say:s.first_b", "scene:c", "journal:j.c",
                                                       "say:s.back_in_b"}));
}

TEST_F(ReducerTest, ExitsTakeTheFirstOfADirectionAndIgnoreDoWithATarget) {
  auto r = run(started(), Command::exit(ExitDir::Right));
  EXPECT_EQ(r.events.front().id, "b");
  // The first right-hand exit has both a target and a `do` that says "never". The target wins and
  // the list is not run.
  for (const auto& e : r.events) EXPECT_NE(e.key, "never");
}

TEST_F(ReducerTest, FirstEntryEventsComeBetweenTheSurroundingActions) {
  auto r = run(started(), Command::click("door"));
  // A goto runs the whole entry of the new scene before the next action of the current list. Door
  // enters b, whose list enters c, then the rest of b's list runs, then the rest of the click.
  EXPECT_EQ(trace(r.events), (std::vector<std::string>{"say:s.before", "scene:b", "say:s.first_b", "scene:c",
                                                       "journal:j.c", "say:s.back_in_b", "say:s.after"}));
  // Lists resumed after a nested goto do not move the player back, so the deepest goto decides the
  // final scene.
  EXPECT_EQ(r.state.scene, "c");
  EXPECT_EQ(r.state.visited, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(ReducerTest, SecondEntryRunsNoFirstEntryList) {
  // This exit ends in c by way of b, so the next goto to b is a real move into a scene already
  // visited.
  GameState s = run(started(), Command::exit(ExitDir::Right)).state;
  s = run(s, Command::goTo("b")).state;
  auto r = run(s, Command::goTo("a"));
  EXPECT_EQ(trace(r.events), std::vector<std::string>{"scene:a"});
}

TEST_F(ReducerTest, GotoActionToTheCurrentSceneEmitsSceneWithoutLeaving) {
  auto r = run(with({"lit"}, {}), Command::click("self"));
  EXPECT_EQ(trace(r.events), std::vector<std::string>{"scene:a"});
  // Had the leave list of a run, lit would be gone and left_a set. The goto action differs from
  // the goto command here: the command to the current scene emits nothing.
  EXPECT_EQ(r.state.flags, std::vector<std::string>{"lit"});
}

TEST_F(ReducerTest, GotoActionToAnUnknownSceneMovesThereAnyway) {
  game.scenes.put("a", [&] {
    Scene a = *game.scenes.find("a");
    a.hotspots[0].click = {branchAlways({goTo("nowhere")})};
    return a;
  }());
  auto r = run(started(), Command::click("lamp"));
  EXPECT_EQ(r.state.scene, "nowhere");
  // A scene id without a definition has no exits to search, so the command is refused instead of
  // failing with a fault.
  EXPECT_FALSE(run(r.state, Command::exit(ExitDir::Right)).ok);
}

TEST_F(ReducerTest, PuzzleOpensOnceAndKeepsItsState) {
  auto opened = run(started(), Command::click("box"));
  EXPECT_EQ(trace(opened.events), std::vector<std::string>{"puzzle:counter"});
  // Opening stores the result of init under the puzzle id. The presence of that entry is what lets
  // later puzzle commands through.
  EXPECT_EQ(opened.state.puzzles["counter"], (Json{{"n", 0}}));
  auto input = run(opened.state, Command::puzzle("counter", "fast"));
  EXPECT_FALSE(input.ok);
  // Compared with the opened state rather than with 0, because the click that opened the puzzle
  // already cost a tick.
  EXPECT_EQ(input.state.ticks, opened.state.ticks);
  auto reopened = run(input.state, Command::click("box"));
  EXPECT_EQ(trace(reopened.events), std::vector<std::string>{"puzzle:counter"});
  // Still 1 from the "fast" input: opening again emits the event but does not call init a second
  // time.
  EXPECT_EQ(reopened.state.puzzles["counter"], (Json{{"n", 1}}));
}

TEST_F(ReducerTest, PuzzleOutcomeEmitsItsEventThenRunsItsBranch) {
  GameState s = run(started(), Command::click("box")).state;
  // Brings the count to 1 of 2, so the "slow" input below is the one that reaches the limit and
  // also spends the tick.
  s = run(s, Command::puzzle("counter", "fast")).state;
  auto r = run(s, Command::puzzle("counter", "slow"));
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.state.ticks, s.ticks + 1);
  ASSERT_EQ(r.events.size(), 2u);
  EXPECT_EQ(r.events[0].type, EventType::Outcome);
  EXPECT_EQ(r.events[0].outcome, "ten");
  EXPECT_EQ(trace({r.events[1]}), std::vector<std::string>{"end:done"});
  EXPECT_EQ(r.state.ended, "done");
}

TEST_F(ReducerTest, PuzzleOutcomeWithoutABranchIsStillOk) {
  GameState s = started();
  // No hotspot opens "quiet", so its state is planted by hand, which counts as opened. Its limit
  // is 1, so the first input already gives the outcome, and it has no `on` table to answer it.
  s.puzzles["quiet"] = Json{{"n", 0}};
  auto r = run(s, Command::puzzle("quiet", "x"));
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(trace(r.events), std::vector<std::string>{"outcome:quiet"});
}

TEST_F(ReducerTest, UnknownPuzzleFaultAbandonsTheWholeCommand) {
  GameState s = started();
  try {
    run(s, Command::click("broken"));
    FAIL() << "expected a fault";
  } catch (const CaseFault& fault) {
    EXPECT_STREQ(fault.what(), "unknown puzzle missing");
  }
  // The branch sets half before it reaches the unknown puzzle, but run() takes the state as const.
  // The flag reached only the reducer's own working state, which the exception discards, so the
  // caller can carry on from `s`.
  EXPECT_FALSE(s.hasFlag("half"));
  EXPECT_FALSE(run(s, Command::puzzle("missing", 1)).ok);  // the command form only refuses
}

TEST_F(ReducerTest, CombosRunWithoutConditionAndHintEmitsAnEvent) {
  auto r = run(with({}, {"key", "coin"}), Command::combine("key", "coin"));
  // The hint event carries neither key nor id, so trace() shows its bare type name.
  EXPECT_EQ(trace(r.events), (std::vector<std::string>{"say:s.combo", "hint"}));
}

TEST_F(ReducerTest, CountsAndSetsChangeStateWithoutEvents) {
  game.scenes.put("a", [&] {
    Scene a = *game.scenes.find("a");
    // Covers the harmless extremes: a flag set twice is stored once, unsetting z, which was never
    // set, does nothing, and an empty Action is passed over.
    a.hotspots[0].click = {branchAlways({count("slips"), count("slips"), count("other"), set({"x", "y", "x"}),
                                         unset({"y", "z"}), Action{}})};
    return a;
  }());
  auto r = run(started(), Command::click("lamp"));
  EXPECT_TRUE(r.events.empty());
  EXPECT_EQ(r.state.counter("slips"), 2);
  EXPECT_EQ(r.state.counter("never"), 0);
  EXPECT_EQ(r.state.flags, std::vector<std::string>{"x"});
  // Counters keep the order in which they were first counted; sorted keys would put "other" before
  // "slips".
  EXPECT_EQ(toJson(r.state)["counters"].dump(), R"({"slips":2,"other":1})");
}

TEST_F(ReducerTest, AnActionWithSeveralKeysIsTheFirstKindOnly) {
  Action both = say("s.first");
  both.goTo = "b";
  // An action holds one optional field per kind, and kind() settles on a single one. Say takes
  // precedence over goto, so the scene below stays a.
  EXPECT_EQ(both.kind(), ActionKind::Say);
  game.scenes.put("a", [&] {
    Scene a = *game.scenes.find("a");
    a.hotspots[0].click = {branchAlways({both})};
    return a;
  }());
  EXPECT_EQ(run(started(), Command::click("lamp")).state.scene, "a");
}

TEST_F(ReducerTest, DocActionReportsItsCaptionOrAnEmptyOne) {
  game.scenes.put("a", [&] {
    Scene a = *game.scenes.find("a");
    a.hotspots[0].click = {branchAlways({doc("t1", {"doc:x"}, "cap"), doc("t2", {"doc:y", "doc:z"})})};
    return a;
  }());
  auto r = run(started(), Command::click("lamp"));
  ASSERT_EQ(r.events.size(), 2u);
  EXPECT_EQ(toJson(r.events[0]).dump(), R"({"type":"doc","title":"t1","pages":["doc:x"],"caption":"cap"})");
  EXPECT_EQ(r.events[1].caption, "");
}

// An object takes the item in hand; a door keeps it; an item not held is an empty hand.
TEST_F(ReducerTest, ClickWithAnItemInHand) {
  struct Case {
    const char* hotspot;
    const char* held;
    CommandType command;
    // Whether the item stays in hand after the click. It is true only for the door, a hotspot of
    // kind exit; with an empty hand there is nothing to keep.
    bool keepsItem;
  };
  const GameState s = with({}, {"key"});
  for (const Case& c : std::vector<Case>{{"lamp", "key", CommandType::Use, false},
                                         {"door", "key", CommandType::Click, true},
                                         {"lamp", "", CommandType::Click, false},
                                         {"lamp", "map", CommandType::Click, false}}) {
    SCOPED_TRACE(std::string(c.hotspot) + " " + c.held);
    auto click = clickWithItem(game, s, c.hotspot, c.held);
    // Must stop the test on failure, since the lines below dereference the optional.
    ASSERT_TRUE(click);
    EXPECT_EQ(click->command.type, c.command);
    EXPECT_EQ(click->keepsItem, c.keepsItem);
    if (click->command.type == CommandType::Use) {
      EXPECT_EQ(click->command.item, "key");
    }
  }
  EXPECT_FALSE(clickWithItem(game, s, "ghost", "key"));  // hidden by its condition
}

TEST(CommandJson, ReadsAndWritesEachType) {
  const char* lines[] = {
      R"({"type":"start"})",
      R"({"type":"click","hotspot":"lamp"})",
      R"({"type":"use","item":"key","hotspot":"lamp"})",
      R"({"type":"combine","a":"key","b":"coin"})",
      R"({"type":"exit","dir":"left"})",
      R"({"type":"goto","scene":"hall"})",
      R"({"type":"puzzle","id":"lock","input":{"pin":"1234"}})",
  };
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    // Compares text, not parsed values, so the order of the fields counts as well as their
    // content.
    EXPECT_EQ(toJson(commandFromJson(Json::parse(line))).dump(), line);
  }
  EXPECT_THROW(commandFromJson(Json::array()), CaseFault);
  // A field of the wrong type reads as an empty string instead of raising a fault; only a command
  // that is not an object throws.
  EXPECT_EQ(commandFromJson(Json{{"type", "click"}, {"hotspot", 3}}).hotspot, "");
}

TEST(EventJson, EachTypeCarriesItsFields) {
  CaseDefinition game = caseFromJson(Json::parse(kCase));
  auto r = startGame(game, tallyTypes());
  EXPECT_EQ(toJson(r.events).dump(),
            R"([{"type":"journal","key":"j.start"},{"type":"scene","id":"a"},{"type":"say","key":"s.first_a"},)"
            R"({"type":"say","key":"s.opening"}])");
  EXPECT_EQ(toJson(r).begin().key(), "ok");
  EXPECT_EQ(toJsonText(r), toJson(r).dump());
}

TEST(EventJson, ChangesTextWritesEveryEventAsItsDump) {
  // Fills in fields whether or not the type uses them, so a writer that let a foreign field
  // through would show a difference. The quote inside the key makes sure that strings are escaped.
  auto event = [](EventType type) {
    GameEvent e;
    e.type = type;
    e.key = "k.\"1";
    e.item = "torch";
    e.added = true;
    e.id = "x";
    e.title = "t";
    e.pages = {"doc:a", "doc:b"};
    e.caption = "c";
    e.outcome = "solved";
    return e;
  };
  CommandResult r;
  r.ok = true;
  // Walks the table of type names, so a type added there is tested without touching this loop.
  for (const auto& [type, name] : JsonNames<EventType>::table) r.events.push_back(event(type));
  r.state = newGameState();
  r.state.ticks = 4;
  const Json answer = Json::parse(toChangesText(r, newGameState()));
  // The state differs from a new one in ticks alone, so `changed` must hold that one field.
  // Parsing first ignores spacing but still checks that the hand-over text is valid JSON.
  EXPECT_EQ(answer.dump(), (Json{{"ok", true}, {"events", toJson(r.events)}, {"changed", {{"ticks", 4}}}}).dump());
  r.ok = false;
  r.events.clear();
  // Comparing a state with itself gives an empty `changed` object; the key is still written, as is
  // the empty event list.
  EXPECT_EQ(toChangesText(r, r.state), R"({"ok":false,"events":[],"changed":{}})");
}

}  // namespace
}  // namespace velmora
