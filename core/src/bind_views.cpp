// What the views need beyond the session: the fixed exit regions, which the scene view scales to
// the photo box to place the exit arrows and to widen their hit areas, and the order in which a
// questioning shows a question's options.

#include <emscripten/bind.h>

#include <string>

#include "velmora/engine/geometry.hpp"
#include "velmora/engine/puzzles.hpp"

namespace velmora {

namespace {

// JSON of the region box {x0, y0, x1, y1} of an exit direction, or "null" for an unknown one.
std::string exitRegionOf(const std::string& dir) {
  const std::optional<ExitDir> known = named<ExitDir>(dir);
  return known ? toJson(exitRegion(*known)).dump() : std::string("null");
}

// JSON of the listed option indices in the order shown.
std::string optionOrderOf(const std::string& puzzleId, int question, int count) {
  return Json(optionOrder(puzzleId, question, count)).dump();
}

}  // namespace

EMSCRIPTEN_BINDINGS(velmora_views) {
  // game.post.js wraps it as exitRegion.
  emscripten::function("exitRegionCore", &exitRegionOf);
  emscripten::function("optionOrderCore", &optionOrderOf);
}

}  // namespace velmora
