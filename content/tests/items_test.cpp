// The inventory of the shipped case: items, their pictures and variants, the combinations played
// through the engine, and the text keys the whole part produces.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "velmora/content/quorril.hpp"
#include "velmora/content/text.hpp"
#include "velmora/engine/reducer.hpp"
#include "velmora/engine/state.hpp"

namespace velmora::quorril {

using namespace velmora::authoring;
namespace {

// Checks the items, combinations and text keys that addItemsDocumentsPuzzles puts into a case,
// first as plain data and then by sending commands to the engine. The fixture holds a small
// one-scene case and its puzzle types; one helper starts a game and swaps in an inventory, the
// other applies a single command. A command returns its new state inside the result and leaves the
// state it was given unchanged, so a test of several steps has to pass each result's state on to
// the next command.
PuzzleTypes caseTypes() {
  PuzzleTypes types = builtinPuzzleTypes();
  types["quorril.phone"] = phonePuzzleType();
  return types;
}

// This part of the case, plus the two hotspots that change how an item looks: the reading glasses
// that make the pawn ticket legible, and the toaster that browns the lemon-juice line.
CaseDefinition itemCase() {
  CaseDefinition game;
  // Fills the case it is handed instead of returning one, so the scene and the start are added on
  // top of it.
  detail::addItemsDocumentsPuzzles(game);
  Scene sideboard;
  sideboard.name = "Sideboard";
  sideboard.hotspots = {
      makeHotspot("glasses", "Reading glasses", rectShape(0, 0, 50, 50), {branchAlways({say("Glasses.")})},
                  [] {
                    OrderedMap<BranchList> use;
                    // While pawn_read is unset, using the ticket here sets it. That flag alone
                    // moves the ticket from doc:pawn_blur to doc:pawn_sharp in
                    // PapersChangeOnceReadOrHeated.
                    use.put("pawn_ticket", {branchIf({"!pawn_read"}, {set({"pawn_read"})})});
                    return use;
                  }()),
      makeHotspot("toaster", "Toaster", rectShape(50, 50, 100, 100), {branchAlways({say("Toaster.")})},
                  [] {
                    OrderedMap<BranchList> use;
                    // Asks for the note in the inventory as well as the unset flag, so a test must
                    // hold note3 before it uses the toaster.
                    use.put("note3", {branchIf({"has:note3", "!note3_heated"}, {set({"note3_heated"})})});
                    return use;
                  }()),
  };
  game.scenes.put("sideboard", sideboard);
  // Starting in the scene with both hotspots lets a test use them without moving there first.
  game.start.scene = "sideboard";
  return game;
}

// GoogleTest builds a new fixture object for each test, so the case and the types are made afresh
// and no test sees another's changes.
class QuorrilItems : public ::testing::Test {
 protected:
  CaseDefinition game = itemCase();
  PuzzleTypes types = caseTypes();

  // Overwrites the inventory after the start instead of picking the items up, so the flags and
  // journal entries that finding them might bring are absent. Tests that count journal entries or
  // expect no flags depend on that.
  GameState holding(std::vector<std::string> items) const {
    GameState state = startGame(game, types).state;
    state.inventory = std::move(items);
    return state;
  }

  CommandResult run(const GameState& state, const Command& command) const {
    return applyCommand(game, types, state, command);
  }
};

// ─── Structure ───────────────────────────────────────────────────────────────────────────────────

// Every item's picture and pages resolve: a "doc:" name is a document of the case, any other icon
// is a picture on disk; only the two papers that change under the glasses or the heat have a variant.
TEST_F(QuorrilItems, EveryItemsPictureAndPagesResolve) {
  // With no items the loop below would pass without having checked anything.
  ASSERT_FALSE(game.items.empty());
  // "doc:pawn_blur" is looked up as the document "pawn_blur". The prefix test comes first because
  // substr(4) throws on a name shorter than four characters.
  auto isDocument = [&](const std::string& name) {
    return name.starts_with("doc:") && game.documents.contains(name.substr(4));
  };
  for (const auto& [id, item] : game.items) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(item.name.empty());
    EXPECT_FALSE(item.desc.empty());
    if (item.icon.starts_with("doc:")) {
      EXPECT_TRUE(isDocument(item.icon)) << item.icon;
    } else {
      // Keeps what follows the last slash. Without a slash rfind gives npos, and adding 1 wraps to
      // 0, so the whole name is used.
      const std::string file = item.icon.substr(item.icon.rfind('/') + 1);
      EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(VELMORA_MEDIA_DIR) / "items" / file)) << item.icon;
    }
    for (const auto& page : item.pages) EXPECT_TRUE(isDocument(page)) << page;
    for (const auto& variant : item.variants) {
      if (variant.icon) {
        EXPECT_TRUE(isDocument(*variant.icon)) << *variant.icon;
      }
      // A variant may leave out its pages, just as it may leave out its icon; the empty list then
      // makes the loop do nothing.
      for (const auto& page : variant.pages.value_or(std::vector<std::string>{})) EXPECT_TRUE(isDocument(page)) << page;
    }
    EXPECT_EQ(item.variants.size(), id == "pawn_ticket" || id == "note3" ? 1u : 0u);
  }
}

TEST_F(QuorrilItems, TornPiecesShareTheirNamesButNotTheirDescriptions) {
  const auto& items = game.items;
  const std::string scrap = items.find("torn_a")->name;
  EXPECT_EQ(items.find("torn_b")->name, scrap);
  EXPECT_EQ(items.find("torn_c")->name, scrap);
  EXPECT_EQ(items.find("torn_bc")->name, items.find("torn_ab")->name);
  EXPECT_NE(items.find("torn_ab")->name, scrap);
  std::vector<std::string> descs;
  for (const char* id : {"torn_a", "torn_b", "torn_c", "torn_ab", "torn_bc"}) descs.push_back(items.find(id)->desc);
  // std::unique drops only equal neighbours, so the texts are sorted first. If it returns the end,
  // nothing was dropped and the five descriptions differ.
  std::sort(descs.begin(), descs.end());
  EXPECT_EQ(std::unique(descs.begin(), descs.end()), descs.end());
}

// The action kinds of a list, as one word each.
std::string kinds(const ActionList& actions) {
  static const std::map<ActionKind, std::string> names{{ActionKind::Say, "say"},
                                                       {ActionKind::Set, "set"},
                                                       {ActionKind::Give, "give"},
                                                       {ActionKind::Remove, "remove"},
                                                       {ActionKind::Journal, "journal"}};
  std::string out;
  for (const Action& a : actions) {
    auto it = names.find(a.kind());
    // Say, Remove, Remove, Give becomes "say remove remove give". A kind absent from the map is
    // written as "other", so an unexpected action fails the comparison instead of going unnoticed.
    out += (out.empty() ? "" : " ") + (it == names.end() ? std::string("other") : it->second);
  }
  return out;
}

TEST_F(QuorrilItems, EightCombinationsInListOrder) {
  struct Case {
    std::string a, b, actions;
  };
  const Case expected[] = {
      {"torn_a", "torn_b", "say remove remove give"},
      {"torn_ab", "torn_c", "say remove remove give set journal"},
      {"torn_a", "torn_c", "say"},
      {"torn_b", "torn_c", "say remove remove give"},
      {"torn_bc", "torn_a", "say remove remove give set journal"},
      {"blister", "receipt", "say"},
      {"pawn_ticket", "betting_slip", "say"},
      {"earring", "pawn_ticket", "say"},
  };
  // Must stop the test on a mismatch, because the loop uses the index of one list to read the
  // other.
  ASSERT_EQ(game.combos.size(), std::size(expected));
  for (std::size_t i = 0; i < game.combos.size(); ++i) {
    SCOPED_TRACE(expected[i].a + " + " + expected[i].b);
    EXPECT_EQ(game.combos[i].a, expected[i].a);
    EXPECT_EQ(game.combos[i].b, expected[i].b);
    EXPECT_EQ(kinds(game.combos[i].actions), expected[i].actions);
  }
  EXPECT_EQ(game.genericUse.size(), 4u);
  EXPECT_EQ(game.genericCombine.size(), 2u);
}

// Preparation over this part alone: no two places claim one key with different texts, and every
// family of keys is there, each text filled.
TEST_F(QuorrilItems, PreparationGivesEveryFamilyOfKeys) {
  // A bare case, not the fixture's, so the texts of the sideboard scene add no keys of their own.
  CaseDefinition part;
  detail::addItemsDocumentsPuzzles(part);
  const PreparedCase prepared = prepareCase(part, types, StringTable{});
  // Each family starts at 0, so one without a single key still has an entry and fails the check
  // after the loop.
  std::map<std::string, int> counts{{"combo", 0}, {"doc", 0}, {"generic", 0}, {"item", 0}, {"puzzle", 0}};
  for (const auto& [key, text] : prepared.strings) {
    auto family = counts.find(key.substr(0, key.find('.')));
    if (family == counts.end()) continue;  // the titles and the like belong to other parts
    ++family->second;
    EXPECT_FALSE(text.empty()) << key;
  }
  for (const auto& [family, count] : counts) EXPECT_GT(count, 0) << family;
  EXPECT_EQ(*prepared.strings.find("item.note3.desc_alt"), part.items.find("note3")->variants[0].desc);
  // Branches are numbered from 0, so b1 is the second branch of the outcome "call:015903726481".
  EXPECT_TRUE(prepared.strings.contains("puzzle.lena_phone.on.call:015903726481.b1.say"));
  EXPECT_TRUE(prepared.strings.contains("combo.torn_bc.torn_a.journal"));
}

// ─── Played through the engine ───────────────────────────────────────────────────────────────────

TEST_F(QuorrilItems, BothWaysOfMendingTheNoteEndWithZofiasNoteOnly) {
  struct Case {
    std::string name;
    std::vector<Command> steps;
  };
  // Each step names its pair the other way round from the combination list, which has torn_a
  // before torn_b and torn_bc before torn_a. The steps succeed only if a pair matches in either
  // order.
  const Case cases[] = {
      {"top and left first, named in reverse",
       {Command::combine("torn_b", "torn_a"), Command::combine("torn_c", "torn_ab")}},
      {"the two lower corners first", {Command::combine("torn_c", "torn_b"), Command::combine("torn_a", "torn_bc")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The blister takes no part in the mending; it shows that only the used pieces leave the
    // inventory.
    GameState state = holding({"blister", "torn_a", "torn_b", "torn_c"});
    for (const Command& step : c.steps) {
      CommandResult result = run(state, step);
      ASSERT_TRUE(result.ok);
      state = result.state;
    }
    EXPECT_EQ(state.inventory, (std::vector<std::string>{"blister", "zofia_note"}));
    EXPECT_TRUE(state.hasFlag("zofia_number"));
    // The first join writes nothing in the journal; the single entry comes from the second, which
    // also sets zofia_number.
    EXPECT_EQ(state.journal.size(), 1u);
  }
}

TEST_F(QuorrilItems, TopAndRightCornerOnlyNarrate) {
  const GameState before = holding({"torn_a", "torn_b", "torn_c"});
  const CommandResult result = run(before, Command::combine("torn_a", "torn_c"));
  EXPECT_TRUE(result.ok);
  ASSERT_EQ(result.events.size(), 1u);
  EXPECT_EQ(result.events[0].type, EventType::Say);
  // This pair is listed with a lone "say", so the command succeeds although nothing is removed or
  // given.
  EXPECT_EQ(result.state.inventory, before.inventory);
  EXPECT_TRUE(result.state.flags.empty());
}

TEST_F(QuorrilItems, PapersChangeOnceReadOrHeated) {
  struct Case {
    std::string item;
    Command reveal;
    std::string before, after;
  };
  const Case cases[] = {
      {"pawn_ticket", Command::use("pawn_ticket", "glasses"), "doc:pawn_blur", "doc:pawn_sharp"},
      {"note3", Command::use("note3", "toaster"), "doc:note3_blank", "doc:note3_heated"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const GameState before = holding({c.item});
    const ItemView plain = itemView(game, before, c.item);
    EXPECT_EQ(plain.icon, c.before);
    EXPECT_EQ(plain.pages, std::vector<std::string>{c.before});

    const CommandResult result = run(before, c.reveal);
    ASSERT_TRUE(result.ok);
    const ItemView read = itemView(game, result.state, c.item);
    EXPECT_EQ(read.icon, c.after);
    EXPECT_EQ(read.pages, std::vector<std::string>{c.after});
    // The variant replaces the description together with the picture and pages, while the name
    // stays that of the base item.
    EXPECT_NE(read.desc, plain.desc);
    EXPECT_EQ(read.name, plain.name);
  }
}

TEST_F(QuorrilItems, ObjectsWithoutPagesShowTheirPhotograph) {
  for (const char* id : {"scissors", "tea_towel"}) {
    SCOPED_TRACE(id);
    const ItemView view = itemView(game, holding({id}), id);
    EXPECT_TRUE(view.pages.empty());
    EXPECT_EQ(view.icon, itemImage(id));
  }
}

TEST_F(QuorrilItems, UselessCombinationsFallBackToTheGenericLines) {
  const CommandResult result = run(holding({"scissors", "tea_towel"}), Command::combine("scissors", "tea_towel"));
  // A refused combination still answers the player: ok is false, yet one event carries the line.
  EXPECT_FALSE(result.ok);
  ASSERT_EQ(result.events.size(), 1u);
  // The shared rotation is advanced before the pick, so a new game starts on the second line.
  EXPECT_EQ(result.events[0].key, game.genericCombine[1]);
}

}  // namespace
}  // namespace velmora::quorril
