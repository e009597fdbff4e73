// The outline jitter over the seeded generator.
#include "velmora/render/outline.hpp"

#include <cmath>
#include <cstddef>

#include "velmora/engine/random.hpp"

namespace velmora {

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