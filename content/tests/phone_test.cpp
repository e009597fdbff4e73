// Lena's phone: the rules of the "quorril.phone" type, its reading of damaged saves, and the call to
// Zofia played through the engine, from the locked screen to the end of the case.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "velmora/content/quorril.hpp"
#include "velmora/engine/reducer.hpp"
#include "velmora/engine/state.hpp"

namespace velmora::quorril {

using namespace velmora::authoring;
namespace {

// Tests the phone puzzle on two levels. The type's input function is first called directly with
// hand-written states and must return the expected outcome, next state and tick flag; the same
// rules are then played through the engine, where the outcome is the first event and the actions
// written for it follow. In the engine tests the phone is clicked open, unlocked with the PIN and
// only then used to call, since a locked phone refuses calls. These parameters serve the direct
// tests; the engine tests use those of the lena_phone puzzle itself.
const Json kParams = Json::parse(R"({"pin":"5738","hintAfter":3,"numbers":["015903726481","110","112"]})");

// One row of a rule table: the state and input to send, then what must come back. An empty outcome
// means the input was not taken at all, which differs from "failed", where it was taken and
// counted.
struct StepCase {
  std::string name;
  Json state;
  Json input;
  std::optional<std::string> outcome;
  Json after;
  // Whether the step costs game time. Through the engine, a step that ticks raises the state's
  // ticks by one.
  bool tick;
};

void expectStep(const StepCase& c) {
  SCOPED_TRACE(c.name);
  // An empty game state will do, because the expected results follow from the parameters, the
  // puzzle's own state and the input.
  const PuzzleStep step = phonePuzzleType().input(kParams, c.state, c.input, GameState{});
  EXPECT_EQ(step.outcome, c.outcome);
  EXPECT_EQ(step.state, c.after);
  EXPECT_EQ(step.tick, c.tick);
}

// Builds a well-formed state with exactly these two keys; rows about damaged states or extra keys
// write out their JSON instead.
Json phone(bool unlocked, long long fails) { return Json{{"unlocked", unlocked}, {"fails", fails}}; }

// ─── The type ────────────────────────────────────────────────────────────────────────────────────

TEST(QuorrilPhoneType, StartsLockedAndKeysItsThreeTexts) {
  const PuzzleType type = phonePuzzleType();
  EXPECT_EQ(type.init(kParams), phone(false, 0));
  EXPECT_EQ(type.textFields, (std::vector<std::string>{"hint", "contacts", "unknown"}));
}

TEST(QuorrilPhoneType, PinAndCallRules) {
  // The PIN is looked at before a call and must match exactly as text, so "5738 " and the number
  // 5738 both fail. Failures add up and survive unlocking, and a wrong PIN on an open phone does
  // not lock it again. Calls drop blanks first, so "0159 0372 6481" becomes 015903726481. An
  // unlocked phone spends a tick on any number given as text, even an unknown one, while PIN
  // entries cost none.
  const StepCase cases[] = {
      {"the right PIN unlocks", phone(false, 0), {{"pin", "5738"}}, "solved", phone(true, 0), false},
      {"the right PIN keeps earlier failures", phone(false, 4), {{"pin", "5738"}}, "solved", phone(true, 4), false},
      {"the right PIN again only opens", phone(true, 2), {{"pin", "5738"}}, "open", phone(true, 2), false},
      {"a wrong PIN counts a failure", phone(false, 2), {{"pin", "1234"}}, "failed", phone(false, 3), false},
      {"a wrong PIN on an open phone keeps it open",
       phone(true, 0),
       {{"pin", "0000"}},
       "failed",
       phone(true, 1),
       false},
      {"a trailing blank makes the PIN wrong", phone(false, 0), {{"pin", "5738 "}}, "failed", phone(false, 1), false},
      {"a PIN given as a number is wrong", phone(false, 0), {{"pin", 5738}}, "failed", phone(false, 1), false},
      {"a record with both is a PIN entry",
       phone(false, 0),
       {{"pin", "5738"}, {"call", "110"}},
       "solved",
       phone(true, 0),
       false},
      {"a locked phone calls nobody", phone(false, 1), {{"call", "110"}}, std::nullopt, phone(false, 1), false},
      {"blanks between the groups are dropped",
       phone(true, 0),
       {{"call", "0159 0372 6481"}},
       "call:015903726481",
       phone(true, 0),
       true},
      {"an emergency number", phone(true, 0), {{"call", "112"}}, "call:112", phone(true, 0), true},
      {"a number the phone does not know", phone(true, 0), {{"call", "030 1234567"}}, "unknown", phone(true, 0), true},
      {"a call that is not text", phone(true, 0), {{"call", 110}}, std::nullopt, phone(true, 0), false},
      {"neither a PIN nor a call", phone(true, 0), {{"text", "hello"}}, std::nullopt, phone(true, 0), false},
      {"an input that is no record", phone(false, 0), "5738", std::nullopt, phone(false, 0), false},
  };
  for (const StepCase& c : cases) expectStep(c);
}

TEST(QuorrilPhoneType, DamagedStatesReadAsANewPhone) {
  // Each field is repaired on its own: an unlocked value that is no boolean reads as false, and
  // fails that is text or negative reads as 0. So -4 plus one wrong PIN gives 1, while 2.7 is
  // floored to 2 and gives 3. A refused input also returns the repaired state, so the damage does
  // not last, and unknown keys are carried along.
  const StepCase cases[] = {
      {"unlocked that is not a boolean is locked",
       {{"unlocked", "yes"}, {"fails", 0}},
       {{"call", "110"}},
       std::nullopt,
       phone(false, 0),
       false},
      {"fails that is text counts from 0",
       {{"unlocked", false}, {"fails", "three"}},
       {{"pin", "1"}},
       "failed",
       phone(false, 1),
       false},
      {"negative fails count from 0",
       {{"unlocked", false}, {"fails", -4}},
       {{"pin", "1"}},
       "failed",
       phone(false, 1),
       false},
      {"fractional fails count their floor",
       {{"unlocked", false}, {"fails", 2.7}},
       {{"pin", "1"}},
       "failed",
       phone(false, 3),
       false},
      {"a state that is no record", 42, {{"pin", "5738"}}, "solved", phone(true, 0), false},
      {"a missing state", Json(), {{"call", "110"}}, std::nullopt, phone(false, 0), false},
      {"unknown keys are kept",
       {{"unlocked", true}, {"fails", 1}, {"note", "x"}},
       {{"call", "110"}},
       "call:110",
       {{"unlocked", true}, {"fails", 1}, {"note", "x"}},
       true},
  };
  for (const StepCase& c : cases) expectStep(c);
}

TEST(QuorrilPhoneType, SolutionUnlocksThenCallsEveryNumber) {
  const PuzzleType type = phonePuzzleType();
  const std::vector<Json> inputs = type.solution(kParams, GameState{});
  // One PIN entry and one call for each of the three numbers in the parameters.
  ASSERT_EQ(inputs.size(), 4u);
  EXPECT_EQ(inputs[0], Json::parse(R"({"pin":"5738"})"));
  Json state = type.init(kParams);
  std::vector<std::string> outcomes;
  for (const Json& input : inputs) {
    PuzzleStep step = type.input(kParams, state, input, GameState{});
    // An input the phone refuses would appear as "-" in the list. The PIN has to come first, or
    // the calls after it would be refused on a locked phone.
    outcomes.push_back(step.outcome.value_or("-"));
    state = step.state;
  }
  EXPECT_EQ(outcomes, (std::vector<std::string>{"solved", "call:015903726481", "call:110", "call:112"}));
}

// ─── Through the engine ──────────────────────────────────────────────────────────────────────────

const std::vector<std::string> kKeyFindings{"drug_proof", "jeans_searched", "quorril_opened", "backpack_open",
                                            "pawn_read",  "earring_found",  "diary_read"};

// This part of the case and one desk whose phone opens the puzzle, as Lena's desk does once charged.
class QuorrilPhoneCall : public ::testing::Test {
 protected:
  CaseDefinition game = [] {
    CaseDefinition g;
    detail::addItemsDocumentsPuzzles(g);
    Scene desk;
    desk.name = "Desk";
    // The click opens the puzzle without any condition, so these tests need no steps to charge the
    // phone first.
    desk.hotspots = {makeHotspot("phone", "Phone", rectShape(0, 0, 100, 100), {branchAlways({puzzle("lena_phone")})})};
    g.scenes.put("desk", desk);
    g.start.scene = "desk";
    return g;
  }();
  PuzzleTypes types = [] {
    PuzzleTypes t = builtinPuzzleTypes();
    t["quorril.phone"] = phonePuzzleType();
    return t;
  }();

  CommandResult send(const GameState& state, const Command& command) const {
    return applyCommand(game, types, state, command);
  }

  // A phone picked up, unlocked, with the given findings made.
  GameState unlocked(const std::vector<std::string>& findings) const {
    // The click comes before the PIN because it opens the puzzle, as it would in play.
    GameState state = send(startGame(game, types).state, Command::click("phone")).state;
    state = send(state, Command::puzzle("lena_phone", {{"pin", "5738"}})).state;
    // Findings are plain flags, so they are added directly instead of being earned in scenes this
    // small case does not have.
    state.flags.insert(state.flags.end(), findings.begin(), findings.end());
    return state;
  }

  // Reduces a result to the kinds of its events in order, so the tests hold whatever the wording
  // of the texts.
  static std::vector<std::string> eventTypes(const CommandResult& result) {
    std::vector<std::string> out;
    for (const GameEvent& e : result.events) out.push_back(std::string(nameOf(e.type)));
    return out;
  }
};

TEST_F(QuorrilPhoneCall, LockedPhoneNeitherCallsNorTicks) {
  const GameState picked = send(startGame(game, types).state, Command::click("phone")).state;
  const CommandResult call = send(picked, Command::puzzle("lena_phone", {{"call", "015903726481"}}));
  // The type gives no outcome here, which the engine reports as a refused command with no events
  // and no time spent.
  EXPECT_FALSE(call.ok);
  EXPECT_TRUE(call.events.empty());
  EXPECT_EQ(call.state.ticks, picked.ticks);

  const CommandResult wrong = send(picked, Command::puzzle("lena_phone", {{"pin", "1938"}}));
  // A wrong PIN, unlike a refused call, is an accepted step with an outcome; on this first failure
  // neither narration nor a hint follows.
  EXPECT_EQ(eventTypes(wrong), std::vector<std::string>{"outcome"});
  EXPECT_EQ(wrong.state.ticks, picked.ticks);
  EXPECT_FALSE(wrong.state.hasFlag("phone_unlocked"));
}

TEST_F(QuorrilPhoneCall, RightPinUnlocksAndWritesTheJournal) {
  const GameState state = unlocked({});
  EXPECT_TRUE(state.hasFlag("phone_unlocked"));
  EXPECT_EQ(state.journal.size(), 1u);
  // The PIN went in at the first try, so fails is still 0.
  EXPECT_EQ(*state.puzzleState("lena_phone"), phone(true, 0));
}

TEST_F(QuorrilPhoneCall, CallingZofiaTooEarlyNarratesAndHints) {
  // Each finding is needed: with any one of the seven missing, the call does not go through.
  for (const std::string& missing : kKeyFindings) {
    SCOPED_TRACE(missing);
    // Six of the seven findings are made in each round, so a condition that forgot one of them
    // would let that round's call through.
    std::vector<std::string> findings;
    for (const std::string& f : kKeyFindings)
      if (f != missing) findings.push_back(f);
    const GameState before = unlocked(findings);
    const CommandResult call = send(before, Command::puzzle("lena_phone", {{"call", "0159 0372 6481"}}));
    EXPECT_EQ(eventTypes(call), (std::vector<std::string>{"outcome", "say", "hint"}));
    // The call costs its tick even though it leads nowhere.
    EXPECT_EQ(call.state.ticks, before.ticks + 1);
    // A puzzle that has not been opened has no state, so a null pointer shows that the final call
    // did not start.
    EXPECT_EQ(call.state.puzzleState("final_call"), nullptr);
  }
}

TEST_F(QuorrilPhoneCall, CallingZofiaWithEveryFindingOpensTheFinalCall) {
  // An early call is made on purpose before the findings are added, to show that it does not block
  // the later one.
  const GameState early = send(unlocked({}), Command::puzzle("lena_phone", {{"call", "015903726481"}})).state;
  GameState ready = early;
  ready.flags.insert(ready.flags.end(), kKeyFindings.begin(), kKeyFindings.end());
  const CommandResult call = send(ready, Command::puzzle("lena_phone", {{"call", "015903726481"}}));
  EXPECT_EQ(eventTypes(call), (std::vector<std::string>{"outcome", "puzzle"}));
  EXPECT_EQ(call.events[1].id, "final_call");
  // Opening the puzzle creates its starting state: the first question, with no wrong answers yet.
  EXPECT_EQ(*call.state.puzzleState("final_call"), Json::parse(R"({"index":0,"wrong":[]})"));
}

TEST_F(QuorrilPhoneCall, EmergencyNumbersOnlyNarrate) {
  for (const char* number : {"110", "112"}) {
    SCOPED_TRACE(number);
    // Every round starts from a newly unlocked phone without findings, so these calls depend
    // neither on progress nor on each other.
    const CommandResult call = send(unlocked({}), Command::puzzle("lena_phone", {{"call", number}}));
    EXPECT_EQ(eventTypes(call), (std::vector<std::string>{"outcome", "say"}));
    EXPECT_EQ(call.events[0].outcome, std::string("call:") + number);
  }
}

TEST(QuorrilFinalCall, SixQuestionsWithTheRightAnswerFirst) {
  CaseDefinition game;
  detail::addItemsDocumentsPuzzles(game);
  const Json& questions = game.puzzles.find("final_call")->params["questions"];
  ASSERT_EQ(questions.size(), 6u);
  for (const Json& q : questions) {
    SCOPED_TRACE(q["question"].get<std::string>());
    EXPECT_EQ(q["options"].size(), 4u);
    // The right answer is option 0 in each question; the test that closes the case relies on this
    // when it sends 0 every time.
    EXPECT_EQ(q["correct"], 0);
    EXPECT_FALSE(q["right"].get<std::string>().empty());
    EXPECT_FALSE(q["wrong"].get<std::string>().empty());
  }
}

TEST_F(QuorrilPhoneCall, WrongAnswersCostAndTheLastAnswerClosesTheCase) {
  GameState ready = unlocked(kKeyFindings);
  GameState state = send(ready, Command::puzzle("lena_phone", {{"call", "015903726481"}})).state;

  // Option 2 is wrong because the correct index is 0. The question stays open, so all six right
  // answers are still to be given afterwards.
  state = send(state, Command::puzzle("final_call", 2)).state;
  EXPECT_EQ(state.counter("mistakes"), 1);
  // An option already answered wrongly is no answer at all, and costs nothing more.
  const CommandResult again = send(state, Command::puzzle("final_call", 2));
  EXPECT_FALSE(again.ok);
  EXPECT_EQ(again.state.counter("mistakes"), 1);

  CommandResult last;
  for (int question = 0; question < 6; ++question) {
    last = send(state, Command::puzzle("final_call", 0));
    ASSERT_TRUE(last.ok);
    state = last.state;
    // The case must stay open through the fifth right answer (question 4) and end with the sixth
    // (question 5).
    EXPECT_EQ(state.ended.empty(), question < 5);
  }
  EXPECT_TRUE(state.hasFlag("case_closed"));
  EXPECT_EQ(state.ended, "epilogue");
  EXPECT_EQ(last.events.back().type, EventType::End);
  // Still the one mistake from the start: neither the repeated option nor the right answers added
  // to it.
  EXPECT_EQ(state.counter("mistakes"), 1);
}

}  // namespace
}  // namespace velmora::quorril
