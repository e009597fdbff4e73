// The homography of a surface, solved with the engine's linear solver.
#include "velmora/render/surface.hpp"

#include <cstddef>
#include <utility>

#include "velmora/engine/geometry.hpp"

namespace velmora {

std::array<double, 16> homographyMatrix(double w, double h, const std::vector<Point>& points) {
  const std::array<Point, 4> corners{Point{0, 0}, Point{w, 0}, Point{w, h}, Point{0, h}};
  std::vector<std::vector<double>> a;
  std::vector<double> b;
  for (std::size_t k = 0; k < corners.size(); ++k) {
    const double x = corners[k][0];
    const double y = corners[k][1];
    const Point target = k < points.size() ? points[k] : Point{0, 0};
    const double tx = target[0];
    const double ty = target[1];
    a.push_back({x, y, 1, 0, 0, 0, -tx * x, -tx * y});
    b.push_back(tx);
    a.push_back({0, 0, 0, x, y, 1, -ty * x, -ty * y});
    b.push_back(ty);
  }
  const std::vector<double> s = solveLinearSystem(std::move(a), std::move(b));
  // s holds a, b, c, d, e, f, g, h of X = (a x + b y + c) / (g x + h y + 1), Y likewise.
  return {s[0], s[3], 0, s[6], s[1], s[4], 0, s[7], 0, 0, 1, 0, s[2], s[5], 0, 1};
}

}  // namespace velmora
