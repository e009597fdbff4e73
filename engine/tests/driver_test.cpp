// The headless driver, walkthrough replay, prefixes for the developer jump, and state merging.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "velmora/engine/driver.hpp"

namespace velmora {

using namespace velmora::authoring;
namespace {

// Lets the tests write JSON as a raw string with the suffix _j. The length is passed on, so the
// parser does not depend on a terminating zero.
Json operator""_j(const char* text, std::size_t size) { return Json::parse(text, text + size); }

// A hall with a lamp that lights the way to the study, a keypad safe whose code opens a hatch from
// the study to the vault, a box the key opens, and two torn halves that combine. The porch is one
// exit away from the start; nothing leads to the attic.
CaseDefinition smallCase() {
  CaseDefinition game;
  game.start.scene = "hall";
  // All hotspots share one shape. The tests address hotspots by id, so overlapping areas do no
  // harm.
  const Polygon box = rectShape(0, 0, 10, 10);

  Scene hall;
  hall.name = "Hall";
  hall.exits = {makeExit(ExitDir::Left, "porch", "Porch")};
  OrderedMap<BranchList> keyOnBox;
  keyOnBox.put("key", {branchAlways({set({"box_open"}), give("torn_b")})});
  // The lamp comes before everything else: it sets the flag that shows the door and gives the key
  // that opens the box. Nothing sets the flag never, so a click on the wall finds no branch that
  // holds.
  hall.hotspots = {
      makeHotspot("lamp", "Lamp", box, {branchAlways({set({"lit"}), give("key")})}),
      makeExitHotspot("door", "Door", box, "study", {"lit"}),
      makeHotspot("safe", "Safe", box, {branchAlways({puzzle("safe")})}),
      makeHotspot("box", "Box", box, {}, keyOnBox),
      makeHotspot("wall", "Wall", box, {branchIf({"never"}, {say("wall")})}),
      makeHotspot("drawer", "Drawer", box, {branchAlways({give("torn_a")})}),
  };
  game.scenes.put("hall", hall);

  Scene study;
  study.name = "Study";
  study.exits = {makeExit(ExitDir::Back, "hall", "Hall")};
  study.hotspots = {makeExitHotspot("hatch", "Hatch", box, "vault", {"safe_open"})};
  game.scenes.put("study", study);
  // These scenes need no content; they only have to exist as targets. Linking the attic from
  // anywhere would break the prefix test that expects it to be unreachable.
  for (const char* id : {"vault", "porch", "attic"}) game.scenes.put(id, Scene{});

  for (const char* id : {"key", "torn_a", "torn_b", "torn_ab"}) game.items.put(id, Item{});
  // The halves come from different places, torn_a from the drawer and torn_b from the box, so the
  // combination depends on both earlier steps.
  game.combos = {Combo{"torn_a", "torn_b", {remove("torn_a"), remove("torn_b"), give("torn_ab")}}};
  game.genericUse = {"use.0", "use.1"};
  game.genericCombine = {"combine.0"};

  Puzzle safe;
  safe.type = "keypad";
  safe.params = R"({"code":"42"})"_j;
  // Opening the safe has no effect on the hatch; only the solved branch sets the flag that the
  // hatch in the study waits for.
  safe.on.put("solved", {branchAlways({set({"safe_open"})})});
  game.puzzles.put("safe", safe);
  return game;
}

WalkthroughStep click(std::string scene, std::string hs, std::vector<StepPuzzle> puzzles = {}) {
  return WalkthroughStep::click(std::move(scene), std::move(hs), std::move(puzzles));
}

WalkthroughStep use(std::string item, std::string scene, std::string hs) {
  return WalkthroughStep::use(std::move(item), std::move(scene), std::move(hs));
}

WalkthroughStep combine(std::string a, std::string b) { return WalkthroughStep::combine(std::move(a), std::move(b)); }

// The name puzzle is already taken by the authoring call that smallCase uses for the action that
// opens a puzzle.
WalkthroughStep puzzleStep(std::string id, std::vector<Json> inputs) {
  return WalkthroughStep::puzzle(std::move(id), std::move(inputs));
}

// The walkthrough that solves the small case.
std::vector<WalkthroughStep> solution() {
  // The order matters: the lamp must precede the door and the key, and the safe must be solved
  // before the hatch shows. The door leads to the study while the next steps name the hall, so the
  // replay has to bring the player to each step's scene. The code 41 is wrong on purpose and
  // leaves one failure in the safe's state.
  return {
      click("hall", "lamp"),
      click("hall", "door"),
      click("hall", "safe", {{"safe", {"41", "42"}}}),
      use("key", "hall", "box"),
      click("hall", "drawer"),
      combine("torn_a", "torn_b"),
      click("study", "hatch"),
  };
}

class DriverTest : public ::testing::Test {
 protected:
  // googletest builds a new fixture for each test, so a test may change the case, as the one with
  // the trapdoor does.
  CaseDefinition game = smallCase();
  const PuzzleTypes& types = builtinPuzzleTypes();
};

// ─── Driver ──────────────────────────────────────────────────────────────────────────────────────

TEST_F(DriverTest, SendKeepsTheStateAndNotesEveryOpenedPuzzle) {
  PlayDriver driver(game, types);
  const GameState started = startGame(game, types).state;
  EXPECT_EQ(driver.state(), started);
  EXPECT_TRUE(driver.opened().empty());

  EXPECT_TRUE(driver.send(Command::click("safe")));
  EXPECT_TRUE(driver.send(Command::click("safe")));  // reopening is noted again
  EXPECT_EQ(driver.opened(), (std::vector<std::string>{"safe", "safe"}));
  EXPECT_TRUE(driver.send(Command::puzzle("safe", "42")));
  EXPECT_TRUE(driver.state().hasFlag("safe_open"));
  // The flag for the hatch is set by now, but the hatch belongs to the study and the player is
  // still in the hall, so the click is refused.
  EXPECT_FALSE(driver.send(Command::click("hatch")));
  // Four commands leave only two ticks on the clock, so not every command sent costs time.
  EXPECT_EQ(driver.state().ticks, 2);

  driver.restart();
  EXPECT_EQ(driver.state(), started);
  EXPECT_TRUE(driver.opened().empty());

  // Fills the list of opened puzzles again. Without it the list would already be empty from the
  // restart, and the last check would prove nothing about restore.
  driver.send(Command::click("safe"));
  GameState elsewhere = started;
  elsewhere.scene = "study";
  driver.restore(elsewhere);
  EXPECT_EQ(driver.state(), elsewhere);
  EXPECT_TRUE(driver.opened().empty());
}

// ─── Replay ──────────────────────────────────────────────────────────────────────────────────────

TEST_F(DriverTest, TheSolutionReplaysWithoutErrorsAndSortedSnapshots) {
  ReplayResult result = replayWalkthrough(game, types, solution());
  EXPECT_TRUE(result.errors.empty()) << ::testing::PrintToString(result.errors);
  // One snapshot for each of the seven steps. The assertion comes first because the next lines
  // index into the list.
  ASSERT_EQ(result.snapshots.size(), 7u);
  EXPECT_EQ(result.snapshots[0].flags, std::vector<std::string>{"lit"});
  EXPECT_EQ(result.snapshots[0].inventory, std::vector<std::string>{"key"});
  // The state keeps the order things happened in; snapshots sort by character code.
  EXPECT_EQ(result.snapshots[4].flags, (std::vector<std::string>{"box_open", "lit", "safe_open"}));
  // Index 4 is the state after the drawer. The player got torn_b from the box before torn_a, so
  // the sorted order differs from the order of events.
  EXPECT_EQ(result.snapshots[4].inventory, (std::vector<std::string>{"key", "torn_a", "torn_b"}));
  EXPECT_EQ(result.snapshots[5].inventory, (std::vector<std::string>{"key", "torn_ab"}));
  // The final state, unlike the snapshots, is left unsorted: lamp, then safe, then box.
  EXPECT_EQ(result.state.flags, (std::vector<std::string>{"lit", "safe_open", "box_open"}));
  EXPECT_EQ(result.state.inventory, (std::vector<std::string>{"key", "torn_ab"}));
  EXPECT_EQ(result.state.scene, "vault");
  // The wrong 41 was counted before 42 solved the safe, so both inputs of the step were sent, in
  // order.
  EXPECT_EQ(*result.state.puzzleState("safe"), R"({"fails":1,"solved":true})"_j);

  Json json = toJson(result);
  // A snapshot carries flags and inventory and nothing else; the scene, ticks and puzzles are
  // found only in the final state.
  EXPECT_EQ(json.at("snapshots").at(4).dump(),
            R"({"flags":["box_open","lit","safe_open"],"inventory":["key","torn_a","torn_b"]})");
  EXPECT_EQ(json.at("errors"), Json::array());
  EXPECT_EQ(json.at("state"), toJson(result.state));
}

TEST_F(DriverTest, FailedStepsAreReportedAndTheReplayGoesOn) {
  struct Case {
    std::string name;
    std::vector<WalkthroughStep> steps;
    std::vector<std::string> errors;
    std::vector<std::string> flags;  // of the final state
  };
  // A click that finds no matching branch is no error, while a use or a combine without effect is.
  // A puzzle step for a puzzle that was never opened is passed over silently. In the rows where a
  // good step follows or precedes the failing one, the flag lit shows that the good step still
  // took effect.
  const std::vector<Case> cases = {
      {"hidden hotspot at step 0",
       {click("hall", "door"), click("hall", "lamp")},
       {"step 0: hotspot door not visible in hall"},
       {"lit"}},
      {"hotspot of another scene", {click("study", "lamp")}, {"step 0: hotspot lamp not visible in study"}, {}},
      {"use ending in the generic line",
       {click("hall", "lamp"), use("key", "hall", "wall")},
       {"step 1: using key on wall had no effect"},
       {"lit"}},
      {"use of an item not held", {use("key", "hall", "box")}, {"step 0: using key on box had no effect"}, {}},
      {"use on a hidden hotspot", {use("key", "hall", "door")}, {"step 0: hotspot door not visible in hall"}, {}},
      {"click whose branches all fail", {click("hall", "wall")}, {}, {}},
      {"combine without effect",
       {click("hall", "lamp"), combine("key", "key")},
       {"step 1: combining key and key had no effect"},
       {"lit"}},
      {"combine of items not held", {combine("torn_a", "torn_b")}, {"step 0: combining torn_a and torn_b had no effect"}, {}},
      // The safe is open from step 0, so its input would be taken if it were sent.
      {"puzzle its click does not open",
       {click("hall", "safe"), click("hall", "lamp", {{"safe", {"42"}}})},
       {"step 1: puzzle safe did not open"},
       {"lit"}},
      {"puzzle listed twice, opened once",
       {click("hall", "safe", {{"safe", {"41"}}, {"safe", {"42"}}})},
       {"step 0: puzzle safe did not open"},
       {}},
      {"puzzle step for a never opened puzzle", {puzzleStep("safe", {"42"})}, {}, {}},
      {"puzzle step for an open puzzle", {click("hall", "safe"), puzzleStep("safe", {"1", "42"})}, {}, {"safe_open"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReplayResult result = replayWalkthrough(game, types, c.steps);
    EXPECT_EQ(result.errors, c.errors);
    // A failed step gets its snapshot too, so the index of a snapshot is the index of its step.
    EXPECT_EQ(result.snapshots.size(), c.steps.size());
    EXPECT_EQ(result.state.flags, c.flags);
  }
}

// As on the page, the key in hand does not go into a door: the door is walked through instead.
TEST_F(DriverTest, AUseStepOnADoorClicksItAndHadNoEffect) {
  // The lamp step is needed twice over: it gives the key and makes the door visible. Without it
  // the error would be about a hidden hotspot.
  ReplayResult result = replayWalkthrough(game, types, {click("hall", "lamp"), use("key", "hall", "door")});
  EXPECT_EQ(result.errors, std::vector<std::string>{"step 1: using key on door had no effect"});
  EXPECT_EQ(result.state.scene, "study");
  EXPECT_TRUE(result.state.holds("key"));
}

TEST_F(DriverTest, InputsForAPuzzleThatDidNotOpenAreNotSent) {
  // The lamp opens no puzzle, so the safe has no state at all, not even one without failures.
  ReplayResult result = replayWalkthrough(game, types, {click("hall", "lamp", {{"safe", {"1", "2"}}})});
  EXPECT_EQ(result.state.puzzleState("safe"), nullptr);
  result = replayWalkthrough(game, types, {click("hall", "safe"), click("hall", "lamp", {{"safe", {"1", "2"}}})});
  // Here the safe was opened a step earlier and would accept input. Neither 1 nor 2 is the code,
  // so a failure count of 0 shows that they were held back.
  EXPECT_EQ(*result.state.puzzleState("safe"), R"({"fails":0,"solved":false})"_j);
  EXPECT_EQ(result.state.ticks, 2);
}

// ─── Prefix ──────────────────────────────────────────────────────────────────────────────────────

TEST_F(DriverTest, WalkthroughPrefixIsTheShortestPartAfterWhichTheSceneIsReachable) {
  struct Case {
    std::string target;
    // An empty optional means that no part of the walkthrough is enough, which is different from
    // 0, where the scene is reachable before any step.
    std::optional<std::size_t> length;
  };
  const std::vector<Case> cases = {
      {"hall", 0},                // the start scene
      {"porch", 0},               // one exit away from the start
      {"study", 1},               // the lamp lights the door
      {"vault", 3},               // the safe's code shows the hatch, two scenes away
      {"attic", std::nullopt},    // nothing leads there
      {"nowhere", std::nullopt},  // no such scene
  };
  // For the vault, three steps are enough although the solution enters it at the seventh: after
  // lamp, door and safe, the route from hall through study to vault is open.
  const std::vector<WalkthroughStep> steps = solution();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    auto prefix = walkthroughPrefix(game, types, steps, c.target);
    // Compares presence before either value is read; when both are absent, the row is done.
    ASSERT_EQ(prefix.has_value(), c.length.has_value());
    if (prefix) {
      ASSERT_EQ(prefix->size(), *c.length);
      EXPECT_EQ(toJson(*prefix), toJson(std::vector<WalkthroughStep>(steps.begin(), steps.begin() + static_cast<long>(*c.length))));
    }
  }
  // With no steps at all, the start scene still gets a prefix, an empty one, and not an absent
  // one.
  auto none = walkthroughPrefix(game, types, {}, "hall");
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
}

TEST_F(DriverTest, WalkthroughPrefixCountsAVisitedSceneThatNoRouteLeadsTo) {
  // The trapdoor is no exit, and the attic sends the player straight back on first entry: afterwards
  // the attic has been visited although no route leads there.
  Scene hall = *game.scenes.find("hall");
  // Made with makeHotspot, so its kind is not exit and its goto does not count as a route,
  // although a click on it does move the player.
  hall.hotspots.push_back(makeHotspot("trapdoor", "Trapdoor", rectShape(0, 0, 10, 10), {branchAlways({goTo("attic")})}));
  game.scenes.put("hall", hall);
  Scene attic;
  attic.onFirstEnter = {goTo("hall")};
  game.scenes.put("attic", attic);

  // The drawer step comes after the visit, so the expected length of 2 also shows that the prefix
  // stops at the first step that is enough.
  const std::vector<WalkthroughStep> steps = {click("hall", "lamp"), click("hall", "trapdoor"), click("hall", "drawer")};
  // Confirms that the attic really sent the player back; otherwise the prefix could be explained
  // by the player standing there.
  EXPECT_EQ(replayWalkthrough(game, types, steps).state.scene, "hall");
  auto prefix = walkthroughPrefix(game, types, steps, "attic");
  ASSERT_TRUE(prefix);
  EXPECT_EQ(prefix->size(), 2u);
}

// ─── Step JSON ───────────────────────────────────────────────────────────────────────────────────

TEST(WalkthroughJson, StepsRoundTripWithTheFieldsOfTheirOp) {
  // The inputs mix a text, a record and a number, since a step passes them on as raw JSON and must
  // not turn them into texts.
  const Json json = R"([
    {"op":"click","scene":"hall","hs":"lamp"},
    {"op":"use","item":"key","scene":"hall","hs":"box","puzzles":[{"id":"safe","inputs":["4",{"pin":"2"},7]}]},
    {"op":"combine","a":"torn_a","b":"torn_b"},
    {"op":"puzzle","id":"safe","inputs":[]}
  ])"_j;
  std::vector<WalkthroughStep> steps = walkthroughFromJson(json);
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ(steps[1].item, "key");
  ASSERT_EQ(steps[1].puzzles.size(), 1u);
  EXPECT_EQ(steps[1].puzzles[0].inputs, (std::vector<Json>{"4", R"({"pin":"2"})"_j, 7}));
  // The text comparison also covers what is left out: the click step gets no empty puzzles list,
  // while the puzzle step keeps its empty inputs.
  EXPECT_EQ(toJson(steps).dump(), json.dump());
}

TEST(WalkthroughJson, AMalformedStepNamesItsField) {
  struct Case {
    std::string name;
    Json json;
    std::string message;
  };
  // A step read on its own has paths starting at step. In the row with two puzzle entries the
  // first is valid, so the index 1 in the message must come from the second.
  const std::vector<Case> cases = {
      {"not a record", Json("click"), "step: expected a record"},
      {"no op", R"({"scene":"hall","hs":"lamp"})"_j, "step.op: missing"},
      {"unknown op", R"({"op":"jump"})"_j, "step.op: unknown op jump"},
      {"click without hs", R"({"op":"click","scene":"hall"})"_j, "step.hs: missing"},
      {"use with a numeric item", R"({"op":"use","item":1,"scene":"hall","hs":"box"})"_j, "step.item: expected a text"},
      {"puzzles not a list", R"({"op":"click","scene":"hall","hs":"lamp","puzzles":{}})"_j,
       "step.puzzles: expected a list"},
      {"puzzle entry not a record", R"({"op":"click","scene":"hall","hs":"lamp","puzzles":["safe"]})"_j,
       "step.puzzles[0]: expected a record"},
      {"puzzle entry without id", R"({"op":"click","scene":"hall","hs":"lamp","puzzles":[{"inputs":[]}]})"_j,
       "step.puzzles[0].id: missing"},
      {"puzzle entry inputs not a list",
       R"({"op":"click","scene":"hall","hs":"lamp","puzzles":[{"id":"a","inputs":[]},{"id":"b","inputs":"42"}]})"_j,
       "step.puzzles[1].inputs: expected a list"},
      {"combine without b", R"({"op":"combine","a":"x"})"_j, "step.b: missing"},
      {"puzzle without inputs", R"({"op":"puzzle","id":"safe"})"_j, "step.inputs: missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      walkthroughStepFromJson(c.json);
      ADD_FAILURE() << "no fault";
    } catch (const CaseFault& fault) {
      EXPECT_EQ(std::string(fault.what()), c.message);
    }
  }
}

TEST(WalkthroughJson, AMalformedWalkthroughNamesTheStep) {
  // A single step in place of a list is refused, even though it is a record.
  EXPECT_THROW(walkthroughFromJson(R"({"op":"click"})"_j), CaseFault);
  try {
    // The first step is valid, so the index in the message has to be that of the step at fault,
    // and the path starts at walkthrough instead of step.
    walkthroughFromJson(R"([{"op":"combine","a":"x","b":"y"},{"op":"click","scene":"hall"}])"_j);
    ADD_FAILURE() << "no fault";
  } catch (const CaseFault& fault) {
    EXPECT_EQ(std::string(fault.what()), "walkthrough[1].hs: missing");
  }
}

// ─── Merging ─────────────────────────────────────────────────────────────────────────────────────

TEST(MergeStates, CurrentFirstThenWhatOnlyTheReplayHas) {
  GameState current = newGameState();
  current.scene = "study";
  current.visited = {"study", "hall"};
  // The repeated b shows that merging also removes duplicates that the current state already had.
  current.flags = {"b", "a", "b"};
  current.inventory = {"key"};
  current.journal = {{1, "j.a", Json::object()}};
  current.log = {"say.current"};
  current.ticks = 9;
  current.rotation = 3;
  current.counters = {{"wrong", 2}, {"hints", 1}};
  current.puzzles = R"({"safe":{"fails":5,"solved":false},"talk":{"asked":["x"]}})"_j;
  current.ended = "";

  GameState replayed = newGameState();
  replayed.scene = "vault";
  replayed.visited = {"hall", "study", "vault"};
  replayed.flags = {"a", "c"};
  replayed.inventory = {"torn_a", "key"};
  replayed.journal = {{0, "j.start", Json::object()}, {3, "j.a", Json::object()}, {4, "j.b", Json::object()}};
  replayed.log = {"say.replayed"};
  replayed.ticks = 20;
  replayed.rotation = 7;
  // The replay counts wrong as 0 against the current 2, so the merged value tells which side wins;
  // steps exists only here and has to be taken over.
  replayed.counters = {{"steps", 4}, {"wrong", 0}};
  replayed.puzzles = R"({"diary":{},"safe":{"fails":0,"solved":true}})"_j;
  replayed.ended = "epilogue";

  GameState merged = mergeStates(current, replayed);
  EXPECT_EQ(merged.scene, "study");
  // The replay saw the hall first, but the current order stands and only the vault is appended.
  EXPECT_EQ(merged.visited, (std::vector<std::string>{"study", "hall", "vault"}));
  EXPECT_EQ(merged.flags, (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(merged.inventory, (std::vector<std::string>{"key", "torn_a"}));
  // Entries are matched by key, not by ticks: j.a is in both at 1 and 3, and the current one
  // stays. The result is not sorted by time, so 0 follows 1.
  EXPECT_EQ(merged.journal, (std::vector<JournalEntry>{{1, "j.a", Json::object()},
                                                       {0, "j.start", Json::object()},
                                                       {4, "j.b", Json::object()}}));
  EXPECT_EQ(merged.log, std::vector<std::string>{"say.current"});
  EXPECT_EQ(merged.ticks, 9);
  EXPECT_EQ(merged.rotation, 3);
  // The order differs from that of the lists: the replay's names come first, then those only the
  // current state has. A shared name keeps its current value, so wrong is 2.
  EXPECT_EQ(merged.counters, (std::vector<std::pair<std::string, long long>>{{"steps", 4}, {"wrong", 2}, {"hints", 1}}));
  // Puzzles are merged by id and not within an entry: the safe keeps its five failures and stays
  // unsolved although the replay solved it. Diary is added and talk is kept.
  EXPECT_EQ(merged.puzzles.dump(),
            R"({"diary":{},"safe":{"fails":5,"solved":false},"talk":{"asked":["x"]}})");
  // An empty ending is a value of its own and is not filled from the replay, so a game still in
  // play does not become finished by merging.
  EXPECT_EQ(merged.ended, "");
}

TEST(MergeStates, MergingWithANewGameChangesNothingButDuplicates) {
  GameState current = newGameState();
  current.scene = "hall";
  current.flags = {"a", "a"};
  GameState merged = mergeStates(current, newGameState());
  EXPECT_EQ(merged.flags, std::vector<std::string>{"a"});
  // Puts the duplicates back, the one expected difference, so that the comparison of whole states
  // catches a change in any other field.
  merged.flags = current.flags;
  EXPECT_EQ(merged, current);
}

}  // namespace
}  // namespace velmora
