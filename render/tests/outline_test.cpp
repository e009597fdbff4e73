// The outline jitter: same seed, same outline, corners kept exact.
#include "velmora/render/outline.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <vector>

#include "velmora/engine/random.hpp"

namespace velmora {
namespace {

TEST(Wobble, CutsEdgesAndKeepsCornersExact) {
  // Edges of 12 with a step of 6: two pieces each, so corner, middle, corner, middle, ...
  const Polygon square{{0, 0}, {12, 0}, {12, 12}, {0, 12}};
  const Polygon result = wobble(square, 5);
  ASSERT_EQ(result.size(), 8u);
  SeededRandom draw = seededRandom(5);
  const std::array<Point, 8> plain{Point{0, 0}, Point{6, 0}, Point{12, 0}, Point{12, 6},
                                   Point{12, 12}, Point{6, 12}, Point{0, 12}, Point{0, 6}};
  for (std::size_t k = 0; k < plain.size(); ++k) {
    SCOPED_TRACE(k);
    // Every point, corner or not, takes two numbers from the sequence.
    const double dx = uniform(draw, -2.5, 2.5);
    const double dy = uniform(draw, -2.5, 2.5);
    if (k % 2 == 0) {
      EXPECT_EQ(result[k], plain[k]);
    } else {
      EXPECT_DOUBLE_EQ(result[k][0], plain[k][0] + dx);
      EXPECT_DOUBLE_EQ(result[k][1], plain[k][1] + dy);
    }
  }
}

TEST(Wobble, PieceCountFollowsEdgeLength) {
  struct Case {
    const char* name;
    Polygon polygon;
    double step;
    std::size_t points;
  };
  const std::vector<Case> cases{
      {"edges shorter than a step stay whole", {{0, 0}, {2, 0}, {2, 2}}, 6, 3},
      {"a 3-4-5 triangle with step 2", {{0, 0}, {3, 0}, {3, 4}}, 2, 1 + 2 + 2},
      {"an edge of 17.9 with step 6", {{0, 0}, {17.9, 0}}, 6, 2 + 2},
      {"a step of 0 cuts nothing", {{0, 0}, {10, 0}, {10, 10}}, 0, 3},
      {"empty polygon", {}, 6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(wobble(c.polygon, 3, c.step).size(), c.points);
  }
}

TEST(Wobble, SameSeedSameOutlineAndJitterDoesNotChangeTheDraws) {
  const Polygon strip{{0, 0}, {30, 0}, {30, 5}, {0, 5}};
  EXPECT_EQ(wobble(strip, 11), wobble(strip, 11));
  EXPECT_NE(wobble(strip, 11), wobble(strip, 12));
  // With no jitter every point sits exactly on the outline, the corners included.
  const Polygon still = wobble(strip, 11, 6, 0);
  ASSERT_EQ(still.size(), 5u + 1u + 5u + 1u);
  EXPECT_EQ(still[0], (Point{0, 0}));
  EXPECT_EQ(still[1], (Point{6, 0}));
  EXPECT_EQ(still[5], (Point{30, 0}));
  EXPECT_EQ(still[6], (Point{30, 5}));
  EXPECT_EQ(still[7], (Point{24, 5}));
}

}  // namespace
}  // namespace velmora
