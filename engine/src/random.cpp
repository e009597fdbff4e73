// The seeded generator and outline jitter behind every random look.
//
// Sections
//   1. Generator   SeededRandom (Mulberry32)
//   2. Draws       uniform, gaussian
//   3. Outlines    wobble
#include "velmora/engine/random.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace velmora {

// ─── 1. Generator ────────────────────────────────────────────────────────────────────────────────

double SeededRandom::operator()() {
  // Every step wraps at 2^32, exactly as the browser's Math.imul version of the same generator, so
  // a document painted natively and on the web gets the same grain.
  state_ += 1831565813u;
  std::uint32_t z = state_;
  z = static_cast<std::uint32_t>((z ^ (z >> 15)) * (z | 1u));
  z ^= static_cast<std::uint32_t>(z + static_cast<std::uint32_t>((z ^ (z >> 7)) * (z | 61u)));
  return static_cast<double>(z ^ (z >> 14)) / 4294967296.0;
}

// ─── 2. Draws ────────────────────────────────────────────────────────────────────────────────────

double uniform(SeededRandom& draw, double a, double b) { return a + (b - a) * draw(); }

double gaussian(SeededRandom& draw) {
  double u1 = draw();
  // ln 0 would be infinite; the smallest step of a double near 1 keeps the result finite.
  if (u1 == 0) u1 = std::ldexp(1.0, -52);
  const double u2 = draw();
  return std::sqrt(-2 * std::log(u1)) * std::cos(2 * std::numbers::pi * u2);
}

// ─── 3. Outlines ─────────────────────────────────────────────────────────────────────────────────

namespace {

// How many pieces an edge is cut into. A step that is not positive (or an edge of no finite length)
// cuts nothing, rather than asking for endlessly many points.
long long pieceCount(double length, double step) {
  if (!(step > 0)) return 1;
  const double pieces = std::floor(length / step);
  if (!std::isfinite(pieces) || pieces < 1) return 1;
  return static_cast<long long>(pieces);
}

}  // namespace

Polygon wobble(const Polygon& polygon, std::uint32_t seed, double step, double jitter) {
  SeededRandom draw(seed);
  Polygon result;
  const std::size_t count = polygon.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Point& a = polygon[i];
    const Point& b = polygon[(i + 1) % count];
    const double dx = b[0] - a[0];
    const double dy = b[1] - a[1];
    const long long n = pieceCount(std::sqrt(dx * dx + dy * dy), step);
    for (long long k = 0; k < n; ++k) {
      const double t = static_cast<double>(k) / static_cast<double>(n);
      // The corner's two draws still happen, so the sequence depends on the polygon alone.
      const double j = k > 0 ? jitter : 0;
      const double ox = uniform(draw, -j, j);
      const double oy = uniform(draw, -j, j);
      result.push_back({a[0] + dx * t + ox, a[1] + dy * t + oy});
    }
  }
  return result;
}

}  // namespace velmora
