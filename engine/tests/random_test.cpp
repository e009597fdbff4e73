// The seeded generator: same seed, same look, on every platform.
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

TEST(SeededRandom, DiscardSkipsAsManyDrawsAsItIsGiven) {
  // 2^32 + 5 draws: the state runs once round its whole cycle and on by five.
  for (const std::uint64_t n : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{1000}, (std::uint64_t{1} << 32) + 5}) {
    SCOPED_TRACE(n);
    SeededRandom skipped = seededRandom(0);
    SeededRandom stepped = seededRandom(0);
    skipped.discard(n);
    for (std::uint64_t i = 0; i < n % (std::uint64_t{1} << 32); ++i) stepped();
    EXPECT_EQ(skipped(), stepped());
  }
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

}  // namespace
}  // namespace velmora
