// What the views need beyond the session: where the scene view draws each exit's chevron (whose
// bounds are also the arrow's hit box), and the order in which a questioning shows a question's
// options.

#include <emscripten/bind.h>

#include <string>

#include "velmora/engine/geometry.hpp"
#include "velmora/engine/puzzles.hpp"

namespace velmora {

namespace {

// JSON of the `ExitArrow` {anchor, chevron} of an exit direction on a width × height photo box, or
// "null" for an unknown direction.
std::string exitArrowOf(const std::string& dir, double width, double height) {
  const std::optional<ExitDir> known = named<ExitDir>(dir);
  return known ? toJson(exitArrow(*known, width, height)).dump() : std::string("null");
}

// JSON of the listed option indices in the order shown.
std::string optionOrderOf(const std::string& puzzleId, int question, int count) {
  return Json(optionOrder(puzzleId, question, count)).dump();
}

}  // namespace

EMSCRIPTEN_BINDINGS(velmora_views) {
  // game.post.js wraps them as exitArrow and optionOrder.
  emscripten::function("exitArrowCore", &exitArrowOf);
  emscripten::function("optionOrderCore", &optionOrderOf);
}

}  // namespace velmora
