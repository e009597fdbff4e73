// The inventory of the shipped case: items, their pictures and variants, the combinations played
// through the engine, and the text keys the whole part produces.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "velmora/content/quorril.hpp"
#include "velmora/content/text.hpp"
#include "velmora/engine/reducer.hpp"
#include "velmora/engine/state.hpp"

namespace velmora::quorril {
namespace {

// Builds a small case from the items part plus one scene of two hotspots, then checks its
// inventory both as data and by playing commands. The QuorrilItems fixture holds that case with
// its puzzle types; holding makes a state with a chosen inventory, and run hands it with a command
// to applyCommand. The structural tests read the definition directly and in list order, while the
// played ones compare states, events or item views. A command's effect is found only in the
// returned result, so a test of several steps must carry result.state into the next call.
PuzzleTypes caseTypes() {
  PuzzleTypes types = builtinPuzzleTypes();
  types["quorril.phone"] = phonePuzzleType();
  return types;
}

// This part of the case, plus the two hotspots that change how an item looks: the reading glasses
// that make the pawn ticket legible, and the toaster that browns the lemon-juice line.
CaseDefinition itemCase() {
  CaseDefinition game;
  // Called on the still empty definition, so the items, combinations and puzzles are in place
  // before the sideboard that refers to pawn_ticket and note3 by id.
  detail::addItemsDocumentsPuzzles(game);
  Scene sideboard;
  sideboard.name = "Sideboard";
  sideboard.hotspots = {
      makeHotspot("glasses", "Reading glasses", rectShape(0, 0, 50, 50), {branchAlways({say("Glasses.")})},
                  [] {
                    OrderedMap<BranchList> use;
                    // The branch applies only while pawn_read is unset. That flag is what
                    // PapersChangeOnceReadOrHeated relies on to turn the ticket's picture from
                    // doc:pawn_blur to doc:pawn_sharp.
                    use.put("pawn_ticket", {branchIf({"!pawn_read"}, {set({"pawn_read"})})});
                    return use;
                  }()),
      makeHotspot("toaster", "Toaster", rectShape(50, 50, 100, 100), {branchAlways({say("Toaster.")})},
                  [] {
                    OrderedMap<BranchList> use;
                    // Asks for has:note3 as well as the unset flag, so the test that heats the
                    // note starts from an inventory holding it.
                    use.put("note3", {branchIf({"has:note3", "!note3_heated"}, {set({"note3_heated"})})});
                    return use;
                  }()),
  };
  game.scenes.put("sideboard", sideboard);
  // Must be the id the scene was put under one line earlier, because holding starts a real game
  // from this definition.
  game.start.scene = "sideboard";
  return game;
}

// Google Test builds a new fixture object for each test, so the case and the types are made afresh
// and no test sees another's changes.
class QuorrilItems : public ::testing::Test {
 protected:
  CaseDefinition game = itemCase();
  PuzzleTypes types = caseTypes();

  // Starts a real new game and then replaces the whole inventory, so anything handed out at the
  // start is gone while the rest of the state keeps its starting values. The list is taken by
  // value and moved in.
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

TEST_F(QuorrilItems, NineteenItemsWithTheirPicturesAndPages) {
  struct Case {
    std::string id, icon;
    std::vector<std::string> pages;
  };
  // Listed in the order game.items is walked, since the loop pairs both sides by position; moving
  // an item in the case fails here too. For the papers the icon is also the only or first page.
  // The earring differs, with a photograph as icon and a document as page, and the scissors and
  // tea towel have no pages.
  const Case expected[] = {
      {"blister", "doc:blister", {"doc:blister"}},
      {"betting_slip", "doc:betting_front", {"doc:betting_front", "doc:betting_back"}},
      {"receipt", "doc:receipt", {"doc:receipt"}},
      {"pawn_ticket", "doc:pawn_blur", {"doc:pawn_blur"}},
      {"marek_list", "doc:marek_list", {"doc:marek_list"}},
      {"scissors", itemImage("scissors"), {}},
      {"tea_towel", itemImage("tea_towel"), {}},
      {"note1", "doc:note1", {"doc:note1"}},
      {"note2", "doc:note2", {"doc:note2"}},
      {"note3", "doc:note3_blank", {"doc:note3_blank"}},
      {"note4", "doc:note4", {"doc:note4"}},
      {"note5", "doc:note5", {"doc:note5"}},
      {"torn_a", "doc:torn_a", {"doc:torn_a"}},
      {"torn_b", "doc:torn_b", {"doc:torn_b"}},
      {"torn_c", "doc:torn_c", {"doc:torn_c"}},
      {"torn_ab", "doc:torn_ab", {"doc:torn_ab"}},
      {"zofia_note", "doc:zofia_note", {"doc:zofia_note"}},
      {"earring", itemImage("earring"), {"doc:earring_macro"}},
      {"torn_bc", "doc:torn_bc", {"doc:torn_bc"}},
  };
  // Has to stop the test on a mismatch: with a twentieth item, expected[i++] in the loop would
  // read past the end of the array.
  ASSERT_EQ(game.items.size(), std::size(expected));
  std::size_t i = 0;
  for (const auto& [id, item] : game.items) {
    const Case& c = expected[i++];
    SCOPED_TRACE(c.id);
    EXPECT_EQ(id, c.id);
    EXPECT_EQ(item.icon, c.icon);
    EXPECT_EQ(item.pages, c.pages);
    EXPECT_FALSE(item.name.empty());
    EXPECT_FALSE(item.desc.empty());
    // Only the two papers that change under the glasses or the heat have a variant.
    EXPECT_EQ(item.variants.size(), id == "pawn_ticket" || id == "note3" ? 1u : 0u);
  }
}

// The single scraps share one name and the two joined pairs share another, so a name alone does
// not tell the pieces apart. The five descriptions must therefore all differ.
TEST_F(QuorrilItems, TornPiecesShareTheirNamesButNotTheirDescriptions) {
  const auto& items = game.items;
  const std::string scrap = items.find("torn_a")->name;
  EXPECT_EQ(items.find("torn_b")->name, scrap);
  EXPECT_EQ(items.find("torn_c")->name, scrap);
  EXPECT_EQ(items.find("torn_bc")->name, items.find("torn_ab")->name);
  EXPECT_NE(items.find("torn_ab")->name, scrap);
  std::vector<std::string> descs;
  for (const char* id : {"torn_a", "torn_b", "torn_c", "torn_ab", "torn_bc"}) descs.push_back(items.find(id)->desc);
  // std::unique only drops equal neighbours, so the list is sorted first. If it returns the end,
  // nothing was dropped; one repeated text among the five would make it return the position after
  // the fourth.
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
    // A kind outside the table becomes "other" instead of being skipped, so an unexpected action
    // shows up in the comparison. Say, Remove and Give in a row come out as "say remove give".
    auto it = names.find(a.kind());
    out += (out.empty() ? "" : " ") + (it == names.end() ? std::string("other") : it->second);
  }
  return out;
}

// Compares each pair in the order it is written in the case, although play accepts the two items
// either way round. The entries with set and journal are the two that complete the note: torn_ab
// with torn_c, and torn_bc with torn_a.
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
  // Stops the test on a different count, because the loop indexes expected by the size of
  // game.combos.
  ASSERT_EQ(game.combos.size(), std::size(expected));
  for (std::size_t i = 0; i < game.combos.size(); ++i) {
    SCOPED_TRACE(expected[i].a + " + " + expected[i].b);
    EXPECT_EQ(game.combos[i].a, expected[i].a);
    EXPECT_EQ(game.combos[i].b, expected[i].b);
    EXPECT_EQ(kinds(game.combos[i].actions), expected[i].actions);
  }
  EXPECT_EQ(game.genericUse.size(), 4u);
  // The last test in this file reads genericCombine[1], so it needs at least these two lines.
  EXPECT_EQ(game.genericCombine.size(), 2u);
}

// Preparation over this part alone: no two places claim one key with different texts, and every
// family of keys has the size the translations are written for.
TEST_F(QuorrilItems, PreparationGivesTheShippedKeyCounts) {
  // A new definition without the fixture's sideboard, so that only the texts of this part are
  // prepared.
  CaseDefinition part;
  detail::addItemsDocumentsPuzzles(part);
  const PreparedCase prepared = prepareCase(part, types, StringTable{});
  // Serves as the list of families to count, and starts each at zero so that a family without any
  // key still appears and fails the comparison by its number.
  std::map<std::string, int> counts{{"combo", 0}, {"doc", 0}, {"generic", 0}, {"item", 0}, {"puzzle", 0}};
  for (const auto& [key, text] : prepared.strings) {
    // The family is the text before the first dot, so item.note3.name counts under item. For a key
    // without a dot, find gives npos and substr returns the whole key.
    auto family = counts.find(key.substr(0, key.find('.')));
    if (family == counts.end()) continue;  // the titles and the like belong to other parts
    ++family->second;
    EXPECT_FALSE(text.empty()) << key;
  }
  // Some of these follow from the tables above. 19 items with a name and a description make 38,
  // and the two variants add one description each: 40. Eight combinations with one say each and
  // two journal entries make 10. Four generic use lines and two combine lines make 6.
  const std::map<std::string, int> expected{{"combo", 10}, {"doc", 48}, {"generic", 6}, {"item", 40}, {"puzzle", 65}};
  EXPECT_EQ(counts, expected);
  EXPECT_EQ(*prepared.strings.find("item.note3.desc_alt"), part.items.find("note3")->variants[0].desc);
  EXPECT_TRUE(prepared.strings.contains("puzzle.lena_phone.on.call:015903726481.b1.say"));
  EXPECT_TRUE(prepared.strings.contains("combo.torn_bc.torn_a.journal"));
}

// ─── Played through the engine ───────────────────────────────────────────────────────────────────

TEST_F(QuorrilItems, BothWaysOfMendingTheNoteEndWithZofiasNoteOnly) {
  struct Case {
    std::string name;
    std::vector<Command> steps;
  };
  // Each command names its two pieces in the reverse of the order in the combination list, so
  // these runs also show that the lookup works both ways round.
  const Case cases[] = {
      {"top and left first, named in reverse",
       {Command::combine("torn_b", "torn_a"), Command::combine("torn_c", "torn_ab")}},
      {"the two lower corners first", {Command::combine("torn_c", "torn_b"), Command::combine("torn_a", "torn_bc")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The blister takes no part in the mending. It has to stay, and stay first, while the three
    // pieces give way to zofia_note.
    GameState state = holding({"blister", "torn_a", "torn_b", "torn_c"});
    for (const Command& step : c.steps) {
      CommandResult result = run(state, step);
      ASSERT_TRUE(result.ok);
      state = result.state;
    }
    EXPECT_EQ(state.inventory, (std::vector<std::string>{"blister", "zofia_note"}));
    EXPECT_TRUE(state.hasFlag("zofia_number"));
    // Only the completing combination writes to the journal; the first join of two pieces adds
    // nothing there.
    EXPECT_EQ(state.journal.size(), 1u);
  }
}

// This pair has its own entry in the combination list, holding a single say. The command therefore
// counts as ok although nothing changes, unlike the scissors with the tea towel below, which have
// no entry.
TEST_F(QuorrilItems, TopAndRightCornerOnlyNarrate) {
  const GameState before = holding({"torn_a", "torn_b", "torn_c"});
  const CommandResult result = run(before, Command::combine("torn_a", "torn_c"));
  EXPECT_TRUE(result.ok);
  ASSERT_EQ(result.events.size(), 1u);
  EXPECT_EQ(result.events[0].type, "say");
  EXPECT_EQ(result.state.inventory, before.inventory);
  EXPECT_TRUE(result.state.flags.empty());
}

// The item keeps its id throughout. Its look is worked out by itemView from the definition and the
// state, so the same id gives two different views before and after the command that sets the flag.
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

// No combination names this pair, so the command is not ok, yet it still produces one event whose
// key comes from the generic list.
TEST_F(QuorrilItems, UselessCombinationsFallBackToTheGenericLines) {
  const CommandResult result = run(holding({"scissors", "tea_towel"}), Command::combine("scissors", "tea_towel"));
  EXPECT_FALSE(result.ok);
  ASSERT_EQ(result.events.size(), 1u);
  // The shared rotation is advanced before the pick, so a new game starts on the second line.
  EXPECT_EQ(result.events[0].key, game.genericCombine[1]);
}

}  // namespace
}  // namespace velmora::quorril
