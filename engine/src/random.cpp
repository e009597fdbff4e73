// The seeded generator behind every random look.
//
// Sections
//   1. Generator   SeededRandom (Mulberry32)
//   2. Draws       uniform, gaussian
#include "velmora/engine/random.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace velmora {

// ─── 1. Generator ────────────────────────────────────────────────────────────────────────────────

constexpr std::uint32_t kStep = 1831565813u;

double SeededRandom::operator()() {
  // Every step wraps at 2^32, exactly as the browser's Math.imul version of the same generator, so
  // a document painted natively and on the web gets the same grain.
  state_ += kStep;
  std::uint32_t z = state_;
  z = static_cast<std::uint32_t>((z ^ (z >> 15)) * (z | 1u));
  z ^= static_cast<std::uint32_t>(z + static_cast<std::uint32_t>((z ^ (z >> 7)) * (z | 61u)));
  return static_cast<double>(z ^ (z >> 14)) / 4294967296.0;
}

void SeededRandom::discard(std::uint64_t n) { state_ += static_cast<std::uint32_t>(n) * kStep; }

// ─── 2. Draws ────────────────────────────────────────────────────────────────────────────────────

double uniform(SeededRandom& draw, double a, double b) { return a + (b - a) * draw(); }

double gaussian(SeededRandom& draw) {
  double u1 = draw();
  // ln 0 would be infinite; the smallest step of a double near 1 keeps the result finite.
  if (u1 == 0) u1 = std::ldexp(1.0, -52);
  const double u2 = draw();
  return std::sqrt(-2 * std::log(u1)) * std::cos(2 * std::numbers::pi * u2);
}

}  // namespace velmora
