// Conditions, the game state's JSON form and the read-only queries.

#include <gtest/gtest.h>

#include "velmora/engine/state.hpp"

namespace velmora {
namespace {

// Tests the condition grammar, the queries that read a case together with a state, and the
// conversion of a state to and from JSON. The StateTest tests parse the case below afresh, build a
// state with at() and compare a query's answer; the Conditions and StateJson tests need no case.
// The case is shaped for edge cases: two hotspots share the id "lamp", item variants overlap, and
// some gotos name scenes that do not exist. No test sets the flag "never", so branches that ask
// for it fail. Many expectations depend on the order of entries, so adding or moving one can
// change several results.
const char* kCase = R"json({
  "id": "q", "title": "T", "subtitle": "S", "start": { "scene": "hall" },
  "scenes": {
    "hall": {
      "name": "Hall", "image": "hall.webp",
      "exits": [ { "dir": "left", "to": "study", "label": "Study" }, { "dir": "back", "label": "Wall" },
                 { "dir": "right", "to": "study", "label": "Study again" } ],
      "hotspots": [
        { "id": "lamp", "name": "Lamp (dark)", "shape": [[0,0],[1,0],[1,1]], "if": ["!lit"],
          "click": [ { "if": ["never"], "do": [{ "say": "no" }] } ] },
        { "id": "lamp", "name": "Lamp (lit)", "shape": [[0,0],[1,0],[1,1]],
          "click": [ { "if": ["never"], "do": [{ "say": "no" }] }, { "do": [{ "say": "glows" }, { "goto": "attic" }] } ] },
        { "id": "hatch", "name": "Hatch", "kind": "zoom", "shape": [[0,0],[1,0],[1,1]], "if": ["hidden"],
          "click": [ { "if": ["never"], "do": [{ "goto": "closeup" }, { "goto": "study" }] } ] }
      ]
    },
    "study": { "name": "Study", "image": "s.webp", "hotspots": [] },
    "attic": { "name": "Attic", "image": "a.webp", "hotspots": [
      { "id": "peek", "name": "Peek", "kind": "look", "shape": [[0,0],[1,0],[1,1]], "click": [ { "do": [{ "goto": "roof" }] } ] } ] }
  },
  "items": {
    "photo": { "name": "Photo", "desc": "A photo.", "icon": "photo.webp", "pages": ["doc:photo"],
      "variants": [
        { "if": ["torn"], "icon": "torn.webp" },
        { "if": ["torn", "wet"], "desc": "Wet.", "pages": [] },
        { "if": ["wet"], "desc": "Soaked.", "pages": ["doc:wet"] } ] },
    "pen": { "name": "Pen", "desc": "A pen.", "icon": "pen.webp" }
  },
  "combos": [], "generic": {}, "documents": {}, "puzzles": {},
  "objectives": [ { "text": "o.find", "if": [], "done": ["found"] }, { "text": "o.later", "if": ["found"], "done": [] } ],
  "hints": [ { "if": ["found"], "text": "h.two" }, { "if": [], "text": "h.one" } ],
  "ranks": [],
  "notes": { "title": "N",
    "evidence": [ { "flag": "found", "name": "e.n", "text": "e.t" } ],
    "people": [
      { "id": "ann", "name": "Ann", "role": "r", "text": "t", "extra": { "text": "always" } },
      { "id": "bob", "name": "Bob", "role": "r", "text": "t", "if": ["met_bob"], "extra": { "if": ["found"], "text": "x" } },
      { "id": "cy", "name": "Cy", "role": "r", "text": "t" } ] },
  "rules": {}
})json";

class StateTest : public ::testing::Test {
 protected:
  // Each test gets its own parsed copy, so clearing the hints in one test does not reach the
  // others.
  CaseDefinition game = caseFromJson(Json::parse(kCase));
  // Every field not passed keeps its default, so a test names only the flags and items its
  // conditions need.
  GameState at(std::string scene, std::vector<std::string> flags = {}, std::vector<std::string> items = {}) {
    GameState s;
    s.scene = std::move(scene);
    s.flags = std::move(flags);
    s.inventory = std::move(items);
    return s;
  }
};

TEST(Conditions, TokensReadByTheGrammar) {
  GameState s;
  // The flag "!odd" really starts with an exclamation mark. It proves that only one leading mark
  // is read as a negation: "!!odd" asks for "!odd" to be unset and so fails.
  s.flags = {"lit", "!odd"};
  s.inventory = {"key"};
  struct Row {
    Condition condition;
    bool holds;
  };
  // All tokens of a condition must hold, so the empty condition holds. A negation may stand before
  // an item test as well, as in "!has:map".
  const Row rows[] = {
      {{}, true},
      {{"lit"}, true},
      {{"dark"}, false},
      {{"!dark"}, true},
      {{"!lit"}, false},
      {{"has:key"}, true},
      {{"has:map"}, false},
      {{"!has:map"}, true},
      {{"!has:key"}, false},
      {{"has:"}, false},
      {{"!!odd"}, false},  // the negation of the flag "!odd", which is set
      {{"!!even"}, true},
      {{"lit", "has:key"}, true},
      {{"lit", "has:map"}, false},
      {{""}, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(Json(row.condition).dump());
    EXPECT_EQ(conditionHolds(s, row.condition), row.holds);
    // The typed and the JSON overload must give the same answer for each row.
    EXPECT_EQ(conditionHolds(s, Json(row.condition)), row.holds);
  }
  EXPECT_TRUE(conditionHolds(s, Json()));             // absent
  EXPECT_FALSE(conditionHolds(s, Json::parse("[1]")));  // a token that is no text never holds
}

TEST_F(StateTest, VisibleHotspotsFollowTheirConditions) {
  // Names are compared instead of ids because both lamps have the id "lamp".
  auto names = [&](const GameState& s, const std::string& scene) {
    std::vector<std::string> out;
    for (const Hotspot* h : visibleHotspots(game, s, scene)) out.push_back(h->name);
    return out;
  };
  // Without "lit" both lamps show, since the second has no condition. Setting "lit" removes the
  // first, and "hidden" is what lets the hatch appear.
  EXPECT_EQ(names(at("hall"), "hall"), (std::vector<std::string>{"Lamp (dark)", "Lamp (lit)"}));
  EXPECT_EQ(names(at("hall", {"lit", "hidden"}), "hall"), (std::vector<std::string>{"Lamp (lit)", "Hatch"}));
  EXPECT_TRUE(names(at("hall"), "nowhere").empty());
  // Without a scene argument the query uses the scene of the state.
  EXPECT_EQ(visibleHotspots(game, at("attic")).size(), 1u);
}

TEST_F(StateTest, ClickActionsUseTheFirstVisibleHotspotOfThatId) {
  // The search stops at the first visible "lamp" and does not go on to the second when no branch
  // of the first holds.
  EXPECT_TRUE(clickActions(game, at("hall"), "lamp").empty());  // the dark lamp's only branch fails
  // With "lit" the dark lamp is hidden, so the second one answers. Its first branch fails and its
  // second gives both actions, say and goto.
  auto lit = clickActions(game, at("hall", {"lit"}), "lamp");
  ASSERT_EQ(lit.size(), 2u);
  EXPECT_EQ(*lit[0].say, "glows");
  EXPECT_TRUE(clickActions(game, at("hall"), "nope").empty());
  // Only the scene of the state is searched, and "study" has no hotspots.
  EXPECT_TRUE(clickActions(game, at("study"), "lamp").empty());
}

TEST_F(StateTest, ZoomTargetsCountEveryBranchWhateverItsCondition) {
  // The hatch is hidden without its flag and its branch never holds here, yet both of its gotos
  // count. What matters is its kind "zoom", and the target need not be a scene of the case, as
  // "closeup" shows.
  EXPECT_TRUE(isZoomTarget(game, "closeup"));
  EXPECT_TRUE(isZoomTarget(game, "study"));
  EXPECT_FALSE(isZoomTarget(game, "attic"));  // reached by a look hotspot's goto only
  EXPECT_FALSE(isZoomTarget(game, "roof"));
}

TEST_F(StateTest, ObjectivesAndHintsFollowTheFlags) {
  // An objective's "if" decides whether it is listed and its "done" whether it is ticked. Without
  // "found" only the first is listed, still open.
  auto list = objectiveList(game, at("hall"));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_FALSE(list[0].done);
  list = objectiveList(game, at("hall", {"found"}));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_TRUE(list[0].done);
  EXPECT_EQ(list[1].text, "o.later");
  // The first hint that holds wins, so the specific hint must stand before the unconditional one,
  // which would otherwise hide it.
  EXPECT_EQ(hintText(game, at("hall")), "h.one");
  EXPECT_EQ(hintText(game, at("hall", {"found"})), "h.two");
  game.hints.clear();
  EXPECT_EQ(hintText(game, at("hall")), "");
}

// The chosen variant replaces only the fields it gives; the rest come from the item itself, not
// from later variants. With "torn" and "wet" set the icon-only variant wins, so the description
// stays "A photo." although two later variants would change it.
TEST_F(StateTest, ItemViewTakesTheFirstVariantThatHolds) {
  struct Row {
    const char* name;
    std::vector<std::string> flags;
    const char* desc;
    const char* icon;
    std::vector<std::string> pages;
  };
  const Row rows[] = {
      {"no variant", {}, "A photo.", "photo.webp", {"doc:photo"}},
      {"a variant with only an icon", {"torn"}, "A photo.", "torn.webp", {"doc:photo"}},
      {"two hold, the first wins", {"torn", "wet"}, "A photo.", "torn.webp", {"doc:photo"}},
      {"a later variant", {"wet"}, "Soaked.", "photo.webp", {"doc:wet"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ItemView v = itemView(game, at("hall", row.flags), "photo");
    EXPECT_EQ(v.id, "photo");
    EXPECT_EQ(v.name, "Photo");
    EXPECT_EQ(v.desc, row.desc);
    EXPECT_EQ(v.icon, row.icon);
    EXPECT_EQ(v.pages, row.pages);
  }
  // An item that gives no pages has an empty list.
  EXPECT_TRUE(itemView(game, at("hall"), "pen").pages.empty());
  try {
    itemView(game, at("hall"), "sword");
    // FAIL() records the failure and returns from the test, so a call that does not throw cannot
    // pass unnoticed.
    FAIL();
  } catch (const CaseFault& fault) {
    EXPECT_STREQ(fault.what(), "unknown item sword");
  }
}

TEST_F(StateTest, CaseFileLists) {
  auto evidence = evidenceList(game, at("hall", {"found"}));
  ASSERT_EQ(evidence.size(), 1u);
  EXPECT_TRUE(evidence[0].found);
  // Comparing the text also fixes the order of the keys, with the computed "found" last.
  EXPECT_EQ(toJson(evidence[0]).dump(), R"({"flag":"found","name":"e.n","text":"e.t","found":true})");

  auto people = peopleList(game, at("hall"));
  // Bob is left out until "met_bob" is set, so index 1 is Cy here and Bob in the checks further
  // down.
  ASSERT_EQ(people.size(), 2u);
  EXPECT_EQ(people[0].extra, "always");  // an extra without `if` always shows
  EXPECT_EQ(people[1].id, "cy");
  EXPECT_EQ(people[1].extra, "");
  people = peopleList(game, at("hall", {"met_bob"}));
  // Bob is listed now, but his extra has its own condition on "found" and stays empty until that
  // holds too.
  EXPECT_EQ(people[1].extra, "");
  EXPECT_EQ(peopleList(game, at("hall", {"met_bob", "found"}))[1].extra, "x");
}

TEST_F(StateTest, SceneLinksListEveryTargetOncePerMention) {
  // Exits come first, then hotspot gotos, each in case order and whatever their conditions. The
  // exit without a target adds nothing, and "study" appears three times: for two exits and the
  // hatch.
  EXPECT_EQ(sceneLinks(game, "hall"), (std::vector<std::string>{"study", "study", "attic", "closeup", "study"}));
  EXPECT_TRUE(sceneLinks(game, "nowhere").empty());
}

TEST(StateJson, FieldsComeInTheirOrder) {
  GameState s;
  s.scene = "hall";
  s.journal.push_back({3, "j.a", Json::object()});
  // The counters are not in alphabetical order, so the expected text shows that they are written
  // in the order they are stored.
  s.counters = {{"z", 1}, {"a", 2}};
  EXPECT_EQ(toJson(s).dump(),
            R"({"scene":"hall","visited":[],"flags":[],"inventory":[],"journal":[{"ticks":3,"key":"j.a"}],"log":[],)"
            R"("ticks":0,"rotation":0,"counters":{"z":1,"a":2},"puzzles":{},"ended":""})");
  EXPECT_EQ(stateFromJson(toJson(s)), s);
}

TEST(StateJson, TextIsTheDumpOfTheValue) {
  GameState plain;
  GameState full;
  full.scene = "hall";
  full.visited = {"hall", "st\"udy"};
  // These strings need different escapes: backslash, tab, newline, other control characters, and
  // letters beyond ASCII. The text writer must match dump() on each.
  full.flags = {"a\\b", "tab\there", "line\nbreak", std::string("ctl\x01\x1f"), "üñï", ""};
  full.inventory = {"key"};
  full.journal = {{0, "j.a", Json::object()}, {12, "j.b", Json{{"seen", true}, {"note", "x\ty"}}}};
  full.log = {"s.1", "s.2"};
  // This value is beyond 32 bits, so a narrower count would show up in the text.
  full.ticks = 123456789012;
  full.rotation = 7;
  full.counters = {{"mistakes", 2}, {"z\"", -1}};
  full.puzzles = Json{{"lock", Json::object()}, {"pad", Json{{"fails", 3}, {"solved", false}}}};
  full.ended = "epilogue";
  // The plain state covers the empty lists and objects, the full one the filled ones.
  for (const GameState* s : {&plain, &full}) EXPECT_EQ(toJsonText(*s), toJson(*s).dump());
  // Against a plain state every field of the full one differs, so the changes are the whole text;
  // against itself nothing is left.
  EXPECT_EQ(changedJsonText(full, plain), toJsonText(full));
  EXPECT_EQ(changedJsonText(full, full), "{}");
}

TEST(StateJson, ChangesHoldOnlyTheFieldsThatDiffer) {
  GameState before;
  before.scene = "hall";
  // The log starts with an entry so that a row can show a changed list being written whole, not
  // just its new line.
  before.log = {"s.1"};
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the rows capture nothing.
    void (*change)(GameState&);
    const char* text;
  };
  // Fields appear in the state's own order, not in the order they were changed: one row sets the
  // puzzles first, yet its text begins with the counters.
  const std::vector<Case> cases{
      {"a tick", [](GameState& s) { s.ticks = 1; }, R"({"ticks":1})"},
      {"a line and a tick", [](GameState& s) { s.log.push_back("s.\"2"), s.ticks = 2; }, R"({"log":["s.1","s.\"2"],"ticks":2})"},
      {"another scene, visited", [](GameState& s) { s.scene = "study", s.visited = {"study"}; }, R"({"scene":"study","visited":["study"]})"},
      {"a journal entry", [](GameState& s) { s.journal = {{3, "j.a", Json::object()}}; }, R"({"journal":[{"ticks":3,"key":"j.a"}]})"},
      {"a puzzle and a counter", [](GameState& s) { s.puzzles = Json{{"lock", Json::object()}}, s.counters = {{"n", 1}}; },
       R"({"counters":{"n":1},"puzzles":{"lock":{}}})"},
      {"the end", [](GameState& s) { s.ended = "solved"; }, R"({"ended":"solved"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameState after = before;
    c.change(after);
    EXPECT_EQ(changedJsonText(after, before), c.text);
    // Laid over the state before, the changes give the state after.
    Json merged = toJson(before);
    // update() replaces top-level values whole, which is why the changes must carry complete
    // fields rather than parts of them.
    merged.update(Json::parse(changedJsonText(after, before)));
    EXPECT_EQ(stateFromJson(merged), after);
  }
}

TEST(StateJson, ReadingKeepsExtraJournalKeysAndRejectsWrongTypes) {
  // Missing fields keep their defaults here, unlike in validateState, which rejects them. The
  // entry is written back with ticks before key, then the additional keys.
  GameState s = stateFromJson(Json::parse(R"({"journal":[{"key":"k","ticks":2,"seen":true}]})"));
  EXPECT_EQ(toJson(s.journal[0]).dump(), R"({"ticks":2,"key":"k","seen":true})");
  EXPECT_EQ(s.scene, "");
  // Each text has one wrong type or, in the last, a journal entry without its ticks; the first is
  // a list where an object is needed.
  for (const char* bad : {R"([])", R"({"flags":"lit"})", R"({"ticks":"3"})", R"({"counters":{"a":"1"}})",
                          R"({"puzzles":[]})", R"({"journal":[{"key":"k"}]})"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(stateFromJson(Json::parse(bad)), CaseFault);
  }
}

}  // namespace
}  // namespace velmora
