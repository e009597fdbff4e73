// The seeded generator and outline jitter: same seed, same look, on every platform.
#include "velmora/engine/random.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace velmora {
namespace {

TEST(SeededRandom, MatchesMulberry32BitForBit) {
  // Reference values of the 32-bit generator, worked out separately with masked integer arithmetic.
  struct Case {
    const char* name;
    std::uint32_t seed;
    std::array<double, 5> draws;
  };
  const std::vector<Case> cases{
      {"seed 1", 1, {0.6270739405881613, 0.002735721180215478, 0.5274470399599522, 0.9810509674716741, 0.9683778982143849}},
      {"seed 42", 42, {0.6011037519201636, 0.44829055899754167, 0.8524657934904099, 0.6697340414393693, 0.17481389874592423}},
      // The very first addition wraps past 2^32.
      {"largest seed", 4294967295u, {0.8964226141106337, 0.189478256739676, 0.7156526781618595, 0.9440599093213677, 0.8452364315744489}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SeededRandom draw = seededRandom(c.seed);
    for (double expected : c.draws) EXPECT_EQ(draw(), expected);
  }
}

TEST(SeededRandom, SeedZeroStartsAsTheGoldenRatioSeed) {
  SeededRandom zero = seededRandom(0);
  SeededRandom golden = seededRandom(2654435769u);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(zero(), golden()) << "draw " << i;
}

TEST(SeededRandom, StaysInTheHalfOpenUnitInterval) {
  SeededRandom draw = seededRandom(7);
  for (int i = 0; i < 10000; ++i) {
    const double value = draw();
    ASSERT_GE(value, 0.0);
    ASSERT_LT(value, 1.0);
  }
}

TEST(Uniform, ScalesOneDraw) {
  SeededRandom draw = seededRandom(1);
  EXPECT_DOUBLE_EQ(uniform(draw, 2, 4), 2 + 2 * 0.6270739405881613);
  // An empty range still uses up its number: the next one is the third of the sequence.
  EXPECT_EQ(uniform(draw, 5, 5), 5);
  EXPECT_EQ(draw(), 0.5274470399599522);
}

TEST(Gaussian, UsesTheFirstDrawForTheRadiusAndTheSecondForTheAngle) {
  SeededRandom draw = seededRandom(1);
  EXPECT_NEAR(gaussian(draw), 0.9659740590152261, 1e-12);
  EXPECT_EQ(draw(), 0.5274470399599522);
}

TEST(Gaussian, ReplacesAZeroDrawInsteadOfReturningInfinity) {
  // The only seed whose first draw is exactly 0; its second draw is 0.26642920868471265.
  SeededRandom draw = seededRandom(2463401483u);
  EXPECT_NEAR(gaussian(draw), -0.8748917787918691, 1e-12);
}

TEST(Gaussian, IsStandardNormal) {
  SeededRandom draw = seededRandom(99);
  double sum = 0, squares = 0;
  const int count = 20000;
  for (int i = 0; i < count; ++i) {
    const double value = gaussian(draw);
    sum += value;
    squares += value * value;
  }
  EXPECT_NEAR(sum / count, 0, 0.05);
  EXPECT_NEAR(squares / count, 1, 0.05);
}

// ─── Wobble ──────────────────────────────────────────────────────────────────────────────────────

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
