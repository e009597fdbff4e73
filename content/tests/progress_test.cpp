// The progress data of the shipped case: objectives, hints and their pointer, the case file, clock,
// score and ranks, the case's interface texts, and the flags that tie all parts of the case together.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "velmora/content/quorril.hpp"
#include "velmora/content/text.hpp"
#include "velmora/engine/engine.hpp"

namespace velmora {
namespace {

// The case's whole vocabulary of flags: each is set by some action and read by some condition.
const std::set<std::string> kFlags = {
    "backpack_open", "bday_seen",     "blister_found",  "cable_free",          "case_closed",    "coat_checked",
    "diary_found",   "diary_read",    "drug_proof",     "earring_found",       "found_note1",    "found_note2",
    "found_note4",   "found_note5",   "fox_seen",       "frame_seen",          "glasses_on",     "has_taken_scissors",
    "jar_open",      "jar_stuck",     "jeans_searched", "letter_read",         "mug_seen",       "note3_heated",
    "pawn_read",     "phone_charged", "phone_seen",     "phone_unlocked",      "quorril_opened", "quorril_seam_seen",
    "receipt_found", "robot_checked", "rooster_done",   "rooster_needs_chair", "thread_match",   "time_known",
    "track_known",   "tv_on",         "window_opened",  "zofia_number",
};

// The eight flags that kEveryThreadDone leaves out because no hint before the last two waits for
// them. Its 30, these 8, case_closed and glasses_on make up the 40 of kFlags. The score test takes
// the first five by position, so reordering changes which five it uses.
const std::vector<std::string> kOptional = {"time_known",   "receipt_found", "tv_on",         "thread_match",
                                            "coat_checked", "letter_read",   "window_opened", "bday_seen"};

// States are set up by hand here instead of being played: gameWith writes flags, items and scene
// straight into a new game's state, and each test then checks what the engine reads from it. The
// case and the puzzle table are const and shared, so one test cannot disturb another.
class ProgressTest : public ::testing::Test {
 protected:
  // Built on the first call and reused afterwards. The hint tests depend on getting the same
  // object each time, because currentHintNumber subtracts addresses inside its hint list.
  static const CaseDefinition& game() {
    static const CaseDefinition authored = quorril::authoredCase();
    return authored;
  }
  static const PuzzleTypes& types() {
    static const PuzzleTypes table = quorril::puzzleTypes();
    return table;
  }
  // A new game with the given flags and items added, standing in `scene`.
  static GameState gameWith(std::vector<std::string> flags, std::vector<std::string> items = {},
                            std::string scene = "living") {
    // Starting from a real new game keeps whatever the start itself puts into the state; flags and
    // items are appended to that, with no check for duplicates.
    GameState state = startGame(game(), types()).state;
    state.flags.insert(state.flags.end(), flags.begin(), flags.end());
    state.inventory.insert(state.inventory.end(), items.begin(), items.end());
    // Written directly, with no command run, so this move triggers no entry or leave list that
    // could add flags to the chosen set.
    state.scene = std::move(scene);
    return state;
  }
  // The 1-based position of the current hint, 0 when none holds.
  static std::size_t currentHintNumber(const GameState& state) {
    // The pointer leads into the case's own hint list, so its distance from the first element is
    // the index: index 11 is hint 12. With a pointer into a copy of the case the subtraction would
    // be undefined.
    const Hint* hint = currentHint(game(), state);
    return hint == nullptr ? 0 : static_cast<std::size_t>(hint - game().hints.data()) + 1;
  }
};

// Takes the flags by value, so the shared lists stay whole; a name in `removed` that is not in the
// list is passed over silently. It runs while the constants below are initialised, which within
// one source file happens from top to bottom, so a derived list must stand below the list it
// starts from.
std::vector<std::string> without(std::vector<std::string> flags, const std::vector<std::string>& removed) {
  std::erase_if(
      flags, [&](const std::string& flag) { return std::find(removed.begin(), removed.end(), flag) != removed.end(); });
  return flags;
}

// Every thread finished up to the phone call: no hint before the last two holds.
const std::vector<std::string> kEveryThreadDone = {
    "blister_found",     "mug_seen",           "drug_proof",     "jeans_searched",      "found_note1",
    "quorril_seam_seen", "has_taken_scissors", "quorril_opened", "rooster_needs_chair", "rooster_done",
    "found_note2",       "jar_stuck",          "jar_open",       "note3_heated",        "fox_seen",
    "found_note4",       "track_known",        "found_note5",    "earring_found",       "frame_seen",
    "backpack_open",     "pawn_read",          "diary_found",    "diary_read",          "robot_checked",
    "zofia_number",      "phone_seen",         "cable_free",     "phone_charged",       "phone_unlocked",
};

// The hunt stuck at the chocolate jar, everything else done.
const std::vector<std::string> kJarStuck =
    without(kEveryThreadDone,
            {"jar_open", "note3_heated", "fox_seen", "found_note4", "track_known", "found_note5", "earring_found"});
// The hunt stalled after the rooster with no second note (only a hand-edited save gets here): no
// condition holds but the empty one.
const std::vector<std::string> kHuntStalled = without(kJarStuck, {"found_note2", "jar_stuck"});

// ─── Objectives ──────────────────────────────────────────────────────────────────────────────────

TEST_F(ProgressTest, ObjectivesAppearAndCloseWithTheirFlags) {
  // Both number lists hold objective numbers, not positions in the returned list: with {1, 2, 5}
  // listed, the third entry is objective 5.
  struct Case {
    const char* name;
    std::vector<std::string> flags;
    std::vector<std::size_t> listed;  // 1-based objective numbers
    std::vector<std::size_t> done;
  };
  // Some flags count only together. The jeans alone change nothing in the list, but with the
  // backpack open they close objective 2 and bring up 5. Likewise zofia_number alone lists nothing
  // new, while with the phone unlocked it closes 8 and brings up 9.
  const std::vector<Case> cases = {
      {"new game", {}, {1, 2}, {}},
      {"seam seen", {"quorril_seam_seen"}, {1, 2, 3}, {}},
      {"only the jeans searched", {"jeans_searched"}, {1, 2}, {}},
      {"backpack and jeans", {"jeans_searched", "backpack_open"}, {1, 2, 5}, {2}},
      {"number without the phone", {"zofia_number"}, {1, 2}, {}},
      {"phone unlocked", {"phone_seen", "phone_unlocked"}, {1, 2, 7, 8}, {7}},
      {"ready to call", {"phone_seen", "phone_unlocked", "zofia_number"}, {1, 2, 7, 8, 9}, {7, 8}},
  };
  // The table's numbers index this list, so a changed length must stop the test before the loop
  // reads from it.
  ASSERT_EQ(game().objectives.size(), 9u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<ObjectiveView> views = objectiveList(game(), gameWith(c.flags));
    // Stops on a different length, since the loop below uses one index for both lists.
    ASSERT_EQ(views.size(), c.listed.size());
    for (std::size_t i = 0; i < views.size(); ++i) {
      const std::size_t number = c.listed[i];
      // Comparing the text pins which objective it is as well as its place in the list.
      EXPECT_EQ(views[i].text, game().objectives[number - 1].text);
      // The count turns membership in `done` into a yes or no: with {2}, objective 2 gives true
      // while 1 and 5 give false.
      EXPECT_EQ(views[i].done, std::count(c.done.begin(), c.done.end(), number) == 1) << "objective " << number;
    }
  }
}

// ─── Hints ───────────────────────────────────────────────────────────────────────────────────────

TEST_F(ProgressTest, CurrentHintFollowsTheNarrowestThread) {
  struct Case {
    const char* name;
    std::vector<std::string> flags;
    std::vector<std::string> items;
    std::size_t hint;
  };
  // Neighbouring rows differ by a single fact, which shows what moves the hint on: mug_seen takes
  // it from 2 to 3, and the tea towel from 12 to 13, so hints look at the inventory as well as at
  // flags. Removing zofia_number alone drops the hint from 32 back to 27.
  const std::vector<Case> cases = {
      {"new game", {}, {}, 1},
      {"blister found", {"blister_found"}, {}, 2},
      {"blister found, mug seen", {"blister_found", "mug_seen"}, {}, 3},
      {"jar stuck, no towel", kJarStuck, {}, 12},
      {"jar stuck, towel in hand", kJarStuck, {"tea_towel"}, 13},
      {"torn pieces not mended", without(kEveryThreadDone, {"zofia_number"}), {}, 27},
      {"every key finding", kEveryThreadDone, {}, 32},
      {"nothing else holds", kHuntStalled, {}, 33},
  };
  // The rows name hints by number, so a hint inserted in the middle would shift those after it;
  // this check makes a changed length obvious first.
  ASSERT_EQ(game().hints.size(), 33u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(currentHintNumber(gameWith(c.flags, c.items)), c.hint);
  }
}

// Covers hints 27 and 33 of the table above. Their target list is empty, so hintTarget has to
// answer with no spot at all, even though a current hint exists.
TEST_F(ProgressTest, SpokenOnlyHintsShowNoPointer) {
  for (const std::vector<std::string>& flags : {without(kEveryThreadDone, {"zofia_number"}), kHuntStalled}) {
    const GameState state = gameWith(flags);
    // Must be an ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(currentHint(game(), state), nullptr);
    EXPECT_TRUE(currentHint(game(), state)->at.empty());
    EXPECT_FALSE(hintTarget(game(), state).has_value());
  }
}

// Heating the third note works at the toaster or at Lena's lamp; the pointer picks the nearer.
TEST_F(ProgressTest, HeatingHintPointsTowardsTheNearerHeatSource) {
  // Enough of the hunt to have opened the jar, but without note3_heated, so with the note in the
  // inventory the heating hint is the current one.
  const std::vector<std::string> flags = {"blister_found",  "drug_proof",          "jeans_searched",
                                          "found_note1",    "quorril_seam_seen",   "has_taken_scissors",
                                          "quorril_opened", "rooster_needs_chair", "rooster_done",
                                          "found_note2",    "jar_stuck",           "jar_open"};
  struct Case {
    const char* name;
    std::string scene;
    HintSpot spot;
  };
  // The expected spot lies in the player's own scene in each row: the heat source itself if it is
  // there, otherwise the door or exit that starts the way. From the bedroom the lamp is two moves
  // off, over bedroom_bed. From hall_corridor both take three: hall_coats, living, kitchen_sink,
  // or bedroom, bedroom_bed, bedroom_nightstand.
  const std::vector<Case> cases = {
      {"at the toaster", "kitchen_sink", {"kitchen_sink", HitKind::Hotspot, "toaster"}},
      {"at the lamp", "bedroom_nightstand", {"bedroom_nightstand", HitKind::Hotspot, "lamp"}},
      {"kitchen is one door away", "living", {"living", HitKind::Hotspot, "door_kitchen"}},
      {"nightstand is two rooms away", "bedroom", {"bedroom", HitKind::Hotspot, "bed"}},
      {"equal distance: the toaster comes first", "hall_corridor", {"hall_corridor", HitKind::Exit, "back"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GameState state = gameWith(flags, {"scissors", "note3"}, c.scene);
    // Makes sure the heating hint is the one being pointed at; a spot for some other hint would
    // say nothing about the choice between toaster and lamp.
    ASSERT_EQ(currentHintNumber(state), 14u);
    const std::optional<HintSpot> spot = hintTarget(game(), state);
    ASSERT_TRUE(spot.has_value());
    // The JSON forms cover scene, kind and id in one comparison and stay readable when it fails.
    EXPECT_EQ(toJson(*spot), toJson(c.spot));
  }
}

// Targets are plain strings, so a renamed scene or hotspot would leave them dangling. Only
// existence is checked, not whether the hotspot is visible at that moment; spoken-only hints have
// no targets and add nothing to the loop.
TEST_F(ProgressTest, EveryHintTargetIsAHotspotOfTheCase) {
  for (const Hint& hint : game().hints) {
    for (const HintTarget& target : hint.at) {
      SCOPED_TRACE(target.scene + "." + target.hotspot);
      const Scene* scene = findScene(game(), target.scene);
      ASSERT_NE(scene, nullptr);
      EXPECT_TRUE(std::any_of(scene->hotspots.begin(), scene->hotspots.end(),
                              [&](const Hotspot& hotspot) { return hotspot.id == target.hotspot; }));
    }
  }
}

// ─── Case file ───────────────────────────────────────────────────────────────────────────────────

TEST_F(ProgressTest, PeopleAndTheirExtrasFollowTheFindings) {
  struct Case {
    const char* name;
    std::vector<std::string> flags;
    std::vector<std::string> ids;
    std::vector<std::string> withExtra;
  };
  // Searching the jeans does two things at once: it adds rocco to the end of the list and unlocks
  // the extra for marek. The other five people are listed from the start.
  const std::vector<Case> cases = {
      {"new game", {}, {"you", "zofia", "lena", "marek", "irena"}, {}},
      {"first note found", {"found_note1"}, {"you", "zofia", "lena", "marek", "irena"}, {"lena"}},
      {"jeans searched", {"jeans_searched"}, {"you", "zofia", "lena", "marek", "irena", "rocco"}, {"marek"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> ids;
    std::vector<std::string> withExtra;
    for (const PersonView& view : peopleList(game(), gameWith(c.flags))) {
      ids.push_back(view.id);
      // An extra whose condition does not hold yet arrives as an empty string.
      if (!view.extra.empty()) withExtra.push_back(view.id);
    }
    EXPECT_EQ(ids, c.ids);
    EXPECT_EQ(withExtra, c.withExtra);
  }
}

TEST_F(ProgressTest, EvidenceCardsAreFoundByTheirFlags) {
  // The cards come back in this fixed order, found or not, so the case file can show the ones
  // still missing. A found flag changes only the card's `found` mark, never its place.
  const std::vector<std::string> order = {"drug_proof",     "receipt_found", "jeans_searched", "tv_on",
                                          "quorril_opened", "thread_match",  "backpack_open",  "pawn_read",
                                          "diary_read",     "earring_found"};
  const std::vector<EvidenceView> cards = evidenceList(game(), gameWith({"tv_on", "pawn_read"}));
  ASSERT_EQ(cards.size(), order.size());
  for (std::size_t i = 0; i < cards.size(); ++i) {
    EXPECT_EQ(cards[i].flag, order[i]);
    EXPECT_EQ(cards[i].found, order[i] == "tv_on" || order[i] == "pawn_read") << order[i];
  }
}

// ─── Clock, score and ranks ──────────────────────────────────────────────────────────────────────

TEST_F(ProgressTest, ClockRunsFromWakingUpAndStopsAtTheCap) {
  // Three ticks make a minute and a started minute does not show. From 16:31, 383 ticks are 127
  // full minutes and give 18:38; 384 are 128 and give 18:39, where the clock stays however many
  // ticks follow.
  const std::vector<std::pair<long long, std::string>> cases = {
      {0, "16:31"}, {3, "16:32"}, {383, "18:38"}, {384, "18:39"}, {100000, "18:39"}};
  for (const auto& [ticks, text] : cases) {
    SCOPED_TRACE(ticks);
    EXPECT_EQ(clockText(game(), ticks), text);
  }
  // Starting a game must not use up so many ticks that the first minute has already passed.
  EXPECT_EQ(clockText(game(), startGame(game(), types()).state.ticks), "16:31");
}

TEST_F(ProgressTest, ScoreAndRankFromOptionalFindingsAndWrongAnswers) {
  struct Case {
    const char* name;
    std::vector<std::string> flags;
    long long mistakes;
    int score;
    double rankMin;
  };
  // The rows fit 60 points plus 5 for each optional finding, minus 4 for each mistake up to 50.
  // Five findings and three mistakes give 60 + 25 - 12 = 73; twenty mistakes would cost 80 but
  // cost 50, leaving 10. The rank is the one with the highest minimum not above the score, so 73
  // earns the rank from 70.
  const std::vector<Case> cases = {
      {"flawless", kOptional, 0, 100, 90},
      {"all optional, two wrong answers", kOptional, 2, 92, 90},
      {"no optional, no mistakes", {}, 0, 60, 45},
      {"five optional, three mistakes", {kOptional.begin(), kOptional.begin() + 5}, 3, 73, 70},
      {"penalty is capped", {}, 20, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameState state = gameWith(c.flags);
    // Left out at zero, so those rows also show that a missing counter is read as no mistakes.
    if (c.mistakes > 0) state.counters.emplace_back("mistakes", c.mistakes);
    EXPECT_EQ(score(game(), state), c.score);
    const Rank* earned = rank(game(), state);
    ASSERT_NE(earned, nullptr);
    EXPECT_EQ(earned->min, c.rankMin);
  }
}

TEST_F(ProgressTest, RankTitlesGiveTheirKeys) {
  std::vector<std::string> slugs;
  // Slugs are lower-case words joined by underscores and are made from the title, so rewording a
  // title changes its slug.
  for (const Rank& r : game().ranks) slugs.push_back(rankSlug(r.title));
  EXPECT_EQ(slugs, (std::vector<std::string>{"the_quorril_whisperer", "master_investigator", "solid_private_eye",
                                             "lucky_amateur"}));
}

// ─── Interface texts ─────────────────────────────────────────────────────────────────────────────

TEST_F(ProgressTest, InterfaceTextsAddTwentyThreeKeysAndReplaceTwo) {
  const StringTable& builtin = builtinInterfaceTable();
  std::vector<std::string> replaced;
  std::size_t added = 0;
  // A key that the built-in table has too counts as replaced, any other as added. The replaced
  // ones are collected in the order of the case's table, which the comparison below relies on.
  for (const auto& [key, text] : game().ui) {
    if (builtin.contains(key))
      replaced.push_back(key);
    else
      ++added;
  }
  EXPECT_EQ(added, 23u);
  EXPECT_EQ(replaced, (std::vector<std::string>{"ui.menu.continue", "ui.ending.summary"}));
  EXPECT_EQ(*game().ui.find("ui.menu.continue"), "Continue investigation");
}

// The case's summary is the built-in one with its heading and mistakes line renamed, so every
// placeholder and line break stays where the ending screen expects it.
TEST_F(ProgressTest, EndingSummaryKeepsTheBuiltInLayout) {
  // A copy, because the renames below edit it while the built-in table must stay as it is.
  std::string expected = *builtinInterfaceTable().find("ui.ending.summary");
  // An ASSERT inside a lambda leaves only the lambda, so after a missing phrase the test still
  // reaches the final comparison. Only the first occurrence is replaced.
  auto rename = [&](const std::string& from, const std::string& to) {
    const auto at = expected.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    expected.replace(at, from.size(), to);
  };
  rename("THE END", "CASE CLOSED");
  rename("Mistakes: ", "Wrong answers on the phone: ");
  EXPECT_EQ(*game().ui.find("ui.ending.summary"), expected);
}

// Preparing the whole case must give every text one key; the counts are those of the shipped tables.
TEST_F(ProgressTest, PreparedCaseHasTheShippedKeyCounts) {
  const PreparedCase prepared = prepareCase(game(), types(), builtinInterfaceTable());
  EXPECT_EQ(prepared.strings.size(), 882u);
  // No prefix is the start of another, so no key is counted twice. The nine counts add up to 207;
  // the other 675 keys are covered only by the total above.
  const std::vector<std::pair<std::string, std::size_t>> prefixes = {
      {"hint.", 33},  {"objective.", 9}, {"rank.", 8}, {"people.", 20}, {"evidence.", 20},
      {"story.", 12}, {"game.", 2},      {"case.", 2}, {"ui.", 101},
  };
  for (const auto& [prefix, expected] : prefixes) {
    SCOPED_TRACE(prefix);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // cheap test for a prefix.
    const auto n = std::count_if(prepared.strings.begin(), prepared.strings.end(),
                                 [&](const auto& entry) { return entry.first.rfind(prefix, 0) == 0; });
    EXPECT_EQ(static_cast<std::size_t>(n), expected);
  }
}

// ─── Flags ───────────────────────────────────────────────────────────────────────────────────────

// Collects the flags the case sets and the flags it reads, over every action and condition.
class FlagCensus {
 public:
  // Walks the case once and fills both sets. A new place in the case definition that can hold
  // actions or conditions needs a line here, or flags used only there will seem to be missing.
  explicit FlagCensus(const CaseDefinition& game, const PuzzleTypes& types) {
    for (const auto& [id, scene] : game.scenes) walkScene(scene);
    for (const Combo& combo : game.combos) actions(combo.actions);
    for (const auto& [id, puzzle] : game.puzzles) {
      for (const auto& [outcome, list] : puzzle.on) branches(list);
      auto type = types.find(puzzle.type);
      // A puzzle type can read flags through its parameters. The type must be in the table and its
      // `conditions` function be present before it can be called.
      if (type != types.end() && type->second.conditions) condition(type->second.conditions(puzzle.params));
    }
    for (const auto& [id, item] : game.items)
      for (const ItemVariant& variant : item.variants) condition(variant.when);
    for (const Objective& objective : game.objectives) {
      condition(objective.when);
      condition(objective.done);
    }
    for (const Hint& hint : game.hints) condition(hint.when);
    // Evidence cards and the score rule name flags directly instead of through a condition, so
    // they go into the set as they are. The optional flags of the score count as read for the same
    // reason.
    for (const Evidence& card : game.notes.evidence) read_.insert(card.flag);
    for (const Person& person : game.notes.people) {
      condition(person.when);
      if (person.extra) condition(person.extra->when);
    }
    if (game.rules.score) read_.insert(game.rules.score->optionalFlags.begin(), game.rules.score->optionalFlags.end());
  }

  const std::set<std::string>& set() const { return set_; }
  const std::set<std::string>& read() const { return read_; }

 private:
  std::set<std::string> set_, read_;

  void walkScene(const Scene& scene) {
    actions(scene.onFirstEnter);
    actions(scene.onLeave);
    for (const Exit& exit : scene.exits) actions(exit.actions);
    for (const Overlay& overlay : scene.overlays) condition(overlay.when);
    for (const Hotspot& hotspot : scene.hotspots) {
      condition(hotspot.when);
      branches(hotspot.click);
      for (const auto& [item, list] : hotspot.use) branches(list);
    }
  }
  void branches(const BranchList& list) {
    for (const Branch& branch : list) {
      condition(branch.when);
      actions(branch.actions);
    }
  }
  // Only `set` counts. Clearing a flag does not, so a flag that is merely unset somewhere still
  // shows up as missing from the set flags.
  void actions(const ActionList& list) {
    for (const Action& action : list)
      if (action.set) set_.insert(action.set->begin(), action.set->end());
  }
  // Reduces each token to the bare flag: "!tv_on" counts as reading tv_on. Tokens about items are
  // dropped, and since the "!" goes first, "!has:blister" is recognised as one of them too. Each
  // token is copied because it is edited.
  void condition(const std::vector<std::string>& tokens) {
    for (std::string token : tokens) {
      if (!token.empty() && token[0] == '!') token.erase(0, 1);
      if (token.rfind("has:", 0) != 0) read_.insert(token);
    }
  }
};

TEST_F(ProgressTest, EveryFlagIsSetAndReadAndNoOtherExists) {
  // A set swallows a name entered twice, so the size is checked on its own.
  ASSERT_EQ(kFlags.size(), 40u);
  const FlagCensus census(game(), types());
  // Equality works in both directions. A misspelt flag in the case turns up as an extra name, and
  // a flag that is set but not read is missing from the second set.
  EXPECT_EQ(census.set(), kFlags);
  EXPECT_EQ(census.read(), kFlags);
}

}  // namespace
}  // namespace velmora
