// Scene geometry: exit regions, polygon tests, hit testing, anchor points and the linear solver.
#include "velmora/engine/geometry.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace velmora {

using namespace velmora::authoring;
namespace {

// A case with the one scene "room", holding the given exits and hotspots.
CaseDefinition roomCase(std::vector<Exit> exits, std::vector<Hotspot> hotspots) {
  CaseDefinition game;
  game.id = "geometry";
  game.start.scene = "room";
  Scene room;
  room.name = "Room";
  room.image = "room.webp";
  room.exits = std::move(exits);
  room.hotspots = std::move(hotspots);
  game.scenes.put("room", std::move(room));
  return game;
}

GameState inRoom(std::vector<std::string> flags = {}) {
  GameState state = newGameState();
  state.scene = "room";
  state.flags = std::move(flags);
  return state;
}

// ─── Polygons ────────────────────────────────────────────────────────────────────────────────────

const Polygon kUnitSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

TEST(PointInPolygon, FollowsTheCrossingRule) {
  // An L: the notch at the top right is outside.
  const Polygon ell{{0, 0}, {0.5, 0}, {0.5, 0.5}, {1, 0.5}, {1, 1}, {0, 1}};
  // The unit square wound twice: every inner point crosses four edges, so even-odd calls it outside.
  const Polygon twice{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 1}};
  struct Case {
    const char* name;
    Polygon polygon;
    Point point;
    bool inside;
  };
  const std::vector<Case> cases{
      {"centre of a square", kUnitSquare, {0.5, 0.5}, true},
      {"left of a square", kUnitSquare, {-0.1, 0.5}, false},
      {"above a square", kUnitSquare, {0.5, -0.1}, false},
      // The strict "x <" and the "y >" tests put the left and top edges in, the right and bottom out.
      {"on the left edge", kUnitSquare, {0, 0.5}, true},
      {"on the right edge", kUnitSquare, {1, 0.5}, false},
      {"on the top edge", kUnitSquare, {0.5, 0}, true},
      {"on the bottom edge", kUnitSquare, {0.5, 1}, false},
      {"in the foot of an L", ell, {0.75, 0.75}, true},
      {"in the notch of an L", ell, {0.75, 0.25}, false},
      {"inside a doubly wound square", twice, {0.5, 0.5}, false},
      {"empty polygon", {}, {0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pointInPolygon(c.polygon, c.point), c.inside);
  }
}

TEST(BoundingBox, SpansTheVertices) {
  EXPECT_EQ(boundingBox({{0.4, 0.9}, {0.1, 0.3}, {0.7, 0.5}}), (Box{0.1, 0.3, 0.7, 0.9}));
  EXPECT_EQ(boundingBox({}), Box{});
}

TEST(DistanceToPolygon, IsZeroInsideElseTheNearestEdge) {
  const Polygon pixels{{100, 100}, {300, 100}, {300, 200}, {100, 200}};
  struct Case {
    const char* name;
    Polygon polygon;
    Point point;
    double distance;
  };
  const std::vector<Case> cases{
      {"inside", kUnitSquare, {0.5, 0.5}, 0},
      {"beside the right edge", kUnitSquare, {1.5, 0.5}, 0.5},
      {"below the bottom edge", kUnitSquare, {0.25, 1.75}, 0.75},
      {"beyond a corner", kUnitSquare, {2, 2}, std::sqrt(2.0)},
      {"in pixels, above an edge", pixels, {150, 40}, 60},
      {"in pixels, beyond a corner", pixels, {0, 0}, std::sqrt(20000.0)},
      {"repeated vertex", {{0, 0}, {0, 0}, {1, 0}, {1, 1}}, {2, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(distanceToPolygon(c.polygon, c.point), c.distance);
  }
  EXPECT_EQ(distanceToPolygon({}, {0, 0}), std::numeric_limits<double>::infinity());
}

// ─── Hit testing ─────────────────────────────────────────────────────────────────────────────────

TEST(ExitRegion, KnowsTheThreeDirections) {
  EXPECT_EQ(exitRegion(ExitDir::Left), (Box{0, 0.18, 0.075, 0.82}));
  EXPECT_EQ(exitRegion(ExitDir::Right), (Box{0.925, 0.18, 1, 0.82}));
  EXPECT_EQ(exitRegion(ExitDir::Back), (Box{0.3, 0.925, 0.7, 1}));
  EXPECT_EQ(named<ExitDir>("up"), std::nullopt);
}

class HitTestTest : public ::testing::Test {
 protected:
  // Exits on every side; a cabinet reaching into the left strip; a lamp over the cabinet's corner;
  // a safe behind a painting that only appears once the painting was moved.
  CaseDefinition game = roomCase(
      {makeExit(ExitDir::Left, "hall", "Hall"), makeExit(ExitDir::Right, "study", "Study"), makeExit(ExitDir::Back, "porch", "Porch")},
      {makeHotspot("cabinet", "Cabinet", rectShape(0, 30, 40, 60)),
       makeHotspot("lamp", "Lamp", rectShape(30, 20, 50, 40)),
       makeHotspot("safe", "Safe", rectShape(60, 20, 80, 40), {}, {}, {"painting_moved"}),
       makeHotspot("painting", "Painting", rectShape(55, 10, 85, 50))});
};

TEST_F(HitTestTest, FindsExitsFirstThenTheEarliestVisibleHotspot) {
  struct Case {
    const char* name;
    std::vector<std::string> flags;
    Point point;
    std::optional<Hit> hit;
  };
  const std::vector<Case> cases{
      {"left strip, right bound", {}, {0.075, 0.5}, Hit{HitKind::Exit, "left"}},
      {"just right of the left strip", {}, {0.076, 0.5}, Hit{HitKind::Hotspot, "cabinet"}},
      {"left strip, top bound", {}, {0.01, 0.18}, Hit{HitKind::Exit, "left"}},
      {"right strip, corner", {}, {0.925, 0.82}, Hit{HitKind::Exit, "right"}},
      {"back band, top bound", {}, {0.5, 0.925}, Hit{HitKind::Exit, "back"}},
      {"below the right strip", {}, {0.95, 0.9}, std::nullopt},
      {"exit over a hotspot", {}, {0.05, 0.4}, Hit{HitKind::Exit, "left"}},
      {"two hotspots overlap", {}, {0.35, 0.35}, Hit{HitKind::Hotspot, "cabinet"}},
      {"only the later one", {}, {0.35, 0.25}, Hit{HitKind::Hotspot, "lamp"}},
      {"hidden hotspot", {}, {0.7, 0.3}, Hit{HitKind::Hotspot, "painting"}},
      {"shown hotspot", {"painting_moved"}, {0.7, 0.3}, Hit{HitKind::Hotspot, "safe"}},
      {"empty wall", {}, {0.5, 0.7}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(hitTest(game, inRoom(c.flags), c.point), c.hit);
  }
}

TEST_F(HitTestTest, ExitsFollowListOrder) {
  CaseDefinition twoLefts = roomCase({makeExit(ExitDir::Left, "hall", "Hall"), makeExit(ExitDir::Left, "cellar", "Cellar")}, {});
  EXPECT_EQ(hitTest(twoLefts, inRoom(), {0.05, 0.5}), (Hit{HitKind::Exit, "left"}));
  EXPECT_EQ(hitTest(twoLefts, inRoom(), {0.5, 0.5}), std::nullopt);
}

TEST_F(HitTestTest, UnknownSceneHasNothing) {
  GameState lost = inRoom();
  lost.scene = "nowhere";
  EXPECT_EQ(hitTest(game, lost, {0.05, 0.5}), std::nullopt);
  EXPECT_EQ(anchorPoint(game, lost, "cabinet"), std::nullopt);
}

TEST_F(HitTestTest, FocusOrderReadsTopToBottomThenLeftToRightAndSkipsHiddenHotspots) {
  // Centres: painting (0.7, 0.3), lamp (0.4, 0.3 and a rounding error), cabinet (0.2, 0.45), left
  // and right (·, 0.5), back (0.5, 0.9625); the safe shares the painting's centre and comes first in
  // list order, once the painting was moved.
  const auto ids = [](const std::vector<FocusStop>& stops) {
    std::vector<std::string> out;
    for (const FocusStop& s : stops) out.push_back(std::string(nameOf(s.kind)) + ":" + s.id);
    return out;
  };
  EXPECT_EQ(ids(focusOrder(game, inRoom(), "room")),
            (std::vector<std::string>{"hotspot:lamp", "hotspot:painting", "hotspot:cabinet", "exit:left", "exit:right",
                                      "exit:back"}));
  EXPECT_EQ(ids(focusOrder(game, inRoom({"painting_moved"}), "room")),
            (std::vector<std::string>{"hotspot:lamp", "hotspot:safe", "hotspot:painting", "hotspot:cabinet",
                                      "exit:left", "exit:right", "exit:back"}));
  EXPECT_NEAR(focusOrder(game, inRoom(), "room")[2].centre[1], 0.45, 1e-12);
  EXPECT_TRUE(focusOrder(game, inRoom(), "nowhere").empty());
}

TEST(FocusOrder, ListsOnlyExitsThatCanBeHit) {
  const CaseDefinition game = roomCase({makeExit(ExitDir::Left, "hall", "Hall"), makeExit(ExitDir::Left, "cellar", "Cellar")}, {});
  const std::vector<FocusStop> stops = focusOrder(game, inRoom(), "room");
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_EQ(stops[0], (FocusStop{HitKind::Exit, "left", {0.0375, 0.5}}));
}

// ─── The scene view's pointer ────────────────────────────────────────────────────────────────────

// A 400 × 300 photo box. Unzoomed, the box and the stage coincide; zoomed by 2 the stage is 800 × 600.
StagePoint unzoomed(double x, double y) { return {{x, y}, {400, 300}, {x, y}, {400, 300}}; }
StagePoint zoomedTwice(Point box, Point stage) { return {box, {400, 300}, stage, {800, 600}}; }
constexpr double kFinger = 24;

TEST(HitStage, ArrowsUnzoomedThenZoomedHotspotsThenTheFingersReach) {
  // A small lamp (40 × 30 px) and a big rug that overlaps it; an exit to the right; a shelf under
  // the right edge; two small hotspots a finger can both reach.
  const CaseDefinition game = roomCase({makeExit(ExitDir::Right, "hall", "Hall")},
                                       {makeHotspot("lamp", "Lamp", rectShape(45, 20, 55, 30)),
                                        makeHotspot("rug", "Rug", rectShape(20, 25, 80, 60)),
                                        makeHotspot("shelf", "Shelf", rectShape(90, 40, 100, 60)),
                                        makeHotspot("far", "Far", rectShape(10, 3, 20, 10)),
                                        makeHotspot("near", "Near", rectShape(26, 3, 30, 10))});
  struct Case {
    const char* name;
    StagePoint at;
    double reach;
    std::optional<Hit> hit;
  };
  const std::vector<Case> cases{
      {"a point on the lamp", unzoomed(200, 70), 0, Hit{HitKind::Hotspot, "lamp"}},
      {"where lamp and rug overlap, the earlier one", unzoomed(200, 85), 0, Hit{HitKind::Hotspot, "lamp"}},
      {"a tap 20 px above the lamp reaches it", unzoomed(200, 40), kFinger, Hit{HitKind::Hotspot, "lamp"}},
      {"the same spot with the mouse hits nothing", unzoomed(200, 40), 0, std::nullopt},
      {"a tap 30 px above the lamp is out of reach", unzoomed(200, 30), kFinger, std::nullopt},
      {"the exit arrow beats a hotspot under it", unzoomed(372, 150), 0, Hit{HitKind::Exit, "right"}},
      {"on the rug", unzoomed(120, 150), 0, Hit{HitKind::Hotspot, "rug"}},
      // The right region starts at x 370; the arrow's box (364.5..378.5) widened by 10.5 reaches 354.
      {"inside the widened arrow box", unzoomed(355, 150), 0, Hit{HitKind::Exit, "right"}},
      {"just outside the widened arrow box", unzoomed(353, 150), 0, std::nullopt},
      {"inside the region, far from the arrow", unzoomed(395, 60), 0, Hit{HitKind::Exit, "right"}},
      {"above the region and the arrow", unzoomed(395, 50), 0, std::nullopt},
      // At scale 2 the lamp's top edge is at stage y 120; 20 px above it is 100.
      {"the reach is measured in zoomed pixels", zoomedTwice({0, 0}, {400, 100}), kFinger, Hit{HitKind::Hotspot, "lamp"}},
      // The box point (200, 150) is the middle of the frame; on the stage it is x 760 of 800, where
      // the exit region would lie on the photo: regions only count unzoomed.
      {"zoomed in, a hotspot under the photo's right edge", zoomedTwice({200, 150}, {760, 300}), 0, Hit{HitKind::Hotspot, "shelf"}},
      // x 100: 20 px right of "far" (ends at 80) and 4 px left of "near" (starts at 104).
      {"of two hotspots in reach the nearer wins", unzoomed(100, 20), kFinger, Hit{HitKind::Hotspot, "near"}},
      {"a stage without a size hits no hotspot", {{200, 70}, {400, 300}, {0, 0}, {0, 0}}, kFinger, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(hitStage(game, inRoom(), c.at, c.reach), c.hit);
  }
}

TEST(HitStage, ArrowBoxesSitWhereTheChevronsAre) {
  // Anchors on a 400 × 300 box: left (25, 150), right (371.5, 150), back (200, 271.5).
  EXPECT_EQ(exitArrow(ExitDir::Left, 400, 300), (ExitArrow{{25, 150}, {{{32, 136}, {18, 150}, {32, 164}}}}));
  EXPECT_EQ(exitArrow(ExitDir::Right, 400, 300).anchor, (Point{371.5, 150}));
  EXPECT_EQ(exitArrow(ExitDir::Back, 400, 300).chevron[1], (Point{200, 278.5}));
  EXPECT_EQ(exitArrowBox(ExitDir::Left, 400, 300), (Box{7.5, 125.5, 42.5, 174.5}));
  EXPECT_EQ(exitArrowBox(ExitDir::Right, 400, 300), (Box{354, 125.5, 389, 174.5}));
  const Box back = exitArrowBox(ExitDir::Back, 400, 300);
  EXPECT_EQ(back.x0, 175.5);
  EXPECT_NEAR(back.y0, 255.4, 1e-9);
  EXPECT_EQ(back.x1, 224.5);
  EXPECT_EQ(back.y1, 289);
}

TEST(HitStage, OnlyVisibleHotspotsAndEqualReachKeepsListOrder) {
  // Two hotspots 24 px either side of the point: the first in list order wins; a hidden one never.
  const CaseDefinition game = roomCase({}, {makeHotspot("hidden", "Hidden", rectShape(10, 10, 15, 20), {}, {}, {"seen"}),
                                            makeHotspot("west", "West", rectShape(40, 10, 44, 20)),
                                            makeHotspot("east", "East", rectShape(56, 10, 60, 20))});
  EXPECT_EQ(hitStage(game, inRoom(), unzoomed(200, 45), kFinger), (Hit{HitKind::Hotspot, "west"}));
  EXPECT_EQ(hitStage(game, inRoom({"seen"}), unzoomed(50, 45), 0), (Hit{HitKind::Hotspot, "hidden"}));
  EXPECT_EQ(hitStage(game, inRoom(), unzoomed(50, 45), 0), std::nullopt);
}

// ─── Anchor points ───────────────────────────────────────────────────────────────────────────────

TEST(AnchorPoint, IsTheCentreOfAnUnobstructedRectangle) {
  const CaseDefinition game = roomCase({}, {makeHotspot("desk", "Desk", rectShape(20, 20, 60, 40))});
  const std::optional<Point> anchor = anchorPoint(game, inRoom(), "desk");
  ASSERT_TRUE(anchor);
  EXPECT_NEAR((*anchor)[0], 0.4, 1e-12);
  EXPECT_NEAR((*anchor)[1], 0.3, 1e-12);
}

TEST(AnchorPoint, AvoidsWhatAClickWouldHitInstead) {
  // The earlier vase covers the middle and right of the shelf: the nearest free samples lie in the
  // column just left of x 0.3 (i = 7 of 33 across 0.2..0.6).
  const CaseDefinition game = roomCase(
      {}, {makeHotspot("vase", "Vase", rectShape(30, 10, 70, 50)), makeHotspot("shelf", "Shelf", rectShape(20, 20, 60, 40))});
  const std::optional<Point> anchor = anchorPoint(game, inRoom(), "shelf");
  ASSERT_TRUE(anchor);
  EXPECT_NEAR((*anchor)[0], 0.2 + 0.4 * 7.5 / 33, 1e-12);
  EXPECT_NEAR((*anchor)[1], 0.3, 1e-12);
  EXPECT_EQ(hitTest(game, inRoom(), *anchor), (Hit{HitKind::Hotspot, "shelf"}));
}

TEST(AnchorPoint, EqualDistancesKeepGenerationOrder) {
  // Two samples per side: (0.375 | 0.625)², all four exactly as far from the centre 0.5. The first
  // generated, (0.375, 0.375), is under the earlier coin; the next is i = 0, j = 1, not i = 1, j = 0.
  const CaseDefinition game = roomCase({}, {makeHotspot("coin", "Coin", rectShape(30, 30, 45, 45)),
                                            makeHotspot("tray", "Tray", rectShape(25, 25, 75, 75))});
  EXPECT_EQ(anchorPoint(game, inRoom(), "tray", 1), (Point{0.375, 0.625}));
}

TEST(AnchorPoint, FindsAPlaceInsideAConcaveShape) {
  // The box centre (0.5, 0.5) of this L is the inner corner of its notch, on the outline.
  const CaseDefinition game =
      roomCase({}, {makeHotspot("bench", "Bench", polyShape({{20, 20}, {50, 20}, {50, 50}, {80, 50}, {80, 80}, {20, 80}}))});
  const std::optional<Point> anchor = anchorPoint(game, inRoom(), "bench");
  ASSERT_TRUE(anchor);
  EXPECT_EQ(hitTest(game, inRoom(), *anchor), (Hit{HitKind::Hotspot, "bench"}));
}

TEST(AnchorPoint, IsNoneWhenNothingCanBeClicked) {
  const CaseDefinition game = roomCase({makeExit(ExitDir::Left, "hall", "Hall")},
                                       {makeHotspot("mouse_hole", "Mouse hole", rectShape(1, 40, 6, 60)),
                                        makeHotspot("key", "Key", rectShape(40, 40, 50, 50), {}, {}, {"drawer_open"})});
  struct Case {
    const char* name;
    std::string id;
  };
  const std::vector<Case> cases{
      {"entirely inside an exit region", "mouse_hole"},
      {"hidden", "key"},
      {"no such hotspot", "ghost"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(anchorPoint(game, inRoom(), c.id), std::nullopt);
  }
  // Without the exit the same hole has an anchor: it was the exit that took every sample.
  EXPECT_TRUE(anchorPoint(roomCase({}, {game.scenes.find("room")->hotspots[0]}), inRoom(), "mouse_hole"));
}

// ─── Surfaces ────────────────────────────────────────────────────────────────────────────────────

TEST(SolveLinearSystem, SolvesWithPartialPivoting) {
  struct Case {
    const char* name;
    std::vector<std::vector<double>> a;
    std::vector<double> b;
    std::vector<double> x;
  };
  const std::vector<Case> cases{
      {"diagonal", {{2, 0}, {0, 4}}, {6, 8}, {3, 2}},
      // Without a row swap the first pivot would be zero.
      {"zero on the diagonal", {{0, 1}, {1, 0}}, {2, 3}, {3, 2}},
      {"three unknowns", {{2, 1, -1}, {-3, -1, 2}, {-2, 1, 2}}, {8, -11, -3}, {2, 3, -1}},
      {"empty", {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<double> x = solveLinearSystem(c.a, c.b);
    ASSERT_EQ(x.size(), c.x.size());
    for (std::size_t i = 0; i < x.size(); ++i) EXPECT_NEAR(x[i], c.x[i], 1e-12);
  }
}

TEST(SolveLinearSystem, SingularMatrixGivesNonFiniteNumbers) {
  const std::vector<double> x = solveLinearSystem({{1, 2}, {2, 4}}, {1, 2});
  ASSERT_EQ(x.size(), 2u);
  EXPECT_FALSE(std::isfinite(x[0]) && std::isfinite(x[1]));
}

TEST(SolveLinearSystem, MismatchedSizesAreAFault) {
  struct Case {
    const char* name;
    std::vector<std::vector<double>> a;
    std::vector<double> b;
  };
  const std::vector<Case> cases{
      {"more rows than right sides", {{1, 0}, {0, 1}}, {1}},
      {"a short row", {{1, 0}, {1}}, {1, 2}},
      {"a long row", {{1, 0, 0}, {0, 1, 0}}, {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      solveLinearSystem(c.a, c.b);
      ADD_FAILURE() << "no fault";
    } catch (const CaseFault& fault) {
      EXPECT_EQ(std::string(fault.what()).rfind("solveLinearSystem: ", 0), 0u) << fault.what();
    }
  }
}

TEST(GeometryJson, WritesBoxesAndHits) {
  EXPECT_EQ(toJson(Box{0, 0.18, 0.075, 0.82}).dump(), R"({"x0":0.0,"y0":0.18,"x1":0.075,"y1":0.82})");
  EXPECT_EQ(toJson(Hit{HitKind::Exit, "left"}).dump(), R"({"kind":"exit","id":"left"})");
}

}  // namespace
}  // namespace velmora
