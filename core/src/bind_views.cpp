// Geometry the scene view needs beyond the session: the fixed exit regions, which the view scales
// to the photo box to place the exit arrows and to widen their hit areas.

#include <emscripten/bind.h>

#include <string>

#include "velmora/engine/geometry.hpp"

namespace velmora {

namespace {

// JSON of the region box {x0, y0, x1, y1} of an exit direction, or "null" for an unknown one.
std::string exitRegionOf(const std::string& dir) {
  const auto region = exitRegion(dir);
  return region ? toJson(*region).dump() : std::string("null");
}

}  // namespace

EMSCRIPTEN_BINDINGS(velmora_views) {
  // game.post.js wraps it as exitRegion.
  emscripten::function("exitRegionCore", &exitRegionOf);
}

}  // namespace velmora
