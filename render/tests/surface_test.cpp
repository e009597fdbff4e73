// Surfaces: the matrix3d that lays an element onto a quadrilateral of the photo.
#include "velmora/render/surface.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <vector>

namespace velmora {
namespace {

// Where the column-major matrix3d puts the element point (x, y).
Point project(const std::array<double, 16>& m, double x, double y) {
  const double w = m[3] * x + m[7] * y + m[15];
  return {(m[0] * x + m[4] * y + m[12]) / w, (m[1] * x + m[5] * y + m[13]) / w};
}

TEST(HomographyMatrix, IsTheIdentityForTheElementsOwnCorners) {
  const std::array<double, 16> m = homographyMatrix(640, 480, {{0, 0}, {640, 0}, {640, 480}, {0, 480}});
  const std::array<double, 16> identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  for (std::size_t i = 0; i < m.size(); ++i) EXPECT_NEAR(m[i], identity[i], 1e-12) << "entry " << i;
}

TEST(HomographyMatrix, PlacesTheCornersOnTheQuadrilateral) {
  struct Case {
    const char* name;
    std::vector<Point> points;
    std::vector<Point> corners;  // where (0,0), (w,0), (w,h), (0,h) must land
  };
  const std::vector<Case> cases{
      {"moved", {{10, 20}, {110, 20}, {110, 70}, {10, 70}}, {{10, 20}, {110, 20}, {110, 70}, {10, 70}}},
      {"perspective", {{12, 8}, {180, 30}, {170, 140}, {20, 120}}, {{12, 8}, {180, 30}, {170, 140}, {20, 120}}},
      {"bottom-left missing", {{0, -10}, {100, -10}, {100, 50}}, {{0, -10}, {100, -10}, {100, 50}, {0, 0}}},
  };
  const double w = 100, h = 50;
  const std::array<Point, 4> element{Point{0, 0}, Point{w, 0}, Point{w, h}, Point{0, h}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::array<double, 16> m = homographyMatrix(w, h, c.points);
    // The z row and column are fixed so that the element stays flat.
    EXPECT_EQ(m[2], 0);
    EXPECT_EQ(m[6], 0);
    EXPECT_EQ(m[8], 0);
    EXPECT_EQ(m[9], 0);
    EXPECT_EQ(m[10], 1);
    EXPECT_EQ(m[11], 0);
    EXPECT_EQ(m[14], 0);
    EXPECT_EQ(m[15], 1);
    for (std::size_t k = 0; k < element.size(); ++k) {
      const Point p = project(m, element[k][0], element[k][1]);
      EXPECT_NEAR(p[0], c.corners[k][0], 1e-9) << "corner " << k;
      EXPECT_NEAR(p[1], c.corners[k][1], 1e-9) << "corner " << k;
    }
  }
}

}  // namespace
}  // namespace velmora
