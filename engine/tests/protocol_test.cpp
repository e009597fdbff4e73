// The JSON session: request kinds, query arguments by name, and faults that keep the state.
// The engine's own answers are tested per area; these tests check that each request reaches the
// right operation with the right arguments and comes back in the right shape.
#include "velmora/engine/protocol.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "velmora/engine/random.hpp"

namespace velmora {

using namespace velmora::authoring;
namespace {

// Reads a case or walkthrough from the directory that the VELMORA_FIXTURES macro names. A file
// that cannot be opened shows up as a parse error, because the copy then leaves the text empty and
// Json::parse throws on empty input. Check the path first when a test stops here.
Json readFixture(const std::string& name) {
  std::string path = VELMORA_FIXTURES;
  path.append("/").append(name);
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return Json::parse(text.str());
}

// Builds the session without running a command, so its state is still that of a new game. Tests
// that look at the start command itself begin here, while the others go through startedSession.
Session sessionOn(const Json& caseJson) { return Session(caseFromJson(caseJson), builtinPuzzleTypes()); }

// The fixture case, started: the player stands in the hall with nothing in hand.
Session startedSession(const Json& caseJson = readFixture("small_case.json")) {
  Session session = sessionOn(caseJson);
  // Using apply and not handle means that a fault in the case comes out as an exception, not as an
  // error record that a test might overlook. The start costs no tick: the first click after it
  // brings ticks to 1.
  session.apply(Command::start());
  return session;
}

// A complete stored state in the hall, as a save would hold it.
Json hallState() {
  // Every field is written out because validateState takes only a full record: the query table
  // expects this value back unchanged, but null for a record that holds just a scene. Empty lists
  // are spelled Json::array(), since empty braces would not make a JSON list.
  return Json{{"scene", "hall"},  {"visited", {"hall"}}, {"flags", Json::array()}, {"inventory", Json::array()},
              {"journal", Json::array()}, {"log", Json::array()}, {"ticks", 0}, {"rotation", 0},
              {"counters", Json::object()}, {"puzzles", Json::object()}, {"ended", ""}};
}

// ─── Request kinds ───────────────────────────────────────────────────────────────────────────────

TEST(Session, StartsOnANewGame) {
  // No start command is sent, so the comparison shows that constructing a session leaves no trace
  // of the case's opening in the state.
  Session session = sessionOn(readFixture("small_case.json"));
  EXPECT_EQ(session.state(), newGameState());
}

TEST(Session, CommandAnswersWithResultAndKeepsTheState) {
  Session session = sessionOn(readFixture("small_case.json"));
  // The double braces matter. A brace list becomes an object only when each element is a pair led
  // by a string, so {{"type", "start"}} is a record, while {"type", "start"} would be a list of
  // two strings.
  Json answer = session.handle(Json{{"command", {{"type", "start"}}}});
  ASSERT_FALSE(answer.contains("error")) << answer.dump();
  EXPECT_EQ(answer["ok"], true);
  // The parentheses around the Json value keep the preprocessor from splitting the macro's
  // arguments at the commas inside the braces.
  EXPECT_EQ(answer["events"][0], (Json{{"type", "journal"}, {"key", "Miss Ashford reported her silver brooch stolen."}}));
  // The state in the answer has to be the one after the command, in the form toJson gives it, so
  // that a client can take it over without a second request.
  EXPECT_EQ(answer["state"], toJson(session.state()));
  EXPECT_EQ(session.state().scene, "hall");

  // The next command sees the state the first one left.
  answer = session.handle(Json{{"command", {{"type", "click"}, {"hotspot", "coat"}}}});
  EXPECT_EQ(answer["state"]["inventory"], Json::array({"torch"}));
  EXPECT_EQ(session.state().ticks, 1);
}

TEST(Session, StateRequestReplacesTheState) {
  Session session = startedSession();
  // Only two fields are sent. A state request fills the gaps itself, unlike the validateState
  // query, which answers null for a partial record.
  Json answer = session.handle(Json{{"state", {{"scene", "study"}, {"flags", {"read_letter"}}}}});
  ASSERT_TRUE(answer.contains("state")) << answer.dump();
  // Absent fields take their new-game values and come back in the state's field order.
  EXPECT_EQ(answer["state"]["visited"], Json::array());
  // Json keeps its keys in the order of insertion, and this check depends on that: a type that
  // sorts its keys would put counters ahead of scene.
  EXPECT_EQ(answer["state"].begin().key(), "scene");
  EXPECT_EQ(session.state().scene, "study");
  Json ids = Json::array();
  // The query names no scene, so it falls back on the state just set. With no flags the study
  // shows only desk and drawer, as the query table expects; read_letter adds the third id, which
  // shows that the flags were taken over too.
  for (const Json& h : session.query("visibleHotspots", Json::object())) ids.push_back(h["id"]);
  EXPECT_EQ(ids, Json::array({"desk", "drawer", "safe"}));
}

TEST(Session, HandleLineAnswersTextThatIsNoJsonAndGoesOn) {
  Session session = sessionOn(readFixture("small_case.json"));
  // handleLine takes text and gives text back, so the answer is parsed again before it is checked.
  // Input that does not parse must come back as an error record and not as an exception.
  Json answer = Json::parse(session.handleLine("look at the desk"));
  ASSERT_TRUE(answer.contains("error"));
  EXPECT_TRUE(answer["error"].get<std::string>().starts_with("request is not JSON")) << answer.dump();

  answer = Json::parse(session.handleLine(R"({"command": {"type": "start"}})"));
  EXPECT_EQ(answer["ok"], true);
  // The same session is asked again after the bad line. A score of 70 is also what the query table
  // expects right after the start, so the rejected text has changed nothing that counts towards
  // it.
  EXPECT_EQ(Json::parse(session.handleLine(R"({"query": "score"})")), (Json{{"result", 70}}));
}

// Lines from outside may hold anything: each gets exactly one error answer and the session goes on.
TEST(Session, HandleLineAnswersHostileLinesWithAnErrorAndGoesOn) {
  // Wraps inner in depth pairs of brackets: nested(2, "1") gives [[1]]. The text is built directly
  // because the point is to hand the session nesting that it has to refuse while reading.
  auto nested = [](std::size_t depth, const std::string& inner = "") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
  };
  const std::string deepState = R"({"state": )" + nested(50000) + "}";
  // Each row is one line of input with the beginning its error must have. The last row is the
  // counterpart to the others: its brackets sit inside a string, so the line parses and gets as
  // far as the query lookup, which shows that the depth count skips string contents.
  const struct {
    const char* name;
    std::string line;
    const char* error;
  } cases[] = {
      {"number beyond double range", "[1e309]", "request is not JSON"},
      {"huge number in a command", R"({"command": {"type": "click", "hotspot": 1e400}})", "request is not JSON"},
      {"deep query arguments", R"({"query": "score", "args": )" + nested(50000) + "}", "request is not JSON"},
      {"deep state", deepState, "request is not JSON"},
      {"deep command input",
       R"({"command": {"type": "puzzle", "puzzle": "p", "input": )" + nested(50000, "1") + "}}",
       "request is not JSON"},
      {"one level over the limit", nested(kMaxJsonDepth + 1), "request is not JSON"},
      {"brackets inside strings do not count", R"({"query": ")" + nested(50000) + R"("})", "unknown query"},
  };
  // One session serves all rows, so every row after the first also checks that the line before it
  // left the session able to answer.
  Session session = startedSession();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Json answer = Json::parse(session.handleLine(c.line));
    ASSERT_TRUE(answer.contains("error")) << answer.dump();
    // Only the beginning is compared, since the rest of the message may carry details of the
    // particular line.
    EXPECT_TRUE(answer["error"].get<std::string>().starts_with(c.error)) << answer["error"];
  }
  EXPECT_EQ(Json::parse(session.handleLine(R"({"query": "score"})")), (Json{{"result", 70}}));
}

TEST(OutsideJson, ReadsValuesUpToTheNestingLimit) {
  const std::string deepest = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
  // Exactly kMaxJsonDepth levels are still accepted. Compact output of nested empty lists has the
  // same characters as the input, so equal sizes show that no level was lost, without comparing
  // the whole text.
  EXPECT_EQ(parseOutsideJson(deepest).dump().size(), deepest.size());
  EXPECT_EQ(parseOutsideJson(R"({"a": [{"b": "]]]}"}]})"), Json::parse(R"({"a": [{"b": "]]]}"}]})"));
  // One more pair of brackets goes over the limit. It throws the same exception type as malformed
  // text, which is why handleLine can answer both with the same message.
  EXPECT_THROW(parseOutsideJson("[" + deepest + "]"), Json::parse_error);
}

// ─── Every query by name ─────────────────────────────────────────────────────────────────────────

struct QueryCase {
  std::string name;
  Json args;
  // Compared with what select leaves of the result, not with the whole answer, whenever pointer or
  // pluck is set.
  Json expected;
  // A JSON pointer such as /command/type, followed before pluck is applied. Empty means the whole
  // result.
  std::string pointer = "";  // compare only this part of the result
  std::string pluck = "";    // compare this field of every element of a list
};

// Cuts a result down to the part a case cares about. For visibleHotspots with pluck "id", a list
// of hotspot records becomes ["coat","cabinet","closet_door","garden_door"]. Both lookups use at,
// so a path or field that is absent throws and fails the test instead of passing for an expected
// null.
Json select(const Json& result, const QueryCase& c) {
  Json part = c.pointer.empty() ? result : result.at(Json::json_pointer(c.pointer));
  if (c.pluck.empty()) return part;
  Json out = Json::array();
  for (const Json& element : part) out.push_back(element.at(c.pluck));
  return out;
}

// One or more cases for each query name, all written for a session that has been started and
// nothing else: hall, no items, tick 0. Arguments left out fall back on that state, so a change to
// the fixture or to startedSession can shift many of the expected values.
std::vector<QueryCase> queryCases() {
  const Json square = Json::parse("[[0,0],[1,0],[1,1],[0,1]]");
  const Json talk = {{"puzzle", "talk_hale"}};
  // The values expected for seed 0 are drawn from a generator with this other seed, so the seed 0
  // row holds only while both seeds give the same sequence.
  SeededRandom draw = seededRandom(2654435769u);
  // Elements of a brace list are evaluated from left to right, so the first draw really comes
  // first. Plain function arguments would not promise that order.
  Json draws = Json::array({draw(), draw()});
  // Some rows work out by hand: 2x = 2 and 4y = 2 give {1.0, 0.5}, and (2, 0.5) lies 1.0 from the
  // unit square's edge at x = 1. 546 minutes are 09:06. Pairs of rows show that A and a, or value
  // and stored, name the same argument. Merging the flags x and arrived into a state that already
  // has arrived gives arrived, x: the current flags come first and nothing is doubled.
  return {
      {"conditionHolds", {{"condition", {"arrived", "!has:torch"}}}, true},
      {"conditionHolds", Json::object(), true},
      {"visibleHotspots", Json::object(), {"coat", "cabinet", "closet_door", "garden_door"}, "", "id"},
      {"visibleHotspots", {{"scene", "study"}}, {"desk", "drawer"}, "", "id"},
      {"clickActions", {{"hotspot", "coat"}}, Json::parse(R"([{"give":"torch"},{"say":"A torch hangs in a coat pocket."}])")},
      {"clickWithItem", {{"hotspot", "coat"}, {"held", "torch"}}, "click", "/command/type"},  // the torch is not held yet
      {"clickWithItem", {{"hotspot", "drawer"}}, nullptr},  // not in this scene
      {"isZoomTarget", {{"scene", "closet"}}, true},
      {"objectiveList", Json::object(), Json::parse(R"([{"text":"Search the house.","done":false}])")},
      {"hintText", Json::object(), "Search the desk in the study."},
      {"itemView", {{"item", "torch"}},
       Json::parse(R"({"id":"torch","name":"Torch","desc":"A small torch. The battery is flat.",
                       "icon":"items/torch.webp","pages":[]})")},
      {"evidenceList", Json::object(), {false, false, false}, "", "found"},
      {"peopleList", Json::object(), {"ashford"}, "", "id"},
      {"sceneLinks", {{"scene", "hall"}}, {"study", "garden", "closet", "garden"}},
      {"findRoute", {{"target", "closet"}}, Json::parse(R"([{"kind":"hotspot","id":"closet_door","to":"closet"}])")},
      {"findRoute", {{"target", "attic"}}, nullptr},
      {"hintTarget", Json::object(), Json::parse(R"({"scene":"hall","kind":"exit","id":"right"})")},
      {"clockMinutes", {{"ticks", 13}}, 546},
      {"clockText", Json::object(), "09:00"},
      {"clockText", {{"ticks", 500}}, "10:00"},
      {"foundOptional", Json::object(), 0},
      {"score", Json::object(), 70},
      {"rank", Json::object(), "Detective", "/title"},
      {"pointInPolygon", {{"polygon", square}, {"point", {0.5, 0.5}}}, true},
      {"boundingBox", {{"polygon", Json::parse("[[0.1,0.2],[0.4,0.1],[0.3,0.9]]")}},
       Json::parse(R"({"x0":0.1,"y0":0.1,"x1":0.4,"y1":0.9})")},
      {"distanceToPolygon", {{"polygon", square}, {"point", {2, 0.5}}}, 1.0},
      {"hitTest", {{"point", {0.4, 0.55}}}, Json::parse(R"({"kind":"hotspot","id":"cabinet"})")},
      {"hitTest", {{"point", {0.05, 0.5}}}, Json::parse(R"({"kind":"exit","id":"left"})")},
      {"hitTest", {{"point", {0.5, 0.1}}}, nullptr},
      {"hitStage", {{"box", {10, 150}}, {"boxSize", {400, 300}}, {"stage", {10, 150}}, {"stageSize", {400, 300}}},
       Json::parse(R"({"kind":"exit","id":"left"})")},
      {"hitStage", {{"box", {160, 165}}, {"boxSize", {400, 300}}, {"stage", {160, 165}}, {"stageSize", {400, 300}}, {"reach", 24}},
       "cabinet", "/id"},
      {"anchorPoint", {{"hotspot", "cabinet"}}, {0.4, 0.55}},
      {"anchorPoint", {{"hotspot", "safe"}, {"n", 4}}, nullptr},
      // the drawer sits above the desk listed before it
      {"focusOrder", {{"scene", "study"}}, {"left", "drawer", "desk"}, "", "id"},
      {"solveLinearSystem", {{"A", {{2, 0}, {0, 4}}}, {"b", {2, 2}}}, {1.0, 0.5}},
      {"solveLinearSystem", {{"a", {{1}}}, {"b", {3}}}, {3.0}},
      {"saveVersion", Json::object(), 2},
      {"wrapSave", Json::object(), "hall", "/state/scene"},
      {"wrapSave", {{"state", {{"scene", "garden"}}}}, 2, "/version"},
      {"unwrapSave", {{"value", {{"scene", "hall"}}}}, Json::parse(R"({"version":1,"state":{"scene":"hall"}})")},
      {"unwrapSave", {{"stored", nullptr}}, Json::parse(R"({"version":1,"state":null})")},
      {"validateState", {{"value", hallState()}}, hallState()},
      {"validateState", {{"value", {{"scene", "hall"}}}}, nullptr},
      {"loadSave", {{"value", {{"version", 2}, {"state", hallState()}}}}, hallState()},
      {"loadSave", {{"stored", hallState()}}, nullptr},  // a bare state is version 1, and no migration exists
      {"availableTopics", talk, {"night"}, "", "id"},
      {"availableTopics", {{"puzzle", "talk_hale"}, {"puzzleState", {{"asked", {"night"}}}}}, {"safe"}, "", "id"},
      {"activeMembers", talk, {"inspector"}},
      {"topicAsker", {{"puzzle", "talk_hale"}, {"topic", "safe"}}, "inspector"},
      {"askers", talk, {"inspector"}},
      {"lockHint", {{"puzzle", "safe_keypad"}, {"puzzleState", {{"fails", 3}}}}, "Perhaps the gardener knows."},
      {"lockHint", {{"puzzle", "safe_keypad"}}, ""},
      {"replayWalkthrough", {{"walkthrough", readFixture("small_walkthrough.json")}}, "solved", "/state/ended"},
      {"replayWalkthrough", {{"walkthrough", readFixture("small_walkthrough.json")}}, Json::array(), "/errors"},
      {"walkthroughPrefix", {{"walkthrough", readFixture("small_walkthrough.json")}, {"target", "closet"}}, Json::array()},
      {"walkthroughPrefix", {{"walkthrough", Json::array()}, {"target", "attic"}}, nullptr},
      {"mergeStates", {{"replayed", {{"flags", {"x", "arrived"}}, {"scene", "study"}}}}, {"arrived", "x"}, "/flags"},
      {"mergeStates", {{"current", {{"scene", "garden"}}}, {"replayed", hallState()}}, "garden", "/scene"},
      {"seededRandom", {{"seed", 0}, {"count", 2}}, draws},
      {"seededRandom", {{"seed", 7}, {"count", 0}}, Json::array()},
  };
}

TEST(SessionQuery, AnswersEveryQueryByName) {
  Session session = startedSession();
  // A copy, not a reference, so that it still holds the old state when it is compared after the
  // loop.
  const GameState before = session.state();
  std::set<std::string> asked;
  for (const QueryCase& c : queryCases()) {
    // Many names occur in several rows, so the trace adds the arguments to tell which row failed.
    SCOPED_TRACE(c.name + " " + c.args.dump());
    Json answer = session.handle(Json{{"query", c.name}, {"args", c.args}});
    ASSERT_TRUE(answer.contains("result")) << answer.dump();
    EXPECT_EQ(select(answer["result"], c), c.expected);
    asked.insert(c.name);
  }
  // This loop finds a query without a case. The size check after it finds the reverse, a name that
  // was asked and answered but is not listed, because equal sizes then leave no room for an extra
  // one.
  for (const std::string& name : Session::queryNames()) EXPECT_TRUE(asked.count(name)) << "no case for " << name;
  EXPECT_EQ(asked.size(), Session::queryNames().size());
  EXPECT_EQ(session.state(), before);  // queries never move the game
}

TEST(SessionQuery, SeedsWrapToThirtyTwoBits) {
  Session session = startedSession();
  // Minus one modulo 2^32 is 4294967295, so both seeds must give the same three numbers. The LL
  // suffix keeps the literal positive and wide enough for that value.
  EXPECT_EQ(session.query("seededRandom", {{"seed", -1}, {"count", 3}}),
            session.query("seededRandom", {{"seed", 4294967295LL}, {"count", 3}}));
}

TEST(SessionQuery, ConversationQueriesTakeAPartyAndParamsOfTheirOwn) {
  Session session = startedSession();
  // Bob takes part only when bob_here holds, and the started game has no such flag. The topic in
  // params asks for him, so the answer has to fall back on the lead, ann.
  const Json party = Json::parse(R"({"members": {"ann": {}, "bob": {"if": ["bob_here"]}}, "lead": "ann"})");
  const Json params = Json::parse(R"({"topics": [{"id": "t", "ask": "?", "reply": [], "by": "bob"}]})");
  EXPECT_EQ(session.query("topicAsker", {{"party", party}, {"params", params}, {"topic", "t"}}), "ann");
  EXPECT_EQ(session.query("activeMembers", {{"party", party}, {"params", params}}), Json::array({"ann"}));
  // A topic record is taken as it is, without looking it up.
  Json topic = {{"id", "other"}, {"by", "ann"}};
  EXPECT_EQ(session.query("topicAsker", {{"party", party}, {"params", params}, {"topic", topic}}), "ann");
  // Without a puzzle id there is no stored state: the conversation starts with nothing asked.
  EXPECT_EQ(session.query("availableTopics", {{"params", params}}).size(), 1u);
}

TEST(SessionQuery, ConversationQueriesReadTheStoredPuzzleState) {
  Session session = startedSession();
  // The topic is asked through commands, not by passing a puzzleState, so the queries below have
  // to find the answer in the session's own stored state.
  session.apply(Command::goTo("garden"));
  session.apply(Command::click("hale"));
  session.apply(Command::puzzle("talk_hale", "night"));
  Json ids = Json::array();
  for (const Json& topic : session.query("availableTopics", {{"puzzle", "talk_hale"}})) ids.push_back(topic["id"]);
  // The query table expects night for the same arguments at the start. Once night is stored as
  // asked, it drops out and safe opens, the same result as with an explicit puzzleState of
  // {"asked":["night"]}.
  EXPECT_EQ(ids, Json::array({"safe"}));
  // In the garden the sergeant has joined, so the stern topic is his.
  EXPECT_EQ(session.query("topicAsker", {{"puzzle", "talk_hale"}, {"topic", "brooch"}}), "sergeant");
}

TEST(SessionQuery, ACaseWithoutAPartyHasNoAskers) {
  Json caseJson = readFixture("small_case.json");
  // Removing the key altogether tests a case that has no party, which must still load and start.
  caseJson.erase("party");
  Session session = startedSession(caseJson);
  const Json talk = {{"puzzle", "talk_hale"}};
  EXPECT_EQ(session.query("activeMembers", talk), Json::array());
  EXPECT_EQ(session.query("askers", talk), Json::array());
  // A known topic without anyone to ask it gives null, not an error. An unknown topic is a fault,
  // as the fault table shows.
  EXPECT_EQ(session.query("topicAsker", {{"puzzle", "talk_hale"}, {"topic", "night"}}), nullptr);
}

// ─── Faults ──────────────────────────────────────────────────────────────────────────────────────

struct FaultCase {
  std::string name;
  // The whole request and not just the arguments, so that rows can also get the outer shape wrong:
  // a list, no kind at all, or two kinds at once.
  Json request;
  std::string message;  // empty: any message
};

std::vector<FaultCase> faultCases() {
  // Builds a query request around the given arguments; rows that need another shape spell out the
  // record themselves.
  auto q = [](const char* name, Json args) { return Json{{"query", name}, {"args", std::move(args)}}; };
  // Argument faults name the query and the path to the bad value, down to nested fields as in
  // mergeStates.replayed.ticks. Faults from the case, such as unknown item lamp, come through
  // without that prefix. An empty message marks rows where only the presence of an error text is
  // checked.
  return {
      {"unknown query", {{"query", "teleport"}}, "unknown query teleport"},
      {"query name is no text", {{"query", 5}}, "query must be the name of a query"},
      {"args are no record", q("score", {1, 2}), "score: args must be a record"},
      {"missing argument", {{"query", "itemView"}}, "itemView.item: missing"},
      {"argument of a wrong type", q("hitTest", {{"point", "centre"}}), "hitTest.point: expected a list"},
      {"point of one number", q("pointInPolygon", {{"polygon", Json::array()}, {"point", {1}}}),
       "pointInPolygon.point: expected a point [x, y]"},
      {"case fault of a query", q("itemView", {{"item", "lamp"}}), "unknown item lamp"},
      {"unknown puzzle of a conversation", q("availableTopics", {{"puzzle", "vault"}}), "unknown puzzle vault"},
      {"conversation without params", q("askers", Json::object()), "askers: needs params or puzzle"},
      {"unknown topic", q("topicAsker", {{"puzzle", "talk_hale"}, {"topic", "weather"}}),
       "topicAsker.topic: no topic weather in the conversation"},
      {"samples out of range", q("anchorPoint", {{"hotspot", "coat"}, {"samples", -1}}),
       "anchorPoint.samples: expected a whole number from 0 to 1000"},
      {"ticks that are not whole", q("clockText", {{"ticks", 1.5}}), "clockText.ticks: expected a whole number"},
      {"matrix that is not square", q("solveLinearSystem", {{"A", {{1, 2}}}, {"b", {1}}}),
       "solveLinearSystem.A: expected a square matrix"},
      {"vector of another size", q("solveLinearSystem", {{"A", {{1}}}, {"b", {1, 2}}}),
       "solveLinearSystem.b: expected as many numbers as A has rows"},
      {"replayed state of a wrong type", q("mergeStates", {{"replayed", {{"ticks", "many"}}}}),
       "mergeStates.replayed.ticks: expected a number"},
      {"walkthrough that is no list", q("replayWalkthrough", {{"walkthrough", "all"}}),
       "replayWalkthrough.walkthrough: expected a list"},
      {"malformed walkthrough step", q("replayWalkthrough", {{"walkthrough", {42}}}), ""},
      {"save value missing", q("loadSave", Json::object()), "loadSave.value: missing"},
      {"state of a wrong type", {{"state", {{"flags", "all"}}}}, "state.flags: expected a list"},
      {"command that is no record", {{"command", 3}}, ""},
      {"request that is no record", {1, 2}, "a request is a record with command, state or query"},
      {"request of no kind", Json::object(), "a request has exactly one of command, state or query"},
      {"request of two kinds", {{"command", {{"type", "start"}}}, {"query", "score"}},
       "a request has exactly one of command, state or query"},
  };
}

TEST(SessionFault, AnswersAnErrorAndKeepsTheState) {
  Session session = startedSession();
  // Moves the game on from its start, so that a session which fell back to the started state after
  // a fault would be noticed.
  session.apply(Command::click("coat"));
  const GameState before = session.state();
  for (const FaultCase& c : faultCases()) {
    SCOPED_TRACE(c.name);
    Json answer = session.handle(c.request);
    ASSERT_TRUE(answer.contains("error")) << answer.dump();
    ASSERT_TRUE(answer["error"].is_string());
    if (!c.message.empty()) {
      EXPECT_EQ(answer["error"], c.message);
    }
    // Compared inside the loop, so the trace names the request that changed the state and not just
    // the last one.
    EXPECT_EQ(session.state(), before);
  }
}

TEST(SessionFault, ACommandThatHitsACaseFaultIsAbandoned) {
  Json caseJson = readFixture("small_case.json");
  // The new hotspot first speaks and then names a puzzle the case does not have. The fault
  // therefore comes when the first action has already run, and its effects have to be dropped
  // together with the rest. The case still loads, so the bad reference surfaces only on the click.
  caseJson["scenes"]["hall"]["hotspots"].push_back(Json::parse(R"({
    "id": "bell", "name": "Bell", "kind": "look", "shape": [[0.3, 0.1], [0.4, 0.1], [0.4, 0.2], [0.3, 0.2]],
    "click": [{ "do": [{ "say": "Ding." }, { "puzzle": "vault" }] }]
  })"));
  Session session = startedSession(caseJson);
  const GameState before = session.state();
  // The same click is tried both ways: handle turns the fault into an error record, while apply
  // lets CaseFault through to the caller. In both, the state has to stay as it was.
  EXPECT_EQ(session.handle(Json{{"command", {{"type", "click"}, {"hotspot", "bell"}}}}),
            (Json{{"error", "unknown puzzle vault"}}));
  EXPECT_EQ(session.state(), before);
  EXPECT_THROW(session.apply(Command::click("bell")), CaseFault);
  EXPECT_EQ(session.state(), before);
  // The session goes on.
  EXPECT_EQ(session.handle(Json{{"command", {{"type", "click"}, {"hotspot", "coat"}}}})["ok"], true);
}

}  // namespace
}  // namespace velmora
