// Hint targeting: routes over the scene graph and the place the hint marker points at.
#include "velmora/engine/hints.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {

using namespace velmora::authoring;
namespace {

Scene makeScene(std::string name, std::vector<Exit> exits, std::vector<Hotspot> hotspots) {
  Scene scene;
  scene.name = std::move(name);
  scene.image = scene.name + ".webp";
  scene.exits = std::move(exits);
  scene.hotspots = std::move(hotspots);
  return scene;
}

Hotspot door(std::string id, BranchList click, Condition when = {}) {
  return makeHotspot(std::move(id), "Door", rectShape(40, 20, 60, 80), std::move(click), {}, std::move(when), HotspotKind::Exit);
}

// The house:
//   hall   — right exit and a door to the study (same scene), back exit to the garden, a painting
//            ("look") that jumps to the vault, a cellar door that only narrates on its first branch,
//            a gate whose first branch waits for a flag, a left exit that is only a locked way
//   study  — a hidden panel to the vault (after "found_lever"), a left exit to the attic
//   garden — a back exit to the attic, a zoom on the well
//   attic, vault, cellar, well, shed — dead ends; the shed is reached by the gate
CaseDefinition houseCase() {
  CaseDefinition game;
  game.id = "hints";
  game.start.scene = "hall";
  Exit locked;
  locked.dir = ExitDir::Left;
  locked.label = "Locked";
  locked.actions = {say("hall.locked")};
  game.scenes.put(
      "hall",
      makeScene("hall", {makeExit(ExitDir::Right, "study", "Study"), makeExit(ExitDir::Back, "garden", "Garden"), locked},
                {makeHotspot("painting", "Painting", rectShape(10, 10, 30, 30), {branchAlways({goTo("vault")})}),
                 makeExitHotspot("study_door", "Study door", rectShape(70, 20, 85, 80), "study"),
                 door("cellar_door", {branchAlways({say("cellar.locked")}), branchAlways({goTo("cellar")})}),
                 door("gate", {branchIf({"gate_open"}, {say("gate.creaks"), goTo("shed"), goTo("attic")})})}));
  game.scenes.put("study", makeScene("study", {makeExit(ExitDir::Left, "attic", "Attic")},
                                     {makeExitHotspot("panel", "Panel", rectShape(40, 40, 50, 50), "vault",
                                                      {"found_lever"})}));
  game.scenes.put("garden", makeScene("garden", {makeExit(ExitDir::Back, "attic", "Attic")},
                                      {makeZoomHotspot("well", "Well", rectShape(40, 40, 60, 60), "well")}));
  for (const char* id : {"attic", "vault", "cellar", "well", "shed"}) {
    game.scenes.put(id, makeScene(id, {}, {makeHotspot("chest", "Chest", rectShape(40, 40, 60, 60))}));
  }
  return game;
}

GameState at(std::string scene, std::vector<std::string> flags = {}) {
  GameState state = newGameState();
  state.scene = std::move(scene);
  state.flags = std::move(flags);
  return state;
}

Json route(std::vector<RouteStep> steps) { return toJson(steps); }

class HintsTest : public ::testing::Test {
 protected:
  CaseDefinition game = houseCase();
};

// ─── Graph ───────────────────────────────────────────────────────────────────────────────────────

TEST_F(HintsTest, EdgesAreExitsWithATargetThenDoorsByTheirFirstBranch) {
  // Not the left exit (no target), not the painting ("look"), not the cellar door (its goto is in
  // the second branch). The gate counts although "gate_open" is not set, by its first goto.
  EXPECT_EQ(toJson(sceneEdges(game, at("hall"), "hall")),
            route({{HitKind::Exit, "right", "study"},
                   {HitKind::Exit, "back", "garden"},
                   {HitKind::Hotspot, "study_door", "study"},
                   {HitKind::Hotspot, "gate", "shed"}}));
  EXPECT_EQ(toJson(sceneEdges(game, at("hall"), "garden")),
            route({{HitKind::Exit, "back", "attic"}, {HitKind::Hotspot, "well", "well"}}));
  EXPECT_TRUE(sceneEdges(game, at("hall"), "nowhere").empty());
}

TEST_F(HintsTest, HiddenDoorsAreNoEdgesEvenFarAway) {
  EXPECT_EQ(toJson(sceneEdges(game, at("hall"), "study")), route({{HitKind::Exit, "left", "attic"}}));
  EXPECT_EQ(toJson(sceneEdges(game, at("hall", {"found_lever"}), "study")),
            route({{HitKind::Exit, "left", "attic"}, {HitKind::Hotspot, "panel", "vault"}}));
}

// ─── Routes ──────────────────────────────────────────────────────────────────────────────────────

TEST_F(HintsTest, FindsTheShortestRoute) {
  struct Case {
    const char* name;
    GameState state;
    std::string target;
    std::optional<Json> expected;
  };
  const std::vector<Case> cases{
      {"already there", at("garden"), "garden", route({})},
      // The right exit is recorded first, then the study door overwrites it.
      {"exit and door to one scene", at("hall"), "study", route({{HitKind::Hotspot, "study_door", "study"}})},
      // The study is queued before the garden, so the attic is reached through the study.
      {"equal lengths, first in queue", at("hall"), "attic",
       route({{HitKind::Hotspot, "study_door", "study"}, {HitKind::Exit, "left", "attic"}})},
      {"through a zoom", at("hall"), "well", route({{HitKind::Exit, "back", "garden"}, {HitKind::Hotspot, "well", "well"}})},
      {"through a door whose branch is not open yet", at("hall"), "shed", route({{HitKind::Hotspot, "gate", "shed"}})},
      {"only a look hotspot leads there", at("hall"), "vault", std::nullopt},
      {"only a second branch leads there", at("hall"), "cellar", std::nullopt},
      {"a far door shown by a flag", at("hall", {"found_lever"}), "vault",
       route({{HitKind::Hotspot, "study_door", "study"}, {HitKind::Hotspot, "panel", "vault"}})},
      {"no way back from a dead end", at("attic"), "hall", std::nullopt},
      {"no such scene", at("hall"), "nowhere", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<std::vector<RouteStep>> found = findRoute(game, c.state, c.target);
    ASSERT_EQ(found.has_value(), c.expected.has_value());
    if (found) {
      EXPECT_EQ(toJson(*found), *c.expected);
    }
  }
}

// ─── Target ──────────────────────────────────────────────────────────────────────────────────────

Hint hintAt(Condition when, std::vector<HintTarget> targets) { return Hint{std::move(when), "hint.0", std::move(targets)}; }

TEST_F(HintsTest, PointsAtTheNearestTarget) {
  struct Case {
    const char* name;
    std::vector<Hint> hints;
    GameState state;
    std::optional<HintSpot> spot;
  };
  const std::vector<Case> cases{
      {"2 steps, then 1 step", {hintAt({}, {{"attic", "chest"}, {"garden", "chest"}})}, at("hall"),
       HintSpot{"hall", HitKind::Exit, "back"}},
      {"equal steps, first target", {hintAt({}, {{"study", "chest"}, {"garden", "chest"}})}, at("hall"),
       HintSpot{"hall", HitKind::Hotspot, "study_door"}},
      {"equal steps, other order", {hintAt({}, {{"garden", "chest"}, {"study", "chest"}})}, at("hall"),
       HintSpot{"hall", HitKind::Exit, "back"}},
      {"only an unreachable target", {hintAt({}, {{"vault", "chest"}})}, at("hall"), std::nullopt},
      {"unreachable target skipped", {hintAt({}, {{"vault", "chest"}, {"attic", "chest"}})}, at("hall"),
       HintSpot{"hall", HitKind::Hotspot, "study_door"}},
      {"standing in the target's scene", {hintAt({}, {{"garden", "chest"}, {"hall", "painting"}})}, at("hall"),
       HintSpot{"hall", HitKind::Hotspot, "painting"}},
      {"a hidden target hotspot is still named", {hintAt({}, {{"study", "panel"}})}, at("study"),
       HintSpot{"study", HitKind::Hotspot, "panel"}},
      {"the first hint that holds", {hintAt({"gate_open"}, {{"shed", "chest"}}), hintAt({}, {{"well", "chest"}})},
       at("hall"), HintSpot{"hall", HitKind::Exit, "back"}},
      {"a hint that only speaks", {hintAt({}, {})}, at("hall"), std::nullopt},
      {"no hint holds", {hintAt({"solved"}, {{"garden", "chest"}})}, at("hall"), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game.hints = c.hints;
    EXPECT_EQ(hintTarget(game, c.state), c.spot);
  }
}

TEST_F(HintsTest, WritesRoutesAndSpotsAsJson) {
  EXPECT_EQ(toJson(RouteStep{HitKind::Exit, "back", "garden"}).dump(), R"({"kind":"exit","id":"back","to":"garden"})");
  EXPECT_EQ(toJson(std::vector<RouteStep>{}).dump(), "[]");
  EXPECT_EQ(toJson(HintSpot{"hall", HitKind::Hotspot, "painting"}).dump(), R"({"scene":"hall","kind":"hotspot","id":"painting"})");
}

}  // namespace
}  // namespace velmora
