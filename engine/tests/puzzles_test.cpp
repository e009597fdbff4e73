// The built-in puzzle types, their defence against hand-edited states, and the conversation queries.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "velmora/engine/puzzles.hpp"

namespace velmora {
namespace {

// Parsed as the engine's ordered JSON, so that dumped key order can be compared.
Json operator""_j(const char* text, std::size_t size) { return Json::parse(text, text + size); }

// An unknown name throws from at, which fails the test at once. The result refers to the entry in
// the table itself, so nothing is copied.
const PuzzleType& typeOf(const std::string& name) { return builtinPuzzleTypes().at(name); }

// Runs a sequence of inputs from the type's initial state, as a puzzle view would.
struct Played {
  // The state after the last input; the states in between are not kept.
  Json state;
  // One entry for each input, in order, with nullopt where the input had no effect worth
  // reporting. The ticks below line up with it by position.
  std::vector<std::optional<std::string>> outcomes;
  std::vector<bool> ticks;
};

// Feeds each input to the state the previous one returned, which is how the type's memory builds
// up. The game stays the same for the whole run, because a puzzle step only reads it; applying
// outcomes to the game is not part of this helper.
Played play(const std::string& type, const Json& params, const std::vector<Json>& inputs,
            const GameState& game = newGameState()) {
  Played played{typeOf(type).init(params), {}, {}};
  for (const Json& input : inputs) {
    PuzzleStep step = typeOf(type).input(params, played.state, input, game);
    played.state = step.state;
    played.outcomes.push_back(step.outcome);
    played.ticks.push_back(step.tick);
  }
  return played;
}

using Outcomes = std::vector<std::optional<std::string>>;

// ─── The table ───────────────────────────────────────────────────────────────────────────────────

TEST(PuzzleTypes, BuiltinTableHasTheFourTypesWithTheirTextFieldsAndInitialStates) {
  struct Case {
    std::string type;
    // Dotted paths into the params, where a star stands for each element of a list:
    // questions.*.options.* reaches every option of every question.
    std::vector<std::string> textFields;
    Json init;
  };
  const std::vector<Case> cases = {
      {"combination", {"title", "prompt", "fail"}, Json::object()},
      {"keypad", {"title", "prompt", "fail", "hint"}, Json::parse(R"({"fails":0,"solved":false})")},
      {"dialogue",
       {"title", "subtitle", "finish", "intro", "questions.*.question", "questions.*.options.*",
        "questions.*.right", "questions.*.wrong"},
       Json::parse(R"({"index":0,"wrong":[]})")},
      {"conversation",
       {"partner", "intro", "again", "leave", "topics.*.ask", "topics.*.reply.*"},
       Json::parse(R"({"asked":[]})")},
  };
  // Together with the lookups in the loop, which throw on an unknown name, equal sizes mean that
  // the table holds these types and no others.
  ASSERT_EQ(builtinPuzzleTypes().size(), cases.size());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const PuzzleType& type = typeOf(c.type);
    EXPECT_EQ(type.textFields, c.textFields);
    // Field order is part of the save format, so compare the dumped text.
    EXPECT_EQ(type.init(Json::object()).dump(), c.init.dump());
  }
}

// ─── Combination and keypad ──────────────────────────────────────────────────────────────────────

const Json kLock = Json::parse(R"({"title":"t","prompt":"p","fail":"f","digits":3,"code":"042"})");

TEST(PuzzleCombination, EveryTryTicksAndTheStateStaysEmpty) {
  // Only the exact string 042 opens the lock: a leading space, the number 42 and null all count as
  // failed tries. The last input solves it again after three failures, since nothing about earlier
  // tries is remembered.
  Played played = play("combination", kLock, {"041", "042", " 042", 42, Json(), "042"});
  EXPECT_EQ(played.outcomes, (Outcomes{"failed", "solved", "failed", "failed", "failed", "solved"}));
  EXPECT_EQ(played.ticks, (std::vector<bool>(6, true)));
  EXPECT_EQ(played.state, Json::object());
  // The solution is a list of inputs to play, so a lock with one code gives a list of one.
  EXPECT_EQ(typeOf("combination").solution(kLock, newGameState()), std::vector<Json>{"042"});
}

TEST(PuzzleKeypad, SolvedTwiceGivesSolvedThenOpenAndKeepsTheFailures) {
  Json pad = Json::parse(R"({"title":"t","prompt":"p","fail":"f","hint":"h","code":"1234"})");
  // A number is never the code: only the exact string is, so 1234 and "1234 " are failures.
  Played played = play("keypad", pad, {"1111", 1234, "1234 ", "1234", "1234"});
  // The first three inputs fail and raise fails to 3. The code then gives solved once, and the
  // same code on a solved pad gives open, so whatever hangs on solved is not triggered again.
  // Neither success touches the count.
  EXPECT_EQ(played.outcomes, (Outcomes{"failed", "failed", "failed", "solved", "open"}));
  EXPECT_EQ(played.ticks, (std::vector<bool>(5, false)));
  EXPECT_EQ(played.state, Json::parse(R"({"fails":3,"solved":true})"));
  EXPECT_EQ(typeOf("keypad").solution(pad, newGameState()), std::vector<Json>{"1234"});
}

TEST(PuzzleKeypad, ACodeThatIsNoStringOpensForNoInput) {
  Json pad = Json::parse(R"({"code":1234})");
  // Code and input are the same number in the second try and still do not match, because a code
  // has to be a string. The solver agrees and offers no input at all.
  EXPECT_EQ(play("keypad", pad, {"1234", 1234}).outcomes, (Outcomes{"failed", "failed"}));
  EXPECT_TRUE(typeOf("keypad").solution(pad, newGameState()).empty());
}

// ─── Dialogue ────────────────────────────────────────────────────────────────────────────────────

const Json kQuestioning = Json::parse(R"({
  "title": "t", "subtitle": "s", "finish": "f", "intro": "i",
  "questions": [
    {"question": "q1", "options": ["a", "b", "c"], "correct": 2, "right": "r", "wrong": "w"},
    {"question": "q2", "options": ["a", "b"], "correct": 0, "right": "r", "wrong": "w"}
  ]})");

// The hint joins the failure text from the `hintAfter`-th failure on (3 when not a count).
TEST(PuzzleLocks, TheHintShowsOnceTheFailuresReachTheThreshold) {
  struct Case {
    Json params;
    Json state;
    const char* hint;
  };
  // Shared by the rows that need a threshold other than the default.
  const Json two = {{"hint", "h"}, {"hintAfter", 2}};
  // With a threshold of 2, one failure shows nothing and two show the hint. Without hintAfter, or
  // with text in it, the limit is 3. A threshold of 0 shows the hint even on an empty state,
  // because 0 failures already reach it. No hint text means an empty result however many failures
  // there are, and a count that is no number reads as 0.
  for (const Case& c : std::vector<Case>{{two, {{"fails", 1}}, ""},
                                         {two, {{"fails", 2}}, "h"},
                                         {{{"hint", "h"}}, {{"fails", 2}}, ""},
                                         {{{"hint", "h"}}, {{"fails", 3}}, "h"},
                                         {{{"hint", "h"}, {"hintAfter", "x"}}, {{"fails", 3}}, "h"},
                                         {{{"hint", "h"}, {"hintAfter", 0}}, Json::object(), "h"},
                                         {{{"hintAfter", 0}}, {{"fails", 9}}, ""},
                                         {two, {{"fails", "many"}}, ""}}) {
    SCOPED_TRACE(c.params.dump() + " " + c.state.dump());
    EXPECT_EQ(lockHint(c.params, c.state), c.hint);
  }
}

TEST(PuzzleDialogue, WrongRepeatedRightDoneThenNothing) {
  // The first question's answer is 2. Input 1 is wrong, repeating it gives nothing, and 0 is a new
  // wrong one. Then 2 is right, which moves index to 1 and clears the wrong list. There 0 is the
  // answer to the last question and gives done. With index at 2 no question is left, so the final
  // two inputs do nothing.
  Played played = play("dialogue", kQuestioning, {1, 1, 0, 2, 0, 0, 1});
  EXPECT_EQ(played.outcomes,
            (Outcomes{"wrong", std::nullopt, "wrong", "right", "done", std::nullopt, std::nullopt}));
  EXPECT_EQ(played.ticks, (std::vector<bool>(7, false)));
  EXPECT_EQ(played.state, Json::parse(R"({"index":2,"wrong":[]})"));
  EXPECT_EQ(typeOf("dialogue").solution(kQuestioning, newGameState()), (std::vector<Json>{2, 0}));
}

TEST(PuzzleDialogue, InputsThatNameNoOptionHaveNoOutcome) {
  const Json start = typeOf("dialogue").init(kQuestioning);
  // Option 2 is the right answer here, so the text "2", the fraction 2.5 and the list [2] would
  // each count as right if they were converted or rounded. The question has options 0 to 2, which
  // makes 3 the first index past the end.
  const std::vector<std::pair<std::string, Json>> inputs = {
      {"text", "2"}, {"fraction", 2.5}, {"negative", -1}, {"past the options", 3},
      {"null", Json()}, {"list", Json::array({2})}, {"boolean", true}};
  for (const auto& [name, input] : inputs) {
    SCOPED_TRACE(name);
    PuzzleStep step = typeOf("dialogue").input(kQuestioning, start, input, newGameState());
    EXPECT_FALSE(step.outcome);
    // An ignored input must not be noted in the wrong list either.
    EXPECT_EQ(step.state, start);
  }
}

TEST(PuzzleDialogue, OptionOrderIsAFixedShuffleOfItsOwnPerQuestion) {
  // Zero and one are the edge cases, where there is nothing to shuffle.
  for (int count : {0, 1, 2, 4, 9}) {
    SCOPED_TRACE(count);
    std::vector<int> order = optionOrder("call", 1, count);
    EXPECT_EQ(order, optionOrder("call", 1, count));
    // Sorting destroys the shuffled order, so it has to come after the comparison with a second
    // call. Sorted, the result must be 0 to count - 1, which shows that no option is lost or
    // doubled.
    std::sort(order.begin(), order.end());
    std::vector<int> listed;
    for (int i = 0; i < count; ++i) listed.push_back(i);
    EXPECT_EQ(order, listed);
  }
  EXPECT_TRUE(optionOrder("call", 0, -3).empty());
  // Six questions of four options, all listed right answer first: the shown orders differ from
  // question to question and do not always lead with the listed first option.
  std::set<std::vector<int>> orders;
  std::set<int> firsts;
  for (int q = 0; q < 6; ++q) {
    orders.insert(optionOrder("final_call", q, 4));
    firsts.insert(optionOrder("final_call", q, 4).front());
  }
  // Four options have 24 possible orders, so two questions could well share one by chance. These
  // checks hold for the ids used here; another shuffle might fail them and still be a proper
  // shuffle.
  EXPECT_EQ(orders.size(), 6u);
  EXPECT_GT(firsts.size(), 1u);
  // The puzzle's id goes into the shuffle along with the question number, so the same question
  // number in another puzzle gets an order of its own.
  EXPECT_NE(optionOrder("final_call", 0, 4), optionOrder("other_call", 0, 4));
}

// ─── Conversation ────────────────────────────────────────────────────────────────────────────────

const Json kTalk = Json::parse(R"({
  "partner": "Mira", "portrait": "mira.webp", "intro": "i", "again": "a", "leave": "l",
  "topics": [
    {"id": "alibi", "ask": "q", "reply": ["r"], "after": ["night"]},
    {"id": "night", "ask": "q", "reply": ["r"]},
    {"id": "ring", "ask": "q", "reply": ["r"], "if": ["has:ring"]},
    {"id": "motive", "ask": "q", "reply": ["r"], "if": ["argued", "!calm"], "after": ["alibi"]}
  ]})");

// Reduces topic records to their ids so that tests can compare which topics are open and in what
// order. A record without a string id throws.
std::vector<std::string> topicIds(const std::vector<Json>& topics) {
  std::vector<std::string> ids;
  for (const Json& topic : topics) ids.push_back(topic.at("id").get<std::string>());
  return ids;
}

TEST(PuzzleConversation, ATopicAfterAnotherOpensOnceThatOneIsAsked) {
  const GameState game = newGameState();
  Json state = typeOf("conversation").init(kTalk);
  // alibi waits for night, ring needs an item that is not in hand, and motive needs both a flag
  // and alibi, which leaves night alone.
  EXPECT_EQ(topicIds(availableTopics(kTalk, state, game)), std::vector<std::string>{"night"});

  // Naming a topic that exists but is not open yet does nothing: no outcome, no tick, and the
  // state comes back as it went in.
  PuzzleStep refused = typeOf("conversation").input(kTalk, state, "alibi", game);
  EXPECT_FALSE(refused.outcome);
  EXPECT_FALSE(refused.tick);
  EXPECT_EQ(refused.state, state);

  PuzzleStep asked = typeOf("conversation").input(kTalk, state, "night", game);
  // The outcome of a conversation step is the id of the topic asked, and here the step costs a
  // tick, unlike the steps of a dialogue or keypad.
  EXPECT_EQ(asked.outcome, "night");
  EXPECT_TRUE(asked.tick);
  EXPECT_EQ(asked.state, Json::parse(R"({"asked":["night"]})"));
  EXPECT_EQ(topicIds(availableTopics(kTalk, asked.state, game)), std::vector<std::string>{"alibi"});

  // Asking a topic twice is not possible: it is no longer available.
  EXPECT_FALSE(typeOf("conversation").input(kTalk, asked.state, "night", game).outcome);
  EXPECT_FALSE(typeOf("conversation").input(kTalk, asked.state, 7, game).outcome);
}

TEST(PuzzleConversation, TopicConditionsAreReadAgainstTheGame) {
  GameState game = newGameState();
  game.flags = {"argued"};
  game.inventory = {"ring"};
  // With night and alibi already asked, the after lists no longer hold anything back, so only the
  // conditions decide what is open.
  const Json state = Json::parse(R"({"asked":["night","alibi"]})");
  EXPECT_EQ(topicIds(availableTopics(kTalk, state, game)), (std::vector<std::string>{"ring", "motive"}));
  // motive requires that calm does not hold, so setting the flag closes it again. Availability is
  // worked out afresh from the game at each call and is not stored in the puzzle's state.
  game.flags.push_back("calm");
  EXPECT_EQ(topicIds(availableTopics(kTalk, state, game)), std::vector<std::string>{"ring"});
}

TEST(PuzzleConversation, SolutionAsksTheFirstAvailableTopicUntilNoneIsLeft) {
  GameState game = newGameState();
  // night is the only open topic and asking it opens alibi. ring and motive stay closed in this
  // game, so the solution ends there without treating them as a failure.
  EXPECT_EQ(typeOf("conversation").solution(kTalk, game), (std::vector<Json>{"night", "alibi"}));
  game.flags = {"argued"};
  game.inventory = {"ring"};
  // Now night and ring are both open at the start and night is listed first. That opens alibi,
  // which stands before ring in the list and so comes next. Asking alibi opens motive, but ring
  // still precedes it.
  EXPECT_EQ(typeOf("conversation").solution(kTalk, game), (std::vector<Json>{"night", "alibi", "ring", "motive"}));
}

TEST(PuzzleConversation, ConditionsAndIssuesOfTheParams) {
  const PuzzleType& type = typeOf("conversation");
  // Conditions are collected from the if lists in topic order, with their prefixes kept. The after
  // lists name topics, not conditions, and are left out here.
  EXPECT_EQ(type.conditions(kTalk), (std::vector<std::string>{"has:ring", "argued", "!calm"}));
  EXPECT_TRUE(type.issues(kTalk).empty());

  Json broken = Json::parse(R"({"topics": [
    {"id": "a", "after": ["ghost"]},
    {"id": "b", "after": ["a", "phantom", "ghost"]},
    {"id": "a"}
  ]})");
  // The duplicate comes first, followed by one line for each unknown after entry in topic order.
  // ghost appears twice because two topics refer to it, while b's reference to a is fine and adds
  // nothing.
  EXPECT_EQ(type.issues(broken), (std::vector<std::string>{"duplicate topic ids",
                                                          "topic a comes after unknown topic ghost",
                                                          "topic b comes after unknown topic phantom",
                                                          "topic b comes after unknown topic ghost"}));
}

TEST(PuzzleTypes, OnlyTheConversationHasConditionsOrIssues) {
  for (const char* name : {"combination", "keypad", "dialogue"}) {
    SCOPED_TRACE(name);
    // The params belong to the dialogue, so for the two locks this also shows that fields they do
    // not know are no issue.
    EXPECT_TRUE(typeOf(name).conditions(kQuestioning).empty());
    EXPECT_TRUE(typeOf(name).issues(kQuestioning).empty());
  }
}

// ─── Hand-edited states ──────────────────────────────────────────────────────────────────────────
// A save's puzzle states are not checked when it loads, so each type has to survive anything in them.

TEST(PuzzleStates, AMalformedFieldReadsAsItsInitialValue) {
  // Small params of their own keep the rows readable: code 7 for the pad, and a conversation where
  // b waits for a.
  const Json pad = Json::parse(R"({"code":"7"})");
  const Json talk = Json::parse(R"({"topics":[{"id":"a"},{"id":"b","after":["a"]}]})");
  struct Case {
    std::string name;
    std::string type;
    Json params;
    Json state;
    Json input;
    std::optional<std::string> outcome;
    Json expected;
  };
  // Each row gives a damaged state, one input, and the state expected back already repaired. Fails
  // of -4 read as 0, so a failure gives 1, and 2.7 reads as 2 and gives 3. An index of "1" or
  // 1e300 puts the dialogue back at its first question. In the stray entries row the 1 survives
  // the filter, so trying option 1 counts as a repeat and has no outcome. Keys the type does not
  // know are kept in place.
  const std::vector<Case> cases = {
      {"keypad fails as text", "keypad", pad, R"({"fails":"2","solved":false})"_j, "0", "failed",
       R"({"fails":1,"solved":false})"_j},
      {"keypad negative fails", "keypad", pad, R"({"fails":-4,"solved":false})"_j, "0", "failed",
       R"({"fails":1,"solved":false})"_j},
      {"keypad fractional fails read as floor", "keypad", pad, R"({"fails":2.7,"solved":false})"_j, "0",
       "failed", R"({"fails":3,"solved":false})"_j},
      {"keypad solved as text", "keypad", pad, R"({"fails":1,"solved":"yes"})"_j, "7", "solved",
       R"({"fails":1,"solved":true})"_j},
      {"keypad state a list", "keypad", pad, R"([1,2])"_j, "0", "failed", R"({"fails":1,"solved":false})"_j},
      {"keypad state null", "keypad", pad, Json(), "7", "solved", R"({"fails":0,"solved":true})"_j},
      {"keypad unknown keys stay", "keypad", pad, R"({"seen":1,"fails":0,"solved":true})"_j, "7", "open",
       R"({"seen":1,"fails":0,"solved":true})"_j},
      {"dialogue index as text", "dialogue", kQuestioning, R"({"index":"1","wrong":[]})"_j, 2, "right",
       R"({"index":1,"wrong":[]})"_j},
      {"dialogue negative index", "dialogue", kQuestioning, R"({"index":-1,"wrong":[]})"_j, 0, "wrong",
       R"({"index":0,"wrong":[0]})"_j},
      {"dialogue wrong an object", "dialogue", kQuestioning, R"({"index":0,"wrong":{"0":1}})"_j, 1, "wrong",
       R"({"index":0,"wrong":[1]})"_j},
      {"dialogue wrong with stray entries", "dialogue", kQuestioning, R"({"index":0,"wrong":["x",1,null]})"_j, 1,
       std::nullopt, R"({"index":0,"wrong":[1]})"_j},
      {"dialogue state a list", "dialogue", kQuestioning, R"([0])"_j, 0, "wrong", R"({"index":0,"wrong":[0]})"_j},
      {"dialogue index far past the end", "dialogue", kQuestioning, R"({"index":1e300,"wrong":[]})"_j, 0, "wrong",
       R"({"index":0,"wrong":[0]})"_j},
      {"conversation asked a number", "conversation", talk, R"({"asked":5})"_j, "a", "a",
       R"({"asked":["a"]})"_j},
      {"conversation asked with stray entries", "conversation", talk, R"({"asked":[3,"a"]})"_j, "b", "b",
       R"({"asked":["a","b"]})"_j},
      {"conversation state text", "conversation", talk, Json("asked"), "b", std::nullopt, R"({"asked":[]})"_j},
      {"conversation state null", "conversation", talk, Json(), "a", "a", R"({"asked":["a"]})"_j},
      {"combination state a list", "combination", kLock, R"([])"_j, "042", "solved", Json::object()},
      {"combination state null", "combination", kLock, Json(), "1", "failed", Json::object()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The state goes straight into input without a call to init, just as a loaded one would, so
    // the repair has to happen inside the step.
    PuzzleStep step = typeOf(c.type).input(c.params, c.state, c.input, newGameState());
    EXPECT_EQ(step.outcome, c.outcome);
    // Comparing dumped text also checks the order of the keys, which a repaired field must not
    // change.
    EXPECT_EQ(step.state.dump(), c.expected.dump());
  }
}

TEST(PuzzleStates, MalformedParamsGiveNoOutcomeRatherThanAFault) {
  // The values go from no record at all, through fields of the wrong type, to lists whose elements
  // are wrong: a number where a question or topic belongs, options given as text, and an id that
  // is a number.
  const std::vector<Json> params = {Json(), Json::array(), R"({"questions":"many","topics":{"a":1}})"_j,
                                    R"({"questions":[7,{"options":"ab"}],"topics":[3,{"id":4}]})"_j};
  for (const Json& p : params) {
    SCOPED_TRACE(p.dump());
    // Every type gets every one of these params, including those shaped for another type. The
    // state comes from init on the same params, so init has to cope with them as well.
    for (const auto& [name, type] : builtinPuzzleTypes()) {
      SCOPED_TRACE(name);
      EXPECT_NO_THROW({
        type.input(p, type.init(p), 0, newGameState());
        type.input(p, type.init(p), "a", newGameState());
        type.solution(p, newGameState());
        type.conditions(p);
        type.issues(p);
      });
    }
    EXPECT_FALSE(typeOf("dialogue").input(p, typeOf("dialogue").init(p), 0, newGameState()).outcome);
    // The topic with id 4 does not match the text a, and the other params have no usable topic
    // list, so there is nothing to ask.
    EXPECT_FALSE(typeOf("conversation").input(p, typeOf("conversation").init(p), "a", newGameState()).outcome);
  }
}

// ─── Party ───────────────────────────────────────────────────────────────────────────────────────

class PuzzleParty : public ::testing::Test {
 protected:
  // Vera and ilse are always ready, while otto takes part only when the flag otto_here is set.
  // Flavours name a member in turn: gruff leads to otto, and shy to someone who is not in the
  // party. The fixture is built anew for each test, so flags set in one do not reach the next.
  PuzzleParty() {
    party.members.put("vera", PartyMember{"vera.webp", {}});
    party.members.put("otto", PartyMember{"otto.webp", {"otto_here"}});
    party.members.put("ilse", PartyMember{"ilse.webp", {}});
    party.lead = "vera";
    party.flavours.put("gruff", "otto");
    party.flavours.put("shy", "nobody");
  }
  Party party;
  GameState game = newGameState();
};

TEST_F(PuzzleParty, ActiveMembersAreTheLeadAndThePresentWhoseIfHolds) {
  struct Case {
    std::string name;
    Json params;
    std::vector<std::string> flags;
    std::vector<std::string> expected;
  };
  // Without a present list everyone counts as present, while an empty list leaves only the lead,
  // who needs no entry in it. The results follow the order in which the members were put in, which
  // is not alphabetical.
  const std::vector<Case> cases = {
      {"all present, otto's if fails", Json::object(), {}, {"vera", "ilse"}},
      {"all present, otto's if holds", Json::object(), {"otto_here"}, {"vera", "otto", "ilse"}},
      {"only otto present", R"({"present":["otto"]})"_j, {"otto_here"}, {"vera", "otto"}},
      {"nobody present, the lead still is", R"({"present":[]})"_j, {"otto_here"}, {"vera"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Replaces the whole list, so no flag carries over from the row before.
    game.flags = c.flags;
    EXPECT_EQ(activeMembers(party, c.params, game), c.expected);
  }
}

TEST_F(PuzzleParty, TheAskerIsByThenFlavourWhenActiveElseTheLead) {
  struct Case {
    std::string name;
    Json topic;
    std::string expected;
  };
  // No flags are set during these rows, so otto is out and each choice that leads to him ends at
  // vera. A member who is not active is treated like a name nobody knows: the lead asks instead,
  // and no error is raised.
  const std::vector<Case> cases = {
      {"by an active member", R"({"id":"t","by":"ilse"})"_j, "ilse"},
      {"by a member whose if fails", R"({"id":"t","by":"otto"})"_j, "vera"},
      {"by someone outside the party", R"({"id":"t","by":"hugo"})"_j, "vera"},
      {"flavour of a member whose if fails", R"({"id":"t","flavour":"gruff"})"_j, "vera"},
      {"flavour of no member", R"({"id":"t","flavour":"shy"})"_j, "vera"},
      {"unknown flavour", R"({"id":"t","flavour":"loud"})"_j, "vera"},
      {"by wins over flavour", R"({"id":"t","by":"ilse","flavour":"gruff"})"_j, "ilse"},
      {"neither", R"({"id":"t"})"_j, "vera"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(topicAsker(party, Json::object(), c.topic, game), c.expected);
  }
  // With the flag set, gruff now reaches otto. The second check keeps the flag but leaves otto off
  // the present list, which is enough to send the question back to the lead.
  game.flags = {"otto_here"};
  EXPECT_EQ(topicAsker(party, Json::object(), R"({"flavour":"gruff"})"_j, game), "otto");
  EXPECT_EQ(topicAsker(party, R"({"present":["ilse"]})"_j, R"({"by":"otto"})"_j, game), "vera");
}

TEST_F(PuzzleParty, AskersAreDistinctInOrderOfFirstAppearanceOverAllTopics) {
  game.flags = {"otto_here"};
  Json params = Json::parse(R"({"topics":[
    {"id":"a","by":"ilse"}, {"id":"b"}, {"id":"c","by":"ilse","after":["zzz"]},
    {"id":"d","flavour":"gruff","if":["never"]}, {"id":"e"}]})");
  // a gives ilse, b has no asker of its own and gives vera, c repeats ilse, d gives otto by
  // flavour, and e repeats vera. c and d count although their after and if do not hold, because
  // the list covers all topics and not just the open ones.
  EXPECT_EQ(askers(party, params, game), (std::vector<std::string>{"ilse", "vera", "otto"}));
}

// ─── JSON helpers ────────────────────────────────────────────────────────────────────────────────

TEST(PuzzleJson, StringFieldAndStringListFallBackOnAnythingElse) {
  const Json record = R"({"name":"x","count":3})"_j;
  EXPECT_EQ(stringField(record, "name"), "x");
  // A field of another type is treated like an absent one: the number 3 is not turned into text.
  // The same goes for a value that is not a record, such as the list two lines further on.
  EXPECT_EQ(stringField(record, "count", "none"), "none");
  EXPECT_EQ(stringField(record, "absent", "none"), "none");
  EXPECT_EQ(stringField(Json::array({"name"}), "name", "none"), "none");
  // Entries that are not strings are dropped and the rest keep their order. Anything other than a
  // list gives an empty result, so a single string is not taken as a list of one.
  EXPECT_EQ(stringList(R"(["a",1,null,"b"])"_j), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(stringList(R"({"a":"b"})"_j).empty());
  EXPECT_TRUE(stringList(Json("a")).empty());
}

}  // namespace
}  // namespace velmora
