// The seeded generator behind every random look (paper grain, torn edges, stamps, decals), so that
// the same document looks the same on every run. The outline jitter over it is the render
// library's (velmora/render/outline.hpp).
#pragma once

#include <cstdint>

#include "velmora/engine/case.hpp"

namespace velmora {

// Mulberry32. A seed of 0 starts as 2654435769. Each call returns the next number in [0, 1).
class SeededRandom {
 public:
  explicit SeededRandom(std::uint32_t seed) : state_(seed == 0 ? 2654435769u : seed) {}
  double operator()();
  // Skips n numbers at once, as n calls would (each call only steps the state by a constant).
  void discard(std::uint64_t n);

 private:
  std::uint32_t state_;
};

inline SeededRandom seededRandom(std::uint32_t seed) { return SeededRandom(seed); }

// a + (b − a) × draw(); always one draw, also when a = b.
double uniform(SeededRandom& draw, double a, double b);
// A standard normal number by Box-Muller: u1 (2^−52 when it is 0), then u2.
double gaussian(SeededRandom& draw);

}  // namespace velmora
