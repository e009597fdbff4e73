// The reference walkthrough solves the shipped case, both as authored and as the runtime plays it
// after its texts were turned into keys.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "velmora/content/quorril.hpp"
#include "velmora/content/text.hpp"
#include "velmora/engine/engine.hpp"

namespace velmora {
namespace {

// Flags the finished run must carry. The list has seven entries while the test expects
// foundOptional to return 6, so the two are checked separately.
const std::vector<std::string> kKeyFindings = {"drug_proof", "jeans_searched", "quorril_opened", "backpack_open",
                                               "pawn_read",  "earring_found",  "diary_read"};

bool contains(const std::vector<std::string>& list, const std::string& entry) {
  return std::find(list.begin(), list.end(), entry) != list.end();
}

// Holds a function pointer rather than a built case, so registering the suite builds nothing and
// each test builds its own copy.
struct ReplayCase {
  const char* name;
  CaseDefinition (*build)();
};

// Keeps only the game and drops the string table, so the replay runs on a case whose texts are
// bare keys.
CaseDefinition preparedCase() {
  return prepareCase(quorril::authoredCase(), quorril::puzzleTypes(), builtinInterfaceTable()).game;
}

class WalkthroughTest : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(WalkthroughTest, SolvesTheCaseWithSixOptionalFindings) {
  const CaseDefinition game = GetParam().build();
  const PuzzleTypes types = quorril::puzzleTypes();
  const std::vector<WalkthroughStep> steps = quorril::walkthrough();
  ASSERT_EQ(steps.size(), 41u);

  const ReplayResult result = replayWalkthrough(game, types, steps);
  // Each replay error becomes its own failure without stopping the test, so the end state is still
  // compared.
  for (const std::string& error : result.errors) ADD_FAILURE() << error;

  const GameState& end = result.state;
  EXPECT_EQ(end.ended, "epilogue");
  EXPECT_TRUE(end.hasFlag("case_closed"));
  for (const std::string& flag : kKeyFindings) EXPECT_TRUE(end.hasFlag(flag)) << flag;
  EXPECT_EQ(foundOptional(game, end), 6);
  EXPECT_FALSE(end.hasFlag("window_opened"));
  EXPECT_FALSE(end.hasFlag("letter_read"));
  EXPECT_EQ(end.counter("mistakes"), 0);
  // The expected score equals the min of the expected rank, so a change to the scoring usually
  // touches both numbers.
  EXPECT_EQ(score(game, end), 90);
  const Rank* earned = rank(game, end);
  // Must be fatal, because the next line dereferences the pointer.
  ASSERT_NE(earned, nullptr);
  EXPECT_EQ(earned->min, 90);
}

// The call, its six answers and the ending all belong to the last click; nothing before it may
// close the case early.
TEST_P(WalkthroughTest, OnlyTheLastStepClosesTheCase) {
  const CaseDefinition game = GetParam().build();
  const ReplayResult result = replayWalkthrough(game, quorril::puzzleTypes(), quorril::walkthrough());
  // Guards the fixed indexes below: 39 is the state after the 40th step, 40 the state after the
  // last.
  ASSERT_EQ(result.snapshots.size(), 41u);
  EXPECT_FALSE(contains(result.snapshots[39].flags, "case_closed"));
  EXPECT_TRUE(contains(result.snapshots[39].flags, "zofia_number"));
  EXPECT_TRUE(contains(result.snapshots[40].flags, "phone_unlocked"));
  EXPECT_TRUE(contains(result.snapshots[40].flags, "case_closed"));
}

INSTANTIATE_TEST_SUITE_P(Quorril, WalkthroughTest,
                         ::testing::Values(ReplayCase{"authored", quorril::authoredCase},
                                           ReplayCase{"prepared", preparedCase}),
                         [](const ::testing::TestParamInfo<ReplayCase>& param) {
                           // Becomes the suffix of the test's name, so names must be unique and
                           // limited to letters, digits and underscores.
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace velmora
