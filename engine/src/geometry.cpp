// Plane geometry of scenes: exit regions, polygon tests, hit testing, anchor points, the solver.
//
// Sections
//   1. Values      exitRegion and the JSON forms
//   2. Polygons    pointInPolygon, boundingBox, distanceToPolygon
//   3. Scenes      hitTest, StagePoint, hitStage, anchorPoint, focusOrder
//   4. Solver      solveLinearSystem
#include "velmora/engine/geometry.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

namespace velmora {

// ─── 1. Values ───────────────────────────────────────────────────────────────────────────────────

Box exitRegion(ExitDir dir) {
  // Boxes are fractions of the picture, with y growing downwards, so Back lies along the bottom
  // edge. On a picture 1000 wide, Left covers x from 0 to 75. Callers scale the box to pixels
  // themselves.
  switch (dir) {
    case ExitDir::Left: return Box{0, 0.18, 0.075, 0.82};
    case ExitDir::Right: return Box{0.925, 0.18, 1, 0.82};
    case ExitDir::Back: return Box{0.3, 0.925, 0.7, 1};
  }
  return Box{};
}

Json toJson(const Box& box) {
  Json json = Json::object();
  json["x0"] = box.x0;
  json["y0"] = box.y0;
  json["x1"] = box.x1;
  json["y1"] = box.y1;
  return json;
}

Json toJson(const Hit& hit) {
  Json json = Json::object();
  json["kind"] = nameOf(hit.kind);
  json["id"] = hit.id;
  return json;
}

// ─── 2. Polygons ─────────────────────────────────────────────────────────────────────────────────

namespace {

// Edges count as inside on all four sides, so a point exactly on the border of an exit region hits
// it.
bool boxContains(const Box& box, Point p) {
  return p[0] >= box.x0 && p[0] <= box.x1 && p[1] >= box.y0 && p[1] <= box.y1;
}

// Projects p onto the line through a and b and clamps the position t to the segment, so beyond an
// end the distance is to that end point. For a=(0,0), b=(10,0), p=(13,4), t is 1.3, clamped to 1,
// and the distance is 5.
double distanceToSegment(Point a, Point b, Point p) {
  const double dx = b[0] - a[0];
  const double dy = b[1] - a[1];
  const double length2 = dx * dx + dy * dy;
  double t = 0;
  // A segment whose ends coincide has no direction to project on; t then stays 0 and the distance
  // to a is measured.
  if (length2 != 0) t = std::clamp(((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / length2, 0.0, 1.0);
  const double ex = p[0] - (a[0] + t * dx);
  const double ey = p[1] - (a[1] + t * dy);
  return std::sqrt(ex * ex + ey * ey);
}

}  // namespace

// Casts a ray to the right of the point and flips the answer at each edge it crosses, so an odd
// number of crossings means inside. In a square from 0 to 4, the point (1,2) crosses only the
// right side and is inside; (5,2) crosses nothing.
bool pointInPolygon(const Polygon& polygon, Point point) {
  const double x = point[0];
  const double y = point[1];
  bool inside = false;
  const std::size_t count = polygon.size();
  // j trails i by one, starting at the last vertex, so the closing edge is included and the
  // polygon need not repeat its first point. With no vertices, count - 1 wraps around, but the
  // loop body never runs.
  for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
    const double xi = polygon[i][0], yi = polygon[i][1];
    const double xj = polygon[j][0], yj = polygon[j][1];
    // A horizontal edge fails the first test, so its zero denominator is never evaluated.
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

Box boundingBox(const Polygon& polygon) {
  if (polygon.empty()) return Box{};
  // Seeded with the first vertex rather than zeros, which would stretch the box to the origin for
  // a shape lying away from it.
  Box box{polygon[0][0], polygon[0][1], polygon[0][0], polygon[0][1]};
  for (const Point& p : polygon) {
    box.x0 = std::min(box.x0, p[0]);
    box.y0 = std::min(box.y0, p[1]);
    box.x1 = std::max(box.x1, p[0]);
    box.y1 = std::max(box.y1, p[1]);
  }
  return box;
}

// Returns 0 anywhere inside, otherwise the distance to the nearest edge. The result is in the
// units of the input, so for pixels the caller scales the polygon and the point first.
double distanceToPolygon(const Polygon& polygon, Point point) {
  if (pointInPolygon(polygon, point)) return 0;
  // An empty polygon has no edge to be near: infinitely far, so it never wins a proximity test.
  double best = std::numeric_limits<double>::infinity();
  const std::size_t count = polygon.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The modulo joins the last vertex back to the first, so the closing edge is measured as well.
    best = std::min(best, distanceToSegment(polygon[i], polygon[(i + 1) % count], point));
  }
  return best;
}

// ─── 3. Scenes ───────────────────────────────────────────────────────────────────────────────────

std::optional<Hit> hitTest(const CaseDefinition& game, const GameState& state, Point point) {
  const Scene* scene = findScene(game, state.scene);
  if (scene == nullptr) return std::nullopt;
  // Exit arrows sit above the photograph and carry no condition, so they always win.
  for (const Exit& exit : scene->exits) {
    if (boxContains(exitRegion(exit.dir), point)) return Hit{HitKind::Exit, std::string(nameOf(exit.dir))};
  }
  // Hotspots that overlap are settled by order: the first visible one containing the point wins.
  for (const Hotspot* hotspot : visibleHotspots(game, state)) {
    if (pointInPolygon(hotspot->shape, point)) return Hit{HitKind::Hotspot, hotspot->id};
  }
  return std::nullopt;
}

// Gives the arrow in pixels of a box of the given size. The arrow does not scale with the box;
// only its place along the edge follows the centre of the exit region.
ExitArrow exitArrow(ExitDir dir, double width, double height) {
  const Box region = exitRegion(dir);
  const double cx = (region.x0 + region.x1) / 2 * width;
  const double cy = (region.y0 + region.y1) / 2 * height;
  // 14 × 28 px pointing sideways, 28 × 12.6 px pointing down.
  const auto at = [](Point anchor, std::array<Point, 3> offsets) {
    ExitArrow arrow{anchor, {}};
    for (std::size_t i = 0; i < offsets.size(); ++i) {
      arrow.chevron[i] = {anchor[0] + offsets[i][0], anchor[1] + offsets[i][1]};
    }
    return arrow;
  };
  switch (dir) {
    case ExitDir::Left: return at({25, cy}, {{{7, -14}, {-7, 0}, {7, 14}}});
    case ExitDir::Right: return at({width - 28.5, cy}, {{{-7, -14}, {7, 0}, {-7, 14}}});
    case ExitDir::Back: return at({cx, height - 28.5}, {{{-14, -5.6}, {0, 7}, {14, -5.6}}});
  }
  return ExitArrow{};
}

Json toJson(const ExitArrow& arrow) {
  Json chevron = Json::array();
  for (const Point& point : arrow.chevron) chevron.push_back({point[0], point[1]});
  // Pairs led by a string make the outer braces an object, while the pairs of numbers become
  // two-element arrays.
  return {{"anchor", {arrow.anchor[0], arrow.anchor[1]}}, {"chevron", std::move(chevron)}};
}

// The bounds of the chevron, widened on each side to make a larger target. For Left in a box 600
// high, the chevron spans x 18 to 32 and y 286 to 314, so the result runs from 7.5 to 42.5 and
// from 275.5 to 324.5.
Box exitArrowBox(ExitDir dir, double width, double height) {
  constexpr double kSlop = 10.5;
  const std::array<Point, 3> chevron = exitArrow(dir, width, height).chevron;
  const Box box = boundingBox(Polygon(chevron.begin(), chevron.end()));
  return {box.x0 - kSlop, box.y0 - kSlop, box.x1 + kSlop, box.y1 + kSlop};
}

// Returns one index over exits followed by hotspots, or -1 for no hit: with 2 exits, index 3 is
// hotspot 1. Exits are tested in box pixels and hotspots in stage pixels, so at must carry both
// positions. The order of tests is exits, then hotspots under the point, then the nearest hotspot
// within reach.
int hitStageIndex(const CaseDefinition& game, const GameState& state, const StagePoint& at, double reach) {
  const Scene* scene = findScene(game, state.scene);
  if (scene == nullptr) return -1;
  const double bw = at.boxSize[0], bh = at.boxSize[1];
  const int exits = static_cast<int>(scene->exits.size());
  for (int i = 0; i < exits; ++i) {
    const ExitDir dir = scene->exits[i].dir;
    const Box region = exitRegion(dir);
    const Box scaled{region.x0 * bw, region.y0 * bh, region.x1 * bw, region.y1 * bh};
    // Either area is enough. In a box 400 wide the Left region ends at x=30 while the arrow's box
    // goes on to 42.5, so the arrow stays fully clickable in small boxes.
    if (boxContains(exitArrowBox(dir, bw, bh), at.box) || boxContains(scaled, at.box)) return i;
  }
  const double sw = at.stageSize[0], sh = at.stageSize[1];
  // Written as a negated test so that a NaN size is refused along with zero and negative ones,
  // before the divisions below.
  if (!(sw > 0 && sh > 0)) return -1;
  // Visibility is asked only of the hotspots under the point: the answer is the same, and a pointer
  // move allocates nothing.
  const std::vector<Hotspot>& hotspots = scene->hotspots;
  const int count = static_cast<int>(hotspots.size());
  const Point point{at.stage[0] / sw, at.stage[1] / sh};
  for (int i = 0; i < count; ++i) {
    if (pointInPolygon(hotspots[i].shape, point) && conditionHolds(state, hotspots[i].when)) return exits + i;
  }
  // A reach of zero, below zero or NaN turns the proximity search off, leaving exact hits only.
  if (!(reach > 0)) return -1;
  // Distances in stage pixels, so that the reach stays a finger's width at every zoom.
  int best = -1;
  double bestDistance = reach;
  Polygon pixels;
  for (int i = 0; i < count; ++i) {
    if (!conditionHolds(state, hotspots[i].when)) continue;
    pixels.clear();
    for (const Point& p : hotspots[i].shape) pixels.push_back({p[0] * sw, p[1] * sh});
    const double d = distanceToPolygon(pixels, at.stage);
    // The first candidate may lie at exactly the reach; after that only a strictly nearer one
    // replaces it, so on equal distances the earlier hotspot wins.
    if (d < bestDistance || (best < 0 && d <= bestDistance)) {
      best = i;
      bestDistance = d;
    }
  }
  return best < 0 ? -1 : exits + best;
}

std::optional<Hit> hitStage(const CaseDefinition& game, const GameState& state, const StagePoint& at, double reach) {
  const int index = hitStageIndex(game, state, at, reach);
  if (index < 0) return std::nullopt;
  // Dereferencing is allowed here because an index of 0 or more is returned only after the same
  // lookup found the scene.
  const Scene& scene = *findScene(game, state.scene);
  const std::size_t i = static_cast<std::size_t>(index);
  if (i < scene.exits.size()) return Hit{HitKind::Exit, std::string(nameOf(scene.exits[i].dir))};
  return Hit{HitKind::Hotspot, scene.hotspots[i - scene.exits.size()].id};
}

// Looks for a point that really hits the hotspot, as near as possible to the centre of its
// bounding box. The centre itself may fall outside a concave shape or under an exit. Returns
// nullopt when the hotspot is not visible or no sample hits it.
std::optional<Point> anchorPoint(const CaseDefinition& game, const GameState& state, const std::string& hotspotId,
                                 int samples) {
  const Hotspot* hotspot = findVisibleHotspot(game, state, hotspotId);
  if (hotspot == nullptr) return std::nullopt;
  const Box box = boundingBox(hotspot->shape);
  const double cx = (box.x0 + box.x1) / 2;
  const double cy = (box.y0 + box.y1) / 2;
  const double perSide = static_cast<double>(samples) + 1;
  const Hit wanted{HitKind::Hotspot, hotspot->id};

  // Keeping only a strictly nearer sample is a stable sort's first element: on equal distances the
  // sample generated first (i outer, j inner) stays.
  std::optional<Point> best;
  double bestDistance = 0;
  for (int i = 0; i <= samples; ++i) {
    for (int j = 0; j <= samples; ++j) {
      // Samples sit at cell centres, samples + 1 per side, and so never on the border of a box
      // with any extent. With samples = 4 the fractions are 0.1, 0.3, 0.5, 0.7 and 0.9, which
      // includes the exact centre.
      const Point p{box.x0 + (box.x1 - box.x0) * (i + 0.5) / perSide,
                    box.y0 + (box.y1 - box.y0) * (j + 0.5) / perSide};
      const double dx = p[0] - cx;
      const double dy = p[1] - cy;
      const double distance = std::sqrt(dx * dx + dy * dy);
      // The cheap distance test runs first, so hitTest is asked only about samples that could
      // replace the best one.
      if (best && !(distance < bestDistance)) continue;
      // Comparing with the full hit test also rejects samples where an exit or an earlier
      // overlapping hotspot would take the click.
      if (hitTest(game, state, p) != wanted) continue;
      best = p;
      bestDistance = distance;
    }
  }
  return best;
}

Json toJson(const FocusStop& stop) {
  Json json = Json::object();
  json["kind"] = nameOf(stop.kind);
  json["id"] = stop.id;
  json["centre"] = Json::array({stop.centre[0], stop.centre[1]});
  return json;
}

constexpr double kFocusRows = 20;

// Lists the exits and visible hotspots of the given scene in reading order, top to bottom and then
// left to right. The scene is passed by id and need not be the one in state; an unknown id gives
// an empty list.
std::vector<FocusStop> focusOrder(const CaseDefinition& game, const GameState& state, const std::string& sceneId) {
  std::vector<FocusStop> stops;
  const Scene* scene = findScene(game, sceneId);
  if (scene == nullptr) return stops;
  const auto centreOf = [](const Box& box) { return Point{(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2}; };
  // Exits go in before hotspots, so the comparison by id below sees directions only and cannot be
  // confused by a hotspot's id.
  for (const Exit& exit : scene->exits) {
    const std::string dir(nameOf(exit.dir));
    // A second exit in the same direction can never be hit, so it is no stop either.
    const bool shadowed = std::any_of(stops.begin(), stops.end(), [&](const FocusStop& s) { return s.id == dir; });
    if (!shadowed) stops.push_back({HitKind::Exit, dir, centreOf(exitRegion(exit.dir))});
  }
  for (const Hotspot* hotspot : visibleHotspots(game, state, sceneId)) {
    stops.push_back({HitKind::Hotspot, hotspot->id, centreOf(boundingBox(hotspot->shape))});
  }
  // Rows a twentieth of the photo high: things side by side read left to right even when their
  // centres differ by a hair (a whole row, not a tolerance, keeps the order transitive).
  const auto rowOf = [](const FocusStop& s) { return std::floor(s.centre[1] * kFocusRows + 1e-9); };
  // Centres at y 0.51 and 0.54 both fall in row 10 and are ordered by x, while 0.56 is in row 11.
  // The small addend in rowOf keeps a centre lying on a row boundary from dropping a row through
  // rounding. Stability keeps exits ahead of hotspots when row and x are equal.
  std::stable_sort(stops.begin(), stops.end(), [&](const FocusStop& a, const FocusStop& b) {
    if (rowOf(a) != rowOf(b)) return rowOf(a) < rowOf(b);
    return a.centre[0] < b.centre[0];
  });
  return stops;
}

// ─── 4. Solver ───────────────────────────────────────────────────────────────────────────────────

std::vector<double> solveLinearSystem(std::vector<std::vector<double>> a, std::vector<double> b) {
  const std::size_t n = b.size();
  if (a.size() != n) {
    throw CaseFault("solveLinearSystem: the matrix has " + std::to_string(a.size()) + " rows but the right side has " +
                    std::to_string(n) + " entries");
  }
  for (std::size_t r = 0; r < n; ++r) {
    if (a[r].size() != n) {
      throw CaseFault("solveLinearSystem: row " + std::to_string(r) + " has " + std::to_string(a[r].size()) +
                      " entries, expected " + std::to_string(n));
    }
    // The right side becomes column n of each row, so the swaps and row operations below carry it
    // along. The length check must come before this append.
    a[r].push_back(b[r]);
  }
  for (std::size_t c = 0; c < n; ++c) {
    std::size_t pivot = c;
    for (std::size_t r = c + 1; r < n; ++r) {
      // Choosing the largest entry in the column keeps rounding errors small and avoids dividing
      // by a zero while a row further down has a usable value.
      if (std::abs(a[r][c]) > std::abs(a[pivot][c])) pivot = r;
    }
    std::swap(a[c], a[pivot]);
    // Copied before the loop, which overwrites a[c][c] itself; dividing by the live element would
    // leave the rest of the row unscaled. The factor below is copied for the same reason.
    const double divisor = a[c][c];
    for (double& value : a[c]) value /= divisor;
    // Clears the column above the pivot as well as below it, so no back substitution is needed and
    // column n ends up holding the solution.
    for (std::size_t r = 0; r < n; ++r) {
      if (r == c) continue;
      const double factor = a[r][c];
      for (std::size_t k = 0; k <= n; ++k) a[r][k] -= factor * a[c][k];
    }
  }
  std::vector<double> x(n);
  for (std::size_t r = 0; r < n; ++r) x[r] = a[r][n];
  return x;
}

}  // namespace velmora
