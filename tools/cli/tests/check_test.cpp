// The case checker on small cases with one planted fault each, and on one without a fault.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "check.hpp"

namespace velmora::check {
namespace {

// Loads a case from the directory that VELMORA_CHECK_FIXTURES names. A file that cannot be opened
// leaves the text empty, so it shows up as a parse exception that fails the test.
CaseDefinition fixture(const std::string& name) {
  std::string path = VELMORA_CHECK_FIXTURES;
  path.append("/").append(name);
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return caseFromJson(Json::parse(text.str()));
}

// Joins the described commands with "; " and no trailing separator, so an empty path gives "",
// which the table below uses for findings without a path.
std::string spoken(const std::vector<Command>& path) {
  std::string out;
  for (const Command& c : path) out += (out.empty() ? "" : "; ") + describe(c);
  return out;
}

// The kind, message and path are compared in full, so a reworded message or description in the
// checker has to be changed here too.
struct Planted {
  const char* file;
  const char* kind;
  const char* message;
  const char* path;  // the shortest command sequence that shows it
};

TEST(CaseCheck, FindsEachPlantedFaultWithItsShortestPath) {
  const std::vector<Planted> cases = {
      {"consumed_item.json", "dead-end", "after \"use key on drawer\" no ending can be reached any more",
       "start; click box; use key on drawer"},
      {"door_closed_behind.json", "dead-end", "after \"click lever\" no ending can be reached any more",
       "start; exit right; click lever"},
      {"hint_never_visible.json", "hint-gap",
       "hint \"Open the chest with the key.\" (marking safe in study) points at safe, which is not there",
       "start; click box; exit right"},
      {"unreachable_branch.json", "unreachable", "click branch 2 of box in hall never runs", ""},
      {"topic_after_unknown.json", "issue", "puzzle talk: topic cellar comes after unknown topic wine", ""},
  };
  for (const Planted& c : cases) {
    SCOPED_TRACE(c.file);
    Report report = checkCase(fixture(c.file), builtinPuzzleTypes());
    EXPECT_TRUE(report.summary.exhaustive);
    const Finding* found = nullptr;
    for (const Finding& f : report.findings) {
      // Other warnings may accompany the planted fault, but any other error fails the test.
      if (f.kind == c.kind && f.message == c.message) found = &f;
      else EXPECT_FALSE(isError(f.kind)) << "another error: " << f.kind << ": " << f.message;
    }
    // Stops the test here, since the next line dereferences the pointer; the remaining fixtures
    // are then not run.
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(spoken(found->path), c.path);
    EXPECT_EQ(report.summary.endings.size(), 1u);  // every fixture can still be won
  }
}

TEST(CaseCheck, ACleanCaseReportsNothing) {
  Report report = checkCase(fixture("clean.json"), builtinPuzzleTypes());
  for (const Finding& f : report.findings) ADD_FAILURE() << f.kind << ": " << f.message;
  EXPECT_TRUE(report.summary.exhaustive);
  ASSERT_EQ(report.summary.endings.size(), 1u);
  EXPECT_EQ(report.summary.endings[0].ending, "solved");
  EXPECT_EQ(report.summary.endings[0].commands, 3u);  // click box, exit right, use key on chest
}

TEST(CaseCheck, NoEndingAtAllIsUnwinnable) {
  CaseDefinition game = fixture("clean.json");
  // The clean case is won by using the key on the chest. Emptying the use rules of the study's
  // first hotspot takes that last step away while the rest still plays.
  game.scenes.put("study", [&] {
    Scene study = *game.scenes.find("study");
    study.hotspots[0].use = {};
    return study;
  }());
  Report report = checkCase(game, builtinPuzzleTypes());
  ASSERT_FALSE(report.findings.empty());
  // Errors come before warnings in a report, so index 0 holds the error even if warnings follow
  // from the same change.
  EXPECT_EQ(report.findings[0].kind, "unwinnable");
  EXPECT_EQ(spoken(report.findings[0].path), "start");
  EXPECT_EQ(report.summary.bestScore, -1);
}

// Past the budget the search stops and random playthroughs go on: they still find the ending and
// claim no dead end for states the search did not finish.
TEST(CaseCheck, ABudgetTooSmallSaysSoAndStillFindsTheEnding) {
  Options options;
  // One state is expanded and the winning route takes several commands, so the ending has to come
  // from the 50 walks.
  options.budget = 1;
  options.walks = 50;
  Report report = checkCase(fixture("consumed_item.json"), builtinPuzzleTypes(), options);
  EXPECT_FALSE(report.summary.exhaustive);
  EXPECT_EQ(report.summary.walks, 50u);
  ASSERT_EQ(report.summary.endings.size(), 1u);
  for (const Finding& f : report.findings) EXPECT_NE(f.kind, "unwinnable");
}

TEST(CaseCheck, TheAllowListLeavesOutWhatItNames) {
  Options options;
  // The entry has two blanks before the "#". Cutting it at " #" leaves one at the end, and the
  // match must still succeed.
  options.allow = {"unreachable: click branch 2 of box in hall never runs  # kept for a later chapter"};
  Report report = checkCase(fixture("unreachable_branch.json"), builtinPuzzleTypes(), options);
  EXPECT_TRUE(report.findings.empty());
  // A finding left out is still counted, so it moves from the list to this number.
  EXPECT_EQ(report.summary.allowed, 1u);
}

}  // namespace
}  // namespace velmora::check
