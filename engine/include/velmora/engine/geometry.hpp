// Plane geometry of scenes: exit regions, polygon tests, hit testing, anchor points, the linear
// solver (the render library maps surfaces with it).
//
// Sections
//   1. Values      Box, HitKind, Hit, exitRegion
//   2. Polygons    pointInPolygon, boundingBox, distanceToPolygon
//   3. Scenes      hitTest, StagePoint, hitStage, anchorPoint, focusOrder
//   4. Solver      solveLinearSystem
//
// Points are normalised photo coordinates (x 0 at the left to 1 at the right, y 0 at the top to 1 at
// the bottom) unless a function says it works in any unit. Everything here is pure.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "velmora/engine/case.hpp"
#include "velmora/engine/state.hpp"

namespace velmora {

// ─── 1. Values ───────────────────────────────────────────────────────────────────────────────────

struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool operator==(const Box&) const = default;
};

// What a point, a focus stop or a hint's step is on: an exit arrow or a hotspot.
enum class HitKind { Exit, Hotspot };

template <>
struct JsonNames<HitKind> {
  static constexpr std::array<std::pair<HitKind, std::string_view>, 2> table{{
      {HitKind::Exit, "exit"},
      {HitKind::Hotspot, "hotspot"},
  }};
  static_assert(completeTable(table));
};

struct Hit {
  HitKind kind = HitKind::Hotspot;
  std::string id;  // the exit's dir or the hotspot's id
  bool operator==(const Hit&) const = default;
};

// The fixed screen region of an exit direction, bounds included.
//   left [0, 0.18, 0.075, 0.82] · right [0.925, 0.18, 1, 0.82] · back [0.3, 0.925, 0.7, 1]
Box exitRegion(ExitDir dir);

Json toJson(const Box& box);
Json toJson(const Hit& hit);

// ─── 2. Polygons ─────────────────────────────────────────────────────────────────────────────────

// True when the point is inside by the even-odd rule; horizontal edges never count as crossings.
bool pointInPolygon(const Polygon& polygon, Point point);
// The box of the smallest and largest x and y; all zero for an empty polygon.
Box boundingBox(const Polygon& polygon);
// 0 inside, else the distance to the nearest edge. Works in any unit (the scene view uses pixels).
double distanceToPolygon(const Polygon& polygon, Point point);

// ─── 3. Scenes ───────────────────────────────────────────────────────────────────────────────────

// The exit or visible hotspot under the point in the current scene; exits come first.
std::optional<Hit> hitTest(const CaseDefinition& game, const GameState& state, Point point);
// A pointer on the scene view, in pixels: `box` in the unzoomed photo box of `boxSize` (where the
// exit arrows sit, since they do not zoom), `stage` in the zoomed photo of `stageSize`.
struct StagePoint {
  Point box{0, 0};
  Point boxSize{0, 0};
  Point stage{0, 0};
  Point stageSize{0, 0};
};

// An exit's chevron on a photo box of width × height pixels, as the scene view draws it: its anchor
// 25 px from the left edge ("left"), 28.5 px from the right ("right") or the bottom ("back"), level
// with the centre of the exit's region, and the three points of its stroke, pointing the exit's way.
struct ExitArrow {
  Point anchor{};
  std::array<Point, 3> chevron{};
  bool operator==(const ExitArrow&) const = default;
};
ExitArrow exitArrow(ExitDir dir, double width, double height);
Json toJson(const ExitArrow& arrow);
// The exit arrow's hit box in box pixels: the chevron's bounds widened by 10.5 px on every side.
Box exitArrowBox(ExitDir dir, double width, double height);

// What the pointer is on, as the scene view asks on every move and tap: an exit of the current
// scene whose arrow box or region (both unzoomed) holds the box point; else the first visible
// hotspot under the zoomed point; else, when `reach` is above 0 (a finger), the visible hotspot
// nearest to it within `reach` stage pixels, the first in list order on a tie. Nothing while the
// stage has no size.
std::optional<Hit> hitStage(const CaseDefinition& game, const GameState& state, const StagePoint& at, double reach);
// The same hit as one number, for a caller that holds the case (the page, on every pointer move):
// −1 for none, i for the current scene's i-th exit, its number of exits + i for its i-th hotspot.
int hitStageIndex(const CaseDefinition& game, const GameState& state, const StagePoint& at, double reach);

// The sample nearest the hotspot's box centre, of (n + 1)² samples, where a click would hit this
// very hotspot; nullopt when the hotspot is not visible or every sample hits something else.
std::optional<Point> anchorPoint(const CaseDefinition& game, const GameState& state, const std::string& hotspotId,
                                 int samples = 32);

// One stop of keyboard and screen-reader navigation: an exit (`id` its dir) or a visible hotspot,
// with the centre of its outline's box (an exit's: of its region).
struct FocusStop {
  HitKind kind = HitKind::Hotspot;
  std::string id;
  Point centre{};
  bool operator==(const FocusStop&) const = default;
};
Json toJson(const FocusStop& stop);
// The scene's exits (the first of each direction) and its visible hotspots in reading order: by centre, in rows a
// twentieth of the photo high from the top, each row left to right; ties keep exits first, then
// list order. Empty for an unknown
// scene. What a player may reach is exactly what hitTest can hit, so nothing hidden is listed.
std::vector<FocusStop> focusOrder(const CaseDefinition& game, const GameState& state, const std::string& sceneId);

// ─── 4. Solver ───────────────────────────────────────────────────────────────────────────────────

// x with A x = b, by Gauss-Jordan elimination with partial pivoting. A zero pivot yields non-finite
// numbers; callers pass real quadrilaterals. Throws CaseFault when the sizes do not match.
std::vector<double> solveLinearSystem(std::vector<std::vector<double>> a, std::vector<double> b);

}  // namespace velmora
