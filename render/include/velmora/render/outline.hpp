// The outline jitter: hand-drawn edges for torn pieces and decals, from the seeded generator, so
// that the same outline comes out the same on every run.
#pragma once

#include <cstdint>

#include "velmora/engine/case.hpp"

namespace velmora {

// The polygon with every edge cut into max(1, floor(length / step)) pieces, each inner point moved
// by up to ±jitter on both axes; the corners stay exact and every point costs two draws.
Polygon wobble(const Polygon& polygon, std::uint32_t seed, double step = 6, double jitter = 2.5);

}  // namespace velmora
