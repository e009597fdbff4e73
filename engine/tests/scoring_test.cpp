// The in-game clock, the score out of 100 and the rank it earns.
#include "velmora/engine/scoring.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

// Start and cap are minutes since midnight: 991 is 16 * 60 + 31, or 16:31.
CaseDefinition withClock(long long start, long long ticksPerMinute, long long cap) {
  CaseDefinition game;
  game.id = "scoring";
  game.rules.clock = ClockRule{"1952-11-04", start, ticksPerMinute, cap};
  return game;
}

// ─── Clock ───────────────────────────────────────────────────────────────────────────────────────

TEST(Clock, RunsAtTheCaseRateAndStopsAtTheCap) {
  const CaseDefinition game = withClock(991, 3, 1119);
  struct Case {
    long long ticks;
    long long minutes;
    std::string text;
  };
  // Only whole minutes count: 2 ticks at 3 per minute add nothing, and 383 add 127, giving 1118.
  // Tick 384 adds 128 and lands exactly on the cap of 1119, where the clock then stays.
  const std::vector<Case> cases{
      {0, 991, "16:31"},   {2, 991, "16:31"},    {3, 992, "16:32"},   {383, 1118, "18:38"},
      {384, 1119, "18:39"}, {385, 1119, "18:39"}, {9000, 1119, "18:39"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ticks);
    EXPECT_EQ(clockMinutes(game, c.ticks), c.minutes);
    EXPECT_EQ(clockText(game, c.ticks), c.text);
  }
}

TEST(Clock, WritesTwoDigitsEach) {
  struct Case {
    long long start;
    std::string text;
  };
  // At tick 0 the clock shows its start. The rows cover midnight, single digits in either part and
  // the last minute of the day.
  const std::vector<Case> cases{{0, "00:00"}, {5, "00:05"}, {540, "09:00"}, {1439, "23:59"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(clockText(withClock(c.start, 1, 1439), 0), c.text);
  }
}

// A missing clock differs from midnight: there are no minutes at all and the text is empty, not
// "00:00".
TEST(Clock, NoClockRulesNoTime) {
  const CaseDefinition game;
  EXPECT_EQ(clockMinutes(game, 10), std::nullopt);
  EXPECT_EQ(clockText(game, 10), "");
}

// A rate of 0 cannot be divided by, and a negative one would run the clock backwards. Both act as
// 1, so 7 ticks after 600 give 607, or 10:07.
TEST(Clock, ANonPositiveRateRunsAMinuteATick) {
  for (long long rate : {0LL, -3LL}) {
    SCOPED_TRACE(rate);
    EXPECT_EQ(clockText(withClock(600, rate, 700), 7), "10:07");
  }
}

// ─── Score ───────────────────────────────────────────────────────────────────────────────────────

const std::vector<std::string> kClues{"clue_1", "clue_2", "clue_3", "clue_4",
                                      "clue_5", "clue_6", "clue_7", "clue_8"};

// Base 50, bonus 10, weight 40 over the eight clues, 4 points per mistake up to 50.
ScoreRule workedRule() {
  ScoreRule rule;
  rule.base = 50;
  rule.bonus = 10;
  rule.optionalFlags = kClues;
  rule.optionalWeight = 40;
  rule.penaltyCounter = "mistakes";
  rule.penaltyEach = 4;
  rule.penaltyMax = 50;
  return rule;
}

// One of two clues at weight 5 earns 2.5, which lies exactly between two scores.
ScoreRule halfRule() {
  ScoreRule rule;
  rule.optionalFlags = {"clue_1", "clue_2"};
  rule.optionalWeight = 5;
  return rule;
}

// One of four clues at weight 1 earns 0.25, which rounds to 0.
ScoreRule quarterRule() {
  ScoreRule rule;
  rule.optionalFlags = {"clue_1", "clue_2", "clue_3", "clue_4"};
  rule.optionalWeight = 1;
  return rule;
}

// Three mistakes make 10 - 30 = -20. The penalty limit of 100 is high enough not to interfere, so
// only the lower bound of the score can bring this to 0.
ScoreRule harshRule() {
  ScoreRule rule;
  rule.base = 10;
  rule.penaltyCounter = "mistakes";
  rule.penaltyEach = 10;
  rule.penaltyMax = 100;
  return rule;
}

// With all clues the sum is 90 + 10 + 40 = 140, which has to be cut to 100.
ScoreRule generousRule() {
  ScoreRule rule = workedRule();
  rule.base = 90;
  return rule;
}

// With an empty list there is no share of clues to work out, so the weight of 40 adds nothing: one
// mistake leaves 50 + 10 - 4 = 56.
ScoreRule noOptionalRule() {
  ScoreRule rule = workedRule();
  rule.optionalFlags.clear();
  return rule;
}

GameState progress(std::vector<std::string> flags, std::vector<std::pair<std::string, long long>> counters) {
  GameState state = newGameState();
  state.flags = std::move(flags);
  state.counters = std::move(counters);
  return state;
}

// `count` must not exceed the eight clues, or the range would run past the end of the list.
std::vector<std::string> firstClues(std::size_t count) {
  return {kClues.begin(), kClues.begin() + static_cast<std::ptrdiff_t>(count)};
}

TEST(Score, AddsFoundCluesAndBonusAndTakesOffMistakes) {
  struct Case {
    const char* name;
    ScoreRule rule;
    GameState state;
    int found;
    int score;
  };
  // The first row works out as 50 + 10 + 40 * 5 / 8 - 3 * 4 = 73. Twenty mistakes would cost 80
  // but stop at 50, leaving 10. A counter that is absent costs nothing, and flags outside the clue
  // list are not counted as found.
  const std::vector<Case> cases{
      {"5 clues, 3 mistakes", workedRule(), progress(firstClues(5), {{"mistakes", 3}}), 5, 73},
      {"every clue, mistakes never counted", workedRule(), progress(firstClues(8), {}), 8, 100},
      {"no clue, 20 mistakes hit the cap", workedRule(), progress({}, {{"mistakes", 20}}), 0, 10},
      {"flags that are no clue", workedRule(), progress({"door_open", "clue_2"}, {}), 1, 65},
      {"another counter is no mistake", workedRule(), progress({}, {{"hints", 9}}), 0, 60},
      {"half a point rounds up", halfRule(), progress({"clue_1"}, {}), 1, 3},
      {"a quarter rounds down", quarterRule(), progress({"clue_4"}, {}), 1, 0},
      {"negative raw score", harshRule(), progress({}, {{"mistakes", 3}}), 0, 0},
      {"raw score above 100", generousRule(), progress(firstClues(8), {}), 8, 100},
      {"no optional clues listed", noOptionalRule(), progress(firstClues(8), {{"mistakes", 1}}), 0, 56},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CaseDefinition game;
    game.rules.score = c.rule;
    EXPECT_EQ(foundOptional(game, c.state), c.found);
    EXPECT_EQ(score(game, c.state), c.score);
  }
}

TEST(Score, NoScoreRulesScoreNothing) {
  const CaseDefinition game;
  const GameState state = progress(firstClues(8), {});
  EXPECT_EQ(foundOptional(game, state), 0);
  EXPECT_EQ(score(game, state), 0);
}

// ─── Rank ────────────────────────────────────────────────────────────────────────────────────────

class RankTest : public ::testing::Test {
 protected:
  // Only the score rule is shared. Each test sets its own ranks, or leaves the list empty.
  void SetUp() override { game.rules.score = workedRule(); }
  CaseDefinition game;
};

TEST_F(RankTest, TakesTheFirstReachedElseTheLast) {
  // The list is searched from the top and the first minimum that the score reaches wins, so the
  // order must be descending. A score of 73 meets 73 exactly, and 10 meets none and takes the last
  // entry despite its minimum of 40.
  game.ranks = {{90, "rank.inspector", ""}, {73, "rank.sergeant", ""}, {40, "rank.constable", ""}};
  struct Case {
    const char* name;
    GameState state;
    std::string title;
  };
  const std::vector<Case> cases{
      {"100", progress(firstClues(8), {}), "rank.inspector"},
      {"exactly the min, 73", progress(firstClues(5), {{"mistakes", 3}}), "rank.sergeant"},
      {"10, below every min", progress({}, {{"mistakes", 20}}), "rank.constable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Rank* earned = rank(game, c.state);
    ASSERT_NE(earned, nullptr);
    EXPECT_EQ(earned->title, c.title);
  }
}

TEST_F(RankTest, LastRankIsTheFallbackEvenAboveTheScore) {
  game.ranks = {{95, "rank.inspector", ""}, {80, "rank.sergeant", ""}};
  // The score is 60 - 50 = 10, far below both minimums, and the last entry is still given.
  const Rank* earned = rank(game, progress({}, {{"mistakes", 20}}));
  ASSERT_NE(earned, nullptr);
  EXPECT_EQ(earned->title, "rank.sergeant");
}

// Even a score of 100 has nothing to fall back on here, so callers must expect a null pointer.
TEST_F(RankTest, NoRanksNoRank) { EXPECT_EQ(rank(game, progress(firstClues(8), {})), nullptr); }

}  // namespace
}  // namespace velmora
