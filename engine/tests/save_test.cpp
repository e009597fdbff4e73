// The save record: wrapping, unwrapping, version migration and validation of stored games.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "velmora/engine/reducer.hpp"
#include "velmora/engine/save.hpp"

namespace velmora {

using namespace velmora::authoring;
namespace {

// Checks how a game state becomes a stored record and comes back: wrapping, unwrapping, migrating
// and validating. Most tests start from goodState(), which fits the small case the fixture builds,
// change one thing, and expect either a loaded state or an empty result. loadSave is treated as a
// chain: it unwraps the record, runs one migration per version step up to the case's version, then
// validates the outcome. A few tests carry on into stateFromJson and applyCommand, to show that
// what loads can also be played. The literal below lets the tests write JSON inline and throws on
// malformed text.
Json operator""_j(const char* text, std::size_t size) { return Json::parse(text, text + size); }

// Two scenes, two items and a keypad; the save version is set per test.
class SaveTest : public ::testing::Test {
 protected:
  // goodState() stands in "study" and holds "key", so both must exist here for it to validate.
  // saveVersion stays unset, which saveVersion(game) reads as 1.
  SaveTest() {
    Scene hall;
    hall.name = "Hall";
    hall.hotspots = {makeHotspot("safe", "Safe", rectShape(0, 0, 10, 10), {branchAlways({puzzle("safe")})})};
    game.scenes.put("hall", hall);
    game.scenes.put("study", Scene{});
    game.items.put("key", Item{});
    game.items.put("note", Item{});
    Puzzle safe;
    safe.type = "keypad";
    safe.params = R"({"code":"42"})"_j;
    // The flag is how a test sees from outside that the keypad ran its "solved" branches.
    safe.on.put("solved", {branchAlways({set({"safe_open"})})});
    game.puzzles.put("safe", safe);
    game.start.scene = "hall";
  }

  // A stored state with every field of the right type; tests spoil one field at a time.
  static Json goodState() {
    // The single flag "lit" comes first in the list, so any flags that migrations append can be
    // read after it.
    return R"({
      "scene": "study", "visited": ["hall", "study"], "flags": ["lit"], "inventory": ["key"],
      "journal": [{"ticks": 2, "key": "journal.0"}], "log": ["say.0"], "ticks": 5, "rotation": 1,
      "counters": {"wrong": 2}, "puzzles": {"safe": {"fails": 1, "solved": false}}, "ended": ""
    })"_j;
  }

  // The keys go in as version, then state, because one test compares this record with wrapSave's
  // output as text, where key order counts.
  static Json wrapped(long long version, Json state) {
    Json record = Json::object();
    record["version"] = version;
    record["state"] = std::move(state);
    return record;
  }

  // Each migration marks the state it upgraded, so the order they ran in can be read back.
  static Migration marking(const std::string& flag) {
    // The flag is captured by value because the returned function outlives the reference passed to
    // marking().
    return [flag](const Json& state) -> std::optional<Json> {
      Json next = state;
      next["flags"].push_back(flag);
      return next;
    };
  }

  // GoogleTest builds a new fixture for each test, so a test may change the version or contents of
  // this case without affecting the others.
  CaseDefinition game;
};

// ─── The record ──────────────────────────────────────────────────────────────────────────────────

TEST_F(SaveTest, WrapSaveCarriesTheCaseVersionAndTheWholeState) {
  GameState state = *validateState(game, goodState());
  EXPECT_EQ(saveVersion(game), 1);
  Json record = wrapSave(game, state);
  EXPECT_EQ(record.dump(), wrapped(1, toJson(state)).dump());

  // Stored version and case version are now both 4, so loadSave needs no migration table to return
  // the state.
  game.saveVersion = 4;
  EXPECT_EQ(saveVersion(game), 4);
  EXPECT_EQ(wrapSave(game, state).at("version"), 4);
  EXPECT_EQ(loadSave(game, wrapSave(game, state)), state);
}

// A value that does not fit the wrapper is not an error at this stage: it comes back whole, as a
// bare state of version 1. That is why a text version stays inside the returned state instead of
// being stripped.
TEST_F(SaveTest, UnwrapSaveTakesTheWrapperOnlyWithANumericVersionAndAState) {
  struct Case {
    std::string name;
    Json stored;
    long long version;
    Json state;
  };
  // A fractional version loses its fraction, so 2.5 gives 2. The state beside it is just the
  // number 1, which shows that unwrapping does not judge the state; that is left to validation.
  const std::vector<Case> cases = {
      {"wrapped", R"({"version":3,"state":{"scene":"x"}})"_j, 3, R"({"scene":"x"})"_j},
      {"fractional version", R"({"version":2.5,"state":1})"_j, 2, Json(1)},
      {"bare state", R"({"scene":"x"})"_j, 1, R"({"scene":"x"})"_j},
      {"version as text", R"({"version":"3","state":{}})"_j, 1, R"({"version":"3","state":{}})"_j},
      {"no state key", R"({"version":3})"_j, 1, R"({"version":3})"_j},
      {"a list", R"([{"version":3,"state":{}}])"_j, 1, R"([{"version":3,"state":{}}])"_j},
      {"null", Json(), 1, Json()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UnwrappedSave save = unwrapSave(c.stored);
    EXPECT_EQ(save.version, c.version);
    EXPECT_EQ(save.state, c.state);
  }
}

// ─── Versions and migrations ─────────────────────────────────────────────────────────────────────

TEST_F(SaveTest, LoadSaveMigratesFromTheStoredVersionUpToTheCaseVersion) {
  // The migration stored under v takes a state from v to v + 1, and every step between the stored
  // version and the case's version needs an entry.
  struct Case {
    std::string name;
    std::optional<long long> caseVersion;
    Json stored;
    std::vector<long long> migrations;  // versions that have a migration
    std::optional<std::vector<std::string>> flags;  // nullopt: the save does not load
  };
  // From version 1 to 3 with entries {1, 2}, the flags grow from "lit" to "lit", "m1" and then
  // "lit", "m1", "m2". With only {2} the step from 1 has no entry and the save is rejected. A save
  // newer than the case is rejected too, whatever the table holds, as there is no way back down.
  const std::vector<Case> cases = {
      {"version 1 for a case without save", std::nullopt, wrapped(1, goodState()), {}, {{"lit"}}},
      {"version 2 for a case at version 1", 1, wrapped(2, goodState()), {1, 2}, std::nullopt},
      {"bare state for a case at version 1", std::nullopt, goodState(), {}, {{"lit"}}},
      {"bare state at version 2 without a migration", 2, goodState(), {}, std::nullopt},
      {"bare state at version 2 migrated from 1", 2, goodState(), {1}, {{"lit", "m1"}}},
      {"version 1 at version 3, migration only for 2", 3, wrapped(1, goodState()), {2}, std::nullopt},
      {"version 2 at version 3, migration only for 2", 3, wrapped(2, goodState()), {2}, {{"lit", "m2"}}},
      {"version 1 at version 3, migrations in order", 3, wrapped(1, goodState()), {1, 2}, {{"lit", "m1", "m2"}}},
      {"version 0 needs a migration for 0", 1, wrapped(0, goodState()), {1}, std::nullopt},
      {"current version ignores the table", 2, wrapped(2, goodState()), {}, {{"lit"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one case, so this also clears the version left by the row before when
    // caseVersion is nullopt.
    game.saveVersion = c.caseVersion;
    Migrations migrations;
    for (long long v : c.migrations) migrations[v] = marking("m" + std::to_string(v));
    auto loaded = loadSave(game, c.stored, migrations);
    // Once both sides agree, a loaded state implies that c.flags has a value, which the
    // dereference below relies on.
    ASSERT_EQ(loaded.has_value(), c.flags.has_value());
    if (loaded) {
      EXPECT_EQ(loaded->flags, *c.flags);
    }
  }
}

// An empty result from a migration means "nothing to change": the step counts as done and the next
// one gets the same state. Here step 1 gives nothing and step 2 adds "m2", so the flags end as
// "lit", "m2".
TEST_F(SaveTest, AMigrationThatGivesNothingLeavesTheStateOneThatThrowsRejectsIt) {
  game.saveVersion = 3;
  Migrations migrations;
  migrations[1] = [](const Json&) -> std::optional<Json> { return std::nullopt; };
  migrations[2] = marking("m2");
  auto loaded = loadSave(game, wrapped(1, goodState()), migrations);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->flags, (std::vector<std::string>{"lit", "m2"}));

  // at() throws for a key the state does not have; loadSave must turn that into an empty result
  // rather than let it escape.
  migrations[1] = [](const Json& state) -> std::optional<Json> { return state.at("missing"); };
  EXPECT_FALSE(loadSave(game, wrapped(1, goodState()), migrations));
  // The table has an entry for version 1, but it holds no function to call, and this too must end
  // in an empty result.
  migrations[1] = Migration{};
  EXPECT_FALSE(loadSave(game, wrapped(1, goodState()), migrations));
}

TEST_F(SaveTest, AMigratedStateIsValidatedAfterwards) {
  game.saveVersion = 2;
  Migrations migrations;
  // The bare state counts as version 1, so this step runs. It turns a valid scene into one the
  // case lacks, so only a check made after the migrations can reject it.
  migrations[1] = [](const Json& state) -> std::optional<Json> {
    Json next = state;
    next["scene"] = "cellar";
    return next;
  };
  EXPECT_FALSE(loadSave(game, goodState(), migrations));
}

// ─── Validation ──────────────────────────────────────────────────────────────────────────────────

TEST_F(SaveTest, ValidateStateReadsEveryFieldAsStored) {
  auto state = validateState(game, goodState());
  ASSERT_TRUE(state);
  EXPECT_EQ(state->scene, "study");
  EXPECT_EQ(state->visited, (std::vector<std::string>{"hall", "study"}));
  EXPECT_EQ(state->flags, std::vector<std::string>{"lit"});
  EXPECT_EQ(state->inventory, std::vector<std::string>{"key"});
  // The third member collects journal keys other than ticks and key; with none stored it is an
  // empty object, not null.
  EXPECT_EQ(state->journal, (std::vector<JournalEntry>{{2, "journal.0", Json::object()}}));
  EXPECT_EQ(state->log, std::vector<std::string>{"say.0"});
  EXPECT_EQ(state->ticks, 5);
  EXPECT_EQ(state->rotation, 1);
  EXPECT_EQ(state->counters, (std::vector<std::pair<std::string, long long>>{{"wrong", 2}}));
  EXPECT_EQ(state->puzzles, R"({"safe":{"fails":1,"solved":false}})"_j);
  EXPECT_EQ(state->ended, "");
}

// Each row spoils one field of an otherwise valid state, so a rejection can be traced to that
// field.
TEST_F(SaveTest, ValidateStateRejectsEveryDefect) {
  struct Case {
    std::string name;
    const char* field;
    Json value;  // null: the field is removed
  };
  // The value 10^16 fits a long long but lies beyond 2^53 = 9007199254740992, up to which a double
  // holds every integer exactly. The same limit is tried in both directions and also inside
  // counters and journal entries.
  const std::vector<Case> cases = {
      {"scene missing", "scene", Json()},
      {"scene empty", "scene", ""},
      {"scene unknown", "scene", "cellar"},
      {"scene a number", "scene", 1},
      {"visited not a list", "visited", "hall"},
      {"visited with a number", "visited", R"(["hall",2])"_j},
      {"flags an object", "flags", R"({"lit":true})"_j},
      {"flags missing", "flags", Json()},
      {"inventory with an unknown item", "inventory", R"(["key","lamp"])"_j},
      {"inventory with null", "inventory", R"([null])"_j},
      {"journal not a list", "journal", Json::object()},
      {"journal entry a string", "journal", R"(["journal.0"])"_j},
      {"journal ticks a string", "journal", R"([{"ticks":"2","key":"j"}])"_j},
      {"journal key missing", "journal", R"([{"ticks":2}])"_j},
      {"journal key a number", "journal", R"([{"ticks":2,"key":3}])"_j},
      {"log with a list", "log", R"([["say.0"]])"_j},
      {"ticks a string", "ticks", "5"},
      {"ticks missing", "ticks", Json()},
      {"ticks too large to count", "ticks", 1e300},
      {"ticks beyond what the page counts exactly", "ticks", 10000000000000000LL},
      {"rotation beyond what the page counts exactly", "rotation", -10000000000000000LL},
      {"counter beyond what the page counts exactly", "counters", R"({"wrong":1e16})"_j},
      {"journal ticks beyond what the page counts exactly", "journal", R"([{"ticks":1e16,"key":"j"}])"_j},
      {"rotation a boolean", "rotation", true},
      {"counters a list", "counters", R"([["wrong",2]])"_j},
      {"counters value a string", "counters", R"({"wrong":"2"})"_j},
      {"puzzles a list", "puzzles", Json::array()},
      {"puzzles missing", "puzzles", Json()},
      {"ended a number", "ended", 0},
      {"ended null", "ended", Json()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json value = goodState();
    if (c.value.is_null())
      value.erase(c.field);
    else
      value[c.field] = c.value;
    EXPECT_FALSE(validateState(game, value));
    // The bare state has the case's own version, so no migration runs that could repair or hide
    // the defect.
    EXPECT_FALSE(loadSave(game, value));
  }
  // Four of these are not objects at all; the empty object is one but lacks every field.
  for (const Json& value : {Json(), Json::array(), Json("state"), Json(3), Json::object()}) {
    SCOPED_TRACE(value.dump());
    EXPECT_FALSE(validateState(game, value));
    EXPECT_FALSE(loadSave(game, value));
  }
}

// What loads is what the session takes: Continue is offered only for a save that then plays.
TEST_F(SaveTest, ALoadedStateIsOneTheSessionAccepts) {
  // The two large values lie just inside the exact range of a double on either side of zero. 5.5
  // is already floored when the state is written back, so stateFromJson sees a whole number.
  for (const Json& ticks : {Json(0), Json(9000000000000000LL), Json(-9000000000000000LL), Json(5.5)}) {
    SCOPED_TRACE(ticks.dump());
    Json value = goodState();
    value["ticks"] = ticks;
    auto state = loadSave(game, value);
    ASSERT_TRUE(state);
    EXPECT_NO_THROW(stateFromJson(toJson(*state)));
  }
}

// Unknown keys are treated differently by place: "cheat" at the top level is dropped, while
// additional keys in a journal entry are kept.
TEST_F(SaveTest, ValidateStateKeepsTheElevenFieldsOnly) {
  Json value = goodState();
  value["cheat"] = true;
  value["journal"] = R"([{"ticks":2,"key":"journal.0","voice":"v1","seen":true}])"_j;
  auto state = validateState(game, value);
  ASSERT_TRUE(state);
  EXPECT_EQ(toJson(*state).dump(), [] {
    Json expected = goodState();
    expected["journal"] = R"([{"ticks":2,"key":"journal.0","voice":"v1","seen":true}])"_j;
    return expected.dump();
  }());
  EXPECT_EQ(state->journal.at(0).extra, R"({"voice":"v1","seen":true})"_j);
}

TEST_F(SaveTest, FractionalCountsReadAsTheirFloor) {
  Json value = goodState();
  value["ticks"] = 5.9;
  value["rotation"] = 2.5;
  value["counters"] = R"({"wrong":1.99})"_j;
  value["journal"] = R"([{"ticks":0.5,"key":"j"}])"_j;
  auto state = validateState(game, value);
  ASSERT_TRUE(state);
  EXPECT_EQ(state->ticks, 5);
  EXPECT_EQ(state->rotation, 2);
  EXPECT_EQ(state->counter("wrong"), 1);
  EXPECT_EQ(state->journal.at(0).ticks, 0);
}

TEST_F(SaveTest, AStateOfAnotherCaseLoadsOnlyWhenItsSceneAndItemsExistHere) {
  // The copy loses "hall" and "note". goodState() still loads although its visited list names
  // "hall", so visited scenes are not checked against the case; the current scene and the
  // inventory are.
  CaseDefinition other = game;
  other.scenes = {};
  other.scenes.put("study", Scene{});
  other.items = {};
  other.items.put("key", Item{});
  EXPECT_TRUE(loadSave(other, goodState()));
  Json holdsNote = goodState();
  holdsNote["inventory"] = R"(["key","note"])"_j;
  EXPECT_TRUE(loadSave(game, holdsNote));
  EXPECT_FALSE(loadSave(other, holdsNote));
}

// The puzzle states of a save are taken as stored; the keypad then copes with what it finds.
TEST_F(SaveTest, AHandEditedPuzzleStateLoadsAndStillPlays) {
  Json value = goodState();
  value["scene"] = "hall";
  value["puzzles"] = R"({"safe":{"fails":"many","solved":[]}})"_j;
  auto state = loadSave(game, wrapped(1, value));
  ASSERT_TRUE(state);
  EXPECT_EQ(state->puzzles, R"({"safe":{"fails":"many","solved":[]}})"_j);

  // The unusable "many" counts as no failures and the list as not solved, so one wrong code gives
  // fails 1 and solved false.
  CommandResult wrong = applyCommand(game, builtinPuzzleTypes(), *state, Command::puzzle("safe", "41"));
  EXPECT_TRUE(wrong.ok);
  EXPECT_EQ(*wrong.state.puzzleState("safe"), R"({"fails":1,"solved":false})"_j);
  // This continues from the state after the wrong code, so the repaired puzzle state must also
  // accept the right one.
  CommandResult right = applyCommand(game, builtinPuzzleTypes(), wrong.state, Command::puzzle("safe", "42"));
  EXPECT_TRUE(right.state.hasFlag("safe_open"));
}

TEST_F(SaveTest, AStartedGameRoundTrips) {
  GameState started = startGame(game, builtinPuzzleTypes()).state;
  // Going through text and back makes the record pass the same form it would have in storage.
  auto loaded = loadSave(game, Json::parse(wrapSave(game, started).dump()));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(*loaded, started);
}

}  // namespace
}  // namespace velmora
