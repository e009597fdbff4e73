// Reading a case from JSON, writing it back, and the authoring constructors.

#include <fstream>

#include <gtest/gtest.h>

#include "velmora/engine/case.hpp"

namespace velmora {

using namespace velmora::authoring;
namespace {

// The folder comes from a macro set by the build. If the file cannot be opened, the parser meets
// an empty stream and throws, which fails the test that asked for it.
Json fixture(const char* name) {
  std::ifstream in(std::string(VELMORA_FIXTURES) + "/" + name);
  return Json::parse(in);
}

// The smallest case: only the required keys.
Json minimalCase() {
  // Each call parses a new value, so a test may change its copy without touching the others.
  return Json::parse(R"({
    "id": "m", "title": "T", "subtitle": "S", "start": { "scene": "a" },
    "scenes": { "a": { "name": "A", "image": "a.webp", "hotspots": [] } },
    "items": {}, "combos": [], "generic": {}, "documents": {}, "puzzles": {},
    "objectives": [], "hints": [], "ranks": [], "notes": { "title": "N" }, "rules": {}
  })");
}

TEST(CaseJson, FixtureSurvivesARoundTrip) {
  CaseDefinition game = caseFromJson(fixture("small_case.json"));
  Json written = caseToJson(game);
  // The second pass is compared with the first output rather than with the fixture, since reading
  // drops unknown keys. What is checked is that writing loses nothing that reading keeps.
  EXPECT_EQ(caseToJson(caseFromJson(written)), written);
  EXPECT_EQ(game.scenes.size(), written["scenes"].size());
  // Sizes alone would not show a reordering; this checks that the first scene written is also the
  // first one in the case.
  EXPECT_EQ(written["scenes"].begin().key(), game.scenes.entries().front().first);
}

TEST(CaseJson, AbsentKeysTakeTheirDefaults) {
  CaseDefinition game = caseFromJson(minimalCase());
  const Scene& a = *game.scenes.find("a");
  EXPECT_TRUE(a.exits.empty());
  EXPECT_TRUE(a.overlays.empty());
  EXPECT_TRUE(a.onFirstEnter.empty());
  EXPECT_TRUE(game.transitions.empty());
  EXPECT_TRUE(game.genericUse.empty());
  EXPECT_FALSE(game.saveVersion);
  EXPECT_FALSE(game.rules.clock);
  EXPECT_FALSE(game.rules.score);
  EXPECT_FALSE(game.party);
  EXPECT_FALSE(game.start.journal);
}

// One unknown key sits at the top level and one inside a scene, so both levels are shown to drop
// what they do not know.
TEST(CaseJson, UnknownKeysAreIgnoredAndNotWrittenBack) {
  Json json = minimalCase();
  json["sequel"] = "soon";
  json["scenes"]["a"]["mood"] = "gloomy";
  Json written = caseToJson(caseFromJson(json));
  EXPECT_FALSE(written.contains("sequel"));
  EXPECT_FALSE(written["scenes"]["a"].contains("mood"));
}

TEST(CaseJson, WritesOptionalCollectionsOnlyWhenPresent) {
  Json written = caseToJson(caseFromJson(minimalCase()));
  // Comparing the dumped text also fixes the key order, and shows that exits, overlays and
  // onFirstEnter are left out rather than written as empty lists.
  EXPECT_EQ(written["scenes"]["a"].dump(), R"({"name":"A","image":"a.webp","hotspots":[]})");
  EXPECT_FALSE(written.contains("transitions"));
  EXPECT_FALSE(written.contains("atlas"));
  // Rules is a required key, so it is written even when it has nothing in it.
  EXPECT_EQ(written["rules"], Json::object());
}

TEST(CaseJson, MalformedValuesNameTheirPath) {
  struct Row {
    const char* name;
    const char* pointer;  // JSON pointer to replace
    Json value;
    const char* message;
  };
  // Each row spoils one value of an otherwise valid case, so the message can only come from that
  // value. The null in the first row stands for an absent key: it is reported as missing, not as a
  // wrong type.
  const Row rows[] = {
      {"missing id", "/id", nullptr, "case.id: missing"},
      {"title not a text", "/title", 3, "case.title: expected a text"},
      {"scenes not a record", "/scenes", Json::array(), "case.scenes: expected a record"},
      {"hotspot shape with a bad point", "/scenes/a/hotspots",
       Json::parse(R"([{"id":"h","name":"H","shape":[[0,0],[1]]}])"), "case.scenes.a.hotspots[0].shape[1]: expected a point [x, y]"},
      {"condition token not a text", "/scenes/a/hotspots",
       Json::parse(R"([{"id":"h","name":"H","shape":[],"if":[1]}])"), "case.scenes.a.hotspots[0].if[0]: expected a text"},
      {"hotspot of an unknown kind", "/scenes/a/hotspots", Json::parse(R"([{"id":"h","name":"H","shape":[],"kind":"door"}])"),
       "case.scenes.a.hotspots[0].kind: unknown kind door"},
      {"hotspot kind not a text", "/scenes/a/hotspots", Json::parse(R"([{"id":"h","name":"H","shape":[],"kind":2}])"),
       "case.scenes.a.hotspots[0].kind: expected a text"},
      {"exit in an unknown direction", "/scenes/a/exits", Json::parse(R"([{"dir":"up","label":"Up"}])"),
       "case.scenes.a.exits[0].dir: unknown direction up"},
      {"exit direction in capitals", "/scenes/a/exits", Json::parse(R"([{"dir":"LEFT","label":"Left"}])"),
       "case.scenes.a.exits[0].dir: unknown direction LEFT"},
      {"set not a list", "/scenes/a/onFirstEnter", Json::parse(R"([{"set":"x"}])"),
       "case.scenes.a.onFirstEnter[0].set: expected a list"},
      {"clock start fractional", "/rules", Json::parse(R"({"clock":{"start":1.5,"ticksPerMinute":1,"cap":2}})"),
       "case.rules.clock.start: expected a whole number"},
      {"puzzle params not a record", "/puzzles", Json::parse(R"({"p":{"type":"keypad","params":[]}})"),
       "case.puzzles.p.params: expected a record"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Json json = minimalCase();
    // Indexing with a pointer creates a key that is not there yet, which the rows for exits and
    // onFirstEnter rely on, because minimalCase has neither.
    json[Json::json_pointer(row.pointer)] = row.value;
    try {
      caseFromJson(json);
      // Reached only when nothing was thrown. It records a failure without leaving the test, so
      // the remaining rows still run.
      ADD_FAILURE() << "expected a fault";
    } catch (const CaseFault& fault) {
      EXPECT_STREQ(fault.what(), row.message);
    }
  }
  // The rows can only replace values inside the case; this covers a root that is not a record at
  // all.
  EXPECT_THROW(caseFromJson(Json::array()), CaseFault);
}

TEST(CaseJson, ActionKeepsEveryKeyButIsClassifiedByTheFirst) {
  Action a = actionFromJson(Json::parse(R"({"unset":["b"],"set":["a"],"say":"s"})"));
  // The first in the parser's fixed order, not in the text: unset is written first here, yet say
  // decides the kind.
  EXPECT_EQ(a.kind(), ActionKind::Say);
  ASSERT_TRUE(a.set && a.unset);
  EXPECT_EQ(actionFromJson(Json::object()).kind(), ActionKind::None);
  EXPECT_EQ(actionFromJson(Json::parse(R"({"hint":true})")).kind(), ActionKind::Hint);
  // The output follows the same fixed order, whatever order the keys were read in.
  EXPECT_EQ(toJson(a).dump(), R"({"say":"s","set":["a"],"unset":["b"]})");
}

TEST(CaseJson, HotspotKindDefaultsToLook) {
  EXPECT_EQ(hotspotFromJson(Json::parse(R"({"id":"h","name":"H","shape":[]})")).kind, HotspotKind::Look);
  // An explicit null is treated like an absent kind, while other values that are not texts are
  // faults, as the malformed rows show.
  EXPECT_EQ(hotspotFromJson(Json::parse(R"({"id":"h","name":"H","shape":[],"kind":null})")).kind, HotspotKind::Look);
}

TEST(Authoring, ShapesAreAuthoredInPercent) {
  // The four numbers are two opposite corners, not a corner and a size: 30 and 40 become 0.3 and
  // 0.4, where a width and height would have ended at 0.4 and 0.6.
  EXPECT_EQ(toJson(rectShape(10, 20, 30, 40)).dump(), "[[0.1,0.2],[0.3,0.2],[0.3,0.4],[0.1,0.4]]");
  EXPECT_EQ(toJson(polyShape({{50, 0}, {100, 100}, {0, 100}})).dump(), "[[0.5,0.0],[1.0,1.0],[0.0,1.0]]");
  EXPECT_EQ(docRef("letter"), "doc:letter");
}

TEST(Authoring, ConstructorsWriteTheCaseFormat) {
  struct Row {
    const char* name;
    Json built;
    const char* expected;
  };
  // Built ahead of the rows because the map is filled by a call to put; only the row with click,
  // use and if needs it.
  OrderedMap<BranchList> use;
  use.put("key", {branchAlways({say("opens")})});
  const Row rows[] = {
      {"set takes several flags", toJson(set({"a", "b"})), R"({"set":["a","b"]})"},
      {"hint stores true", toJson(hint()), R"({"hint":true})"},
      {"doc omits an empty caption", toJson(doc("t", {"doc:x"})), R"({"doc":{"title":"t","pages":["doc:x"]}})"},
      {"doc keeps a caption", toJson(doc("t", {}, "c")), R"({"doc":{"title":"t","pages":[],"caption":"c"}})"},
      {"branchIf", toJson(branchIf({"lit"}, {end("e")})), R"({"if":["lit"],"do":[{"end":"e"}]})"},
      {"plain hotspot stores only what it has", toJson(makeHotspot("h", "H", {})),
       R"({"id":"h","name":"H","shape":[],"kind":"look"})"},
      {"hotspot with click, use and if", toJson(makeHotspot("h", "H", {}, {branchAlways({count("c")})}, use, {"x"})),
       R"({"id":"h","name":"H","shape":[],"kind":"look","if":["x"],"click":[{"do":[{"count":"c"}]}],)"
       R"("use":{"key":[{"do":[{"say":"opens"}]}]}})"},
      {"exit hotspot", toJson(makeExitHotspot("d", "D", {}, "hall", {"open"})),
       R"({"id":"d","name":"D","shape":[],"kind":"exit","if":["open"],"click":[{"do":[{"goto":"hall"}]}]})"},
      {"zoom hotspot", toJson(makeZoomHotspot("z", "Z", {}, "close")),
       R"({"id":"z","name":"Z","shape":[],"kind":"zoom","click":[{"do":[{"goto":"close"}]}]})"},
      {"exit", toJson(makeExit(ExitDir::Left, "hall", "Hall")), R"({"dir":"left","to":"hall","label":"Hall"})"},
  };
  // The built values are compared as text, so a constructor that stores an empty optional part,
  // such as a caption, or changes the key order fails its row.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.built.dump(), row.expected);
  }
}

TEST(Authoring, AtlasDefaultsToEverySceneInDeclarationOrder) {
  Json json = minimalCase();
  // z is added before b on purpose: the expected order a, z, b can then only come from declaration
  // order, not from sorting.
  json["scenes"]["z"] = json["scenes"]["a"];
  json["scenes"]["b"] = json["scenes"]["a"];
  auto atlas = atlasOf(caseFromJson(json));
  // Stops the test here if the size is wrong, as the next lines index into the list.
  ASSERT_EQ(atlas.size(), 1u);
  EXPECT_EQ(atlas[0].name, "Scenes");
  ASSERT_EQ(atlas[0].locations.size(), 1u);
  EXPECT_EQ(atlas[0].locations[0].name, "");
  EXPECT_EQ(atlas[0].locations[0].scenes, (std::vector<std::string>{"a", "z", "b"}));
}

}  // namespace
}  // namespace velmora
