// Text keys derived from a text's place, the translator with its fallbacks and placeholders, the
// language list and choice, and the built-in English interface table.

#include "velmora/content/text.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace velmora {

using namespace velmora::authoring;
namespace {

// The compiler passes the literal's length, so the parse covers exactly the characters between the
// raw string's delimiters and does not look for a terminating zero.
Json operator""_j(const char* text, std::size_t size) { return Json::parse(text, text + size); }

using Keys = std::vector<std::string>;

// Entries are put in the order of the list. Tests compare whole key sequences, so the order
// written in a test's braces is part of what it checks.
StringTable tableOf(std::initializer_list<std::pair<const char*, const char*>> entries) {
  StringTable table;
  for (const auto& [key, text] : entries) table.put(key, text);
  return table;
}

// Returns the keys in the table's own iteration order, so a comparison with a Keys list checks
// order as well as content. The empty default prefix matches every key.
Keys keysOf(const StringTable& table, const std::string& prefix = "") {
  Keys keys;
  for (const auto& [key, text] : table) {
    // rfind with start position 0 can only match at the very beginning, which makes this a prefix
    // test. "item.note.name" passes for "item.", while a key with "item." further inside does not.
    if (key.rfind(prefix, 0) == 0) keys.push_back(key);
  }
  return keys;
}

// A failed lookup reads as a text no test expects, instead of crashing the run.
std::string textOf(const StringTable& table, const std::string& key) {
  const std::string* text = table.find(key);
  return text ? *text : "<no entry " + key + ">";
}

// The smallest case the case format accepts: one scene "room" with one hotspot "box".
CaseDefinition smallCase() {
  // These texts produce keys of their own in every prepared case: game.title, game.subtitle,
  // case.title, scene.room.name and scene.room.box.name. Tests that look at one area therefore
  // filter by prefix, and a new text here would also have to be added to the full list in
  // EveryPlaceIsKeyedInCaseOrder.
  CaseDefinition game;
  game.id = "t";
  game.title = "A small case";
  game.subtitle = "For the key tests";
  game.start.scene = "room";
  game.notes.title = "Case file";
  Scene room;
  room.name = "Room";
  room.image = "room.webp";
  room.hotspots.push_back(makeHotspot("box", "Box", rectShape(10, 10, 20, 20)));
  game.scenes.put("room", room);
  return game;
}

// OrderedMap hands out its values read-only; the tests own the case, so they write through.
Scene& roomOf(CaseDefinition& game) { return const_cast<Scene&>(*game.scenes.find("room")); }
// The box is hotspot 0 because smallCase pushes it first. Tests that add hotspots must append
// them, or this would return a different one.
Hotspot& boxOf(CaseDefinition& game) { return roomOf(game).hotspots[0]; }

// With the default empty interface table, the resulting strings come from the case alone. Tests
// about interface texts pass their own small table instead of the built-in one.
PreparedCase prepare(const CaseDefinition& game, const StringTable& interface = {}) {
  return prepareCase(game, builtinPuzzleTypes(), interface);
}

// Turns the outcome into a string, so one EXPECT_EQ checks both that preparation failed and why.
// Success gives "no fault", which then shows up in the failure message. Only CaseFault is caught;
// an exception of another type goes on to the test framework.
std::string faultOf(const CaseDefinition& game, const PuzzleTypes& types = builtinPuzzleTypes()) {
  try {
    prepareCase(game, types, {});
  } catch (const CaseFault& fault) {
    return fault.what();
  }
  return "no fault";
}

// The namespace decides the middle part of the keys. With "pawn", a block "label_loan" becomes
// doc.pawn.label_loan whatever the document's id; with nullopt the id is used, so "copy" gives
// doc.copy.body.
Document documentWith(std::optional<std::string> ns, std::vector<TextBlock> blocks) {
  Document document;
  document.size = {400, 300};
  document.ns = std::move(ns);
  document.blocks = std::move(blocks);
  return document;
}

// The optional parts select the kind of block. Text alone gets a derived key, text with a key is
// stored under that key, a key alone refers to a text registered elsewhere, and a literal gets no
// key at all.
TextBlock block(std::string name, std::optional<std::string> text, std::optional<std::string> key = {},
                std::optional<std::string> literal = {}) {
  TextBlock b;
  b.name = std::move(name);
  b.text = std::move(text);
  b.key = std::move(key);
  b.literal = std::move(literal);
  return b;
}

// ─── Action and branch lists ─────────────────────────────────────────────────────────────────────

TEST(TextKeys, BranchAndActionListsNumberOnlyWhatRepeats) {
  // Branches count from 0 and actions from 1, and a number appears only if there is more than one
  // of its kind. Actions are counted per kind within their branch: two says in the first branch
  // and one in the second give .b0.say1, .b0.say2 and .b1.say.
  struct Case {
    std::string name;
    BranchList click;
    Keys expected;  // after "scene.room.box.click"
  };
  const std::vector<Case> cases = {
      {"one branch has no b0", {branchAlways({say("A box.")})}, {".say"}},
      {"two branches are b0 and b1",
       {branchIf({"open"}, {say("Empty.")}), branchAlways({say("Shut.")})},
       {".b0.say", ".b1.say"}},
      {"two says are say1 and say2", {branchAlways({say("One."), say("Two.")})}, {".say1", ".say2"}},
      {"a say and a journal keep plain names", {branchAlways({say("Hm."), journal("A box.")})}, {".say", ".journal"}},
      {"doc with caption between say and journal",
       {branchAlways({say("Paper."), doc("Letter", {docRef("letter")}, "Folded twice"), journal("Read it.")})},
       {".say", ".doc.title", ".doc.caption", ".journal"}},
      {"doc without caption gives only its title", {branchAlways({doc("Letter", {docRef("letter")})})}, {".doc.title"}},
      {"two docs are doc1 and doc2",
       {branchAlways({doc("Front", {docRef("a")}), doc("Back", {docRef("b")}, "Reverse")})},
       {".doc1.title", ".doc2.title", ".doc2.caption"}},
      {"ordinals run per branch",
       {branchIf({"x"}, {say("A."), say("B.")}), branchAlways({say("C.")})},
       {".b0.say1", ".b0.say2", ".b1.say"}},
      {"actions without text give nothing", {branchAlways({goTo("hall"), set({"seen"}), give("key")})}, {}},
      {"an empty list gives nothing", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CaseDefinition game = smallCase();
    boxOf(game).click = c.click;
    // The hotspot's own name is keyed before its click list, so it heads the expected sequence
    // even in the rows whose actions carry no text.
    Keys expected = {"scene.room.box.name"};
    for (const auto& suffix : c.expected) expected.push_back("scene.room.box.click" + suffix);
    // Comparing the complete list also catches extra keys, such as a stray .b0 or a caption key
    // for a doc without one. The trailing dot in the prefix keeps scene.room.name out of the
    // result.
    EXPECT_EQ(keysOf(prepare(game).strings, "scene.room.box."), expected);
  }
}

TEST(TextKeys, FieldsReceiveTheirKeysAndPagesKeepTheirReferences) {
  CaseDefinition game = smallCase();
  boxOf(game).click = {branchAlways({say("Paper."), doc("Letter", {docRef("letter")}, "Folded")})};
  const PreparedCase prepared = prepare(game);
  // Both references point into the prepared case, so prepared has to stay alive while they are
  // read. In that copy the text fields hold keys, and the wording has moved to prepared.strings.
  const Action& spoken = prepared.game.scenes.find("room")->hotspots[0].click[0].actions[0];
  const Action& shown = prepared.game.scenes.find("room")->hotspots[0].click[0].actions[1];
  EXPECT_EQ(spoken.say, "scene.room.box.click.say");
  EXPECT_EQ(shown.doc->title, "scene.room.box.click.doc.title");
  EXPECT_EQ(shown.doc->caption, "scene.room.box.click.doc.caption");
  // Pages name documents rather than hold words for the player, so they keep their "doc:"
  // reference and get no key.
  EXPECT_EQ(shown.doc->pages, std::vector<std::string>{"doc:letter"});
  EXPECT_EQ(textOf(prepared.strings, "scene.room.box.click.doc.caption"), "Folded");
}

TEST(TextKeys, UseBranchesAreKeyedPerItemInMapOrder) {
  CaseDefinition game = smallCase();
  OrderedMap<BranchList> use;
  // "pen" goes in before "blister" on purpose. An implementation that sorted the items would put
  // blister first and fail the order check below.
  use.put("pen", {branchAlways({say("Scribble.")})});
  use.put("blister", {branchIf({"a"}, {say("Crush."), journal("Pills.")}), branchAlways({say("No.")})});
  boxOf(game).use = use;
  const PreparedCase prepared = prepare(game);
  EXPECT_EQ(keysOf(prepared.strings, "scene.room.box.use."),
            (Keys{"scene.room.box.use.pen.say", "scene.room.box.use.blister.b0.say",
                  "scene.room.box.use.blister.b0.journal", "scene.room.box.use.blister.b1.say"}));
  const Hotspot& box = prepared.game.scenes.find("room")->hotspots[0];
  EXPECT_EQ(box.use.entries()[0].first, "pen");
  // Index 1 is the fallback branch, the one whose key carries b1. This shows that the number in
  // the key matches the branch's position in the list.
  EXPECT_EQ(box.use.find("blister")->at(1).actions[0].say, "scene.room.box.use.blister.b1.say");
}

// ─── Items, ranks, interface ─────────────────────────────────────────────────────────────────────

TEST(TextKeys, DescribedItemVariantsAreNumberedOnlyWhenThereAreSeveral) {
  struct Case {
    std::string name;
    std::vector<ItemVariant> variants;
    Keys expected;
  };
  const ItemVariant wet{{"wet"}, "It is wet now.", std::nullopt, std::nullopt};
  const ItemVariant torn{{"torn"}, "It is torn now.", std::nullopt, std::nullopt};
  const ItemVariant iconOnly{{"lit"}, std::nullopt, "lit.webp", std::nullopt};
  // An empty description counts as none, just like a missing one. In the row {iconOnly, blank,
  // wet} only wet is described, so its key is a plain desc_alt although it is the third variant.
  const ItemVariant blank{{"dry"}, "", std::nullopt, std::nullopt};
  // Numbers follow the described variants and not their positions. In {wet, iconOnly, torn} the
  // torn variant is third in the list but second among the described ones, so it gets desc_alt2.
  const std::vector<Case> cases = {
      {"no variants", {}, {"item.note.name", "item.note.desc"}},
      {"one described", {iconOnly, blank, wet}, {"item.note.name", "item.note.desc", "item.note.desc_alt"}},
      {"two described",
       {wet, iconOnly, torn},
       {"item.note.name", "item.note.desc", "item.note.desc_alt1", "item.note.desc_alt2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CaseDefinition game = smallCase();
    game.items.put("note", Item{"Note", "A note.", "note.webp", {}, c.variants});
    const PreparedCase prepared = prepare(game);
    EXPECT_EQ(keysOf(prepared.strings, "item."), c.expected);
    for (const ItemVariant& variant : prepared.game.items.find("note")->variants) {
      // Of the variants used here only iconOnly has an icon, so the icon picks out the one that
      // must not be given a description key.
      if (variant.icon) {
        EXPECT_FALSE(variant.desc.has_value()) << "a variant without desc stays without";
      }
    }
  }
}

// The slug lowercases letters and turns spaces into underscores but keeps punctuation:
// "Sharp-Eyed, Mostly." retains its hyphen, comma and full stop. ordinalSuffix takes the count
// first and the position second, so (12, 10) gives "10", and a count of 0 or 1 gives an empty
// suffix.
TEST(TextKeys, RankSlugAndOrdinalSuffix) {
  EXPECT_EQ(rankSlug("Master Detective"), "master_detective");
  EXPECT_EQ(rankSlug("Sharp-Eyed, Mostly."), "sharp-eyed,_mostly.");
  EXPECT_EQ(rankSlug("Rookie"), "rookie");
  EXPECT_EQ(ordinalSuffix(0, 1), "");
  EXPECT_EQ(ordinalSuffix(1, 1), "");
  EXPECT_EQ(ordinalSuffix(2, 1), "1");
  EXPECT_EQ(ordinalSuffix(12, 10), "10");
}

TEST(TextKeys, CaseInterfaceTextsWinAndLeaveTheUiMapEmpty) {
  CaseDefinition game = smallCase();
  game.ui.put("ui.menu.continue", "Continue investigation");
  game.ui.put("ui.menu.tagline", "Berlin, a Sunday");
  // The interface table is loaded first and the case's ui texts are laid over it.
  // "ui.menu.continue" takes the case's wording but keeps its place ahead of "ui.menu.quit", while
  // the new "ui.menu.tagline" is appended at the end.
  const PreparedCase prepared = prepare(
      game, tableOf({{"language.name", "English"}, {"ui.menu.continue", "Continue"}, {"ui.menu.quit", "Quit"}}));
  EXPECT_EQ(keysOf(prepared.strings, "ui."), (Keys{"ui.menu.continue", "ui.menu.quit", "ui.menu.tagline"}));
  EXPECT_EQ(textOf(prepared.strings, "ui.menu.continue"), "Continue investigation");
  EXPECT_EQ(textOf(prepared.strings, "language.name"), "English");
  // Once merged, the interface texts live in the string table alone, so the prepared case does not
  // carry them a second time.
  EXPECT_TRUE(prepared.game.ui.empty());
}

// ─── Documents ───────────────────────────────────────────────────────────────────────────────────

TEST(TextKeys, DocumentBlocksTakeTheirKeyAndLoseTheirText) {
  CaseDefinition game = smallCase();
  game.documents.put("ticket_a",
                     documentWith("pawn", {block("label_loan", "Loan"), block("no", std::nullopt, {}, "No. 4471")}));
  game.documents.put("ticket_b",
                     documentWith("pawn", {block("label_loan", "Loan"), block("stamp", "PAID", "doc.stamp.paid")}));
  game.documents.put("copy", documentWith(std::nullopt, {block("body", "Copy"),
                                                         block("shared", std::nullopt, "doc.pawn.label_loan")}));
  const PreparedCase prepared = prepare(game);
  // Six blocks leave three keys. The second "Loan" repeats an existing key with the same text,
  // which is allowed; the literal has no key; and the key-only block adds no entry. The stamp's
  // explicit key replaces doc.pawn.stamp, which would otherwise have been derived.
  EXPECT_EQ(keysOf(prepared.strings, "doc."), (Keys{"doc.pawn.label_loan", "doc.stamp.paid", "doc.copy.body"}));

  const TextBlock& keyed = prepared.game.documents.find("ticket_b")->blocks[0];
  EXPECT_EQ(keyed.key, "doc.pawn.label_loan");
  EXPECT_FALSE(keyed.text.has_value());
  const TextBlock& literal = prepared.game.documents.find("ticket_a")->blocks[1];
  EXPECT_EQ(literal.literal, "No. 4471");
  EXPECT_FALSE(literal.key.has_value());
  const TextBlock& keyOnly = prepared.game.documents.find("copy")->blocks[1];
  EXPECT_EQ(keyOnly.key, "doc.pawn.label_loan");
  EXPECT_FALSE(keyOnly.text.has_value());
  EXPECT_EQ(textOf(prepared.strings, *keyOnly.key), "Loan") << "shows the text the pawn tickets registered";
}

// Repeating a key is harmless while the text is the same, as the two "Loan" labels above show.
// Here the texts differ, and preparation must stop with a fault naming the key, because one entry
// cannot serve both places.
TEST(TextKeys, OneKeyWithTwoTextsFailsPreparation) {
  struct Case {
    std::string name;
    std::function<void(CaseDefinition&)> edit;
    std::string fault;
  };
  const std::vector<Case> cases = {
      {"shared namespace, different block text",
       [](CaseDefinition& g) {
         g.documents.put("ticket_a", documentWith("pawn", {block("label_loan", "Loan")}));
         g.documents.put("ticket_b", documentWith("pawn", {block("label_loan", "Pledge")}));
       },
       "text key doc.pawn.label_loan is produced twice with different text"},
      {"a decal's own key taken by a hotspot name",
       [](CaseDefinition& g) {
         // The decal claims the key that the box derives for its name. One place says "Happy
         // birthday" and the other "Box", so the clash is found although one key is written by
         // hand and the other is computed.
         Scene& room = roomOf(g);
         Overlay decal;
         decal.type = "decal";
         decal.text = DecalText{"scene.room.box.name", "Happy birthday", 0.5, 0.5, 20, 0, "hand", "#333"};
         room.overlays.push_back(decal);
       },
       "text key scene.room.box.name is produced twice with different text"},
      {"case interface text clashing with a derived key",
       [](CaseDefinition& g) { g.ui.put("game.title", "Another title"); },
       "text key game.title is produced twice with different text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row edits a fresh case, so a clash set up by one row cannot cause the fault expected by
    // the next.
    CaseDefinition game = smallCase();
    c.edit(game);
    EXPECT_EQ(faultOf(game), c.fault);
  }
}

// ─── Puzzles ─────────────────────────────────────────────────────────────────────────────────────

TEST(TextKeys, PuzzleOfUnknownTypeFailsPreparation) {
  // "vault" is not among the built-in types, so there are no text fields to look up for it. The
  // fault gives the puzzle's id as well as the type, which lets an author find the entry.
  CaseDefinition game = smallCase();
  game.puzzles.put("safe", Puzzle{"vault", Json::object(), {}});
  EXPECT_EQ(faultOf(game), "puzzle safe has unknown type vault");
}

TEST(TextKeys, TextPathsWalkParamsWithOneBasedPositions) {
  // This is a local copy, so adding "quiz" does not change the types that other tests get from
  // builtinPuzzleTypes.
  PuzzleTypes types = builtinPuzzleTypes();
  types["quiz"] = PuzzleType{};
  // A star stands for every element of a list and becomes its position, counted from 1, in the
  // key. Paths are worked through one after another, so both question texts are keyed before the
  // first option. A path that meets a different shape yields nothing, as with "answers", which is
  // a plain string here.
  types["quiz"].textFields = {"title", "subtitle", "questions.*.question", "questions.*.options.*", "answers.*"};
  CaseDefinition game = smallCase();
  OrderedMap<BranchList> on;
  // The outcome name goes into the key unchanged, colon included:
  // puzzle.final_call.on.call:110.say.
  on.put("call:110", {branchAlways({say("Nobody answers.")})});
  game.puzzles.put("final_call", Puzzle{"quiz", R"({
    "title": "The call", "subtitle": 7, "answers": "not a list",
    "questions": [
      {"question": "Who?", "options": ["Lena", "Marek"], "right": 1},
      {"question": "Why?", "options": ["Debts", "Love", "Spite"]},
      {"options": "loose"}
    ]})"_j,
                                        on});
  const PreparedCase prepared = prepareCase(game, types, {});
  EXPECT_EQ(keysOf(prepared.strings, "puzzle."),
            (Keys{"puzzle.final_call.title", "puzzle.final_call.questions.1.question",
                  "puzzle.final_call.questions.2.question", "puzzle.final_call.questions.1.options.1",
                  "puzzle.final_call.questions.1.options.2", "puzzle.final_call.questions.2.options.1",
                  "puzzle.final_call.questions.2.options.2", "puzzle.final_call.questions.2.options.3",
                  "puzzle.final_call.on.call:110.say"}));
  EXPECT_EQ(textOf(prepared.strings, "puzzle.final_call.questions.2.options.3"), "Spite");
  const Json& params = prepared.game.puzzles.find("final_call")->params;
  // JSON positions count from 0 and keys from 1, so questions[1].options[2] holds the key ending
  // in questions.2.options.3.
  EXPECT_EQ(params["questions"][1]["options"][2], "puzzle.final_call.questions.2.options.3");
  EXPECT_EQ(params["subtitle"], 7) << "a value that is not a text is left alone";
  EXPECT_EQ(params["questions"][0]["right"], 1);
  // The third question has a string where the path expects a list, so the string stays as written
  // and no key is made for it.
  EXPECT_EQ(params["questions"][2]["options"], "loose");
}

// ─── The whole order ─────────────────────────────────────────────────────────────────────────────

// One text in every kind of place, to pin down both the keys and the order they enter the table.
CaseDefinition everyPlaceCase() {
  CaseDefinition game = smallCase();
  game.ui.put("ui.menu.tagline", "Berlin, Sunday");
  game.intro = StoryRecord{"Sunday", "intro.webp", {"You wake.", "Your head hurts."}, "Begin", std::nullopt};
  game.start.opening = "Where am I?";
  // An empty string stands for having no first entry. It must not produce a key, which is why the
  // expected list goes from story.opening straight to case.title.
  game.start.journal = "";
  game.notes.people.push_back(
      Person{"zofia", "Zofia", "Mother", "A paramedic.", {}, PersonExtra{{"late"}, "Late shift."}});
  game.notes.evidence.push_back(Evidence{"ev_pill", "Pill", "Crushed."});
  game.items.put("note", Item{"Note", "A note.", "note.webp", {}, {ItemVariant{{"wet"}, "Wet.", {}, {}}}});

  Scene& room = roomOf(game);
  room.onFirstEnter = {say("Stale air.")};
  // An action without text in a scene hook. The expected list has no on_leave key, so a hook adds
  // entries only through the texts its actions carry.
  room.onLeave = {set({"left_room"})};
  room.exits.push_back(makeExit(ExitDir::Back, "hall", "Hall"));
  // This exit has no target and only speaks, so it yields two keys: exit.left for its label and
  // exit.left.say for the line. Exits are told apart by direction.
  room.exits.push_back(Exit{ExitDir::Left, std::nullopt, "Balcony", {say("Locked.")}});
  Overlay decal;
  decal.type = "decal";
  // A decal brings its full key with it, which is used as it stands. The key says "scene.calendar"
  // although the decal sits in "room", so it must not be rebuilt from the place.
  decal.text = DecalText{"scene.calendar.bday", "Oma 80!", 0.4, 0.3, 18, -4, "hand", "#a22"};
  room.overlays.push_back(decal);
  Overlay picture;
  picture.type = "image";
  // Same text record, but the overlay type is "image". The type decides, so "scene.never" must not
  // reach the table and the text must stay as it is.
  picture.text = DecalText{"scene.never", "Not a text field", 0, 0, 0, 0, "", ""};
  room.overlays.push_back(picture);
  room.hotspots[0].click = {branchAlways({say("A box.")})};
  room.hotspots[0].use.put("note", {branchAlways({say("It fits.")})});
  room.hotspots.push_back(makeZoomHotspot("shelf", "Shelf", rectShape(0, 0, 5, 5), "room"));

  game.combos.push_back(Combo{"note", "pen", {say("You doodle.")}});
  game.genericUse = {"No.", "Nope."};
  // Generic lines are numbered even when there is just one, giving generic.combine.1. This differs
  // from actions, where a single say has no number; story paragraphs, objectives and hints follow
  // the generic rule.
  game.genericCombine = {"Those don't go."};
  OrderedMap<BranchList> on;
  on.put("solved", {branchAlways({say("Click."), journal("Opened.")})});
  // Title and prompt are text fields of the "combination" type, but the code is not. It has to
  // remain "0412" in params, since turning it into a key would replace the digits themselves.
  game.puzzles.put("lock", Puzzle{"combination", R"({"title": "Lock", "prompt": "Digits", "code": "0412"})"_j, on});
  game.epilogue = StoryRecord{"Afterwards", "end.webp", {"It is over."}, "Close", "outro.mp4"};
  game.ranks.push_back(Rank{90, "Master Detective", "Well done."});
  game.objectives.push_back(Objective{"Find the earring", {}, {}});
  game.hints.push_back(Hint{{}, "Look at the box.", {}});
  game.documents.put("letter", documentWith(std::nullopt, {block("body", "Dear Zofia")}));
  return game;
}

TEST(TextKeys, EveryPlaceIsKeyedInCaseOrder) {
  const PreparedCase prepared = prepare(everyPlaceCase(), tableOf({{"language.name", "English"}}));
  // The sequence is a contract in itself: interface texts come first, then the case's parts in a
  // fixed order. Within the room it runs name, hooks, exits, decals, hotspots. When a new kind of
  // text is added, its keys belong here at the point where preparation registers them.
  const Keys expected = {"language.name",
                         "ui.menu.tagline",
                         "game.title",
                         "game.subtitle",
                         "story.intro.heading",
                         "story.intro.1",
                         "story.intro.2",
                         "story.intro.finish",
                         "story.opening",
                         "case.title",
                         "people.zofia.name",
                         "people.zofia.role",
                         "people.zofia.text",
                         "people.zofia.extra",
                         "evidence.ev_pill.name",
                         "evidence.ev_pill.text",
                         "item.note.name",
                         "item.note.desc",
                         "item.note.desc_alt",
                         "scene.room.name",
                         "scene.room.on_first_enter.say",
                         "scene.room.exit.back",
                         "scene.room.exit.left",
                         "scene.room.exit.left.say",
                         "scene.calendar.bday",
                         "scene.room.box.name",
                         "scene.room.box.click.say",
                         "scene.room.box.use.note.say",
                         "scene.room.shelf.name",
                         "combo.note.pen.say",
                         "generic.use.1",
                         "generic.use.2",
                         "generic.combine.1",
                         "puzzle.lock.title",
                         "puzzle.lock.prompt",
                         "puzzle.lock.on.solved.say",
                         "puzzle.lock.on.solved.journal",
                         "story.epilogue.heading",
                         "story.epilogue.1",
                         "story.epilogue.finish",
                         "rank.master_detective.title",
                         "rank.master_detective.text",
                         "objective.1",
                         "hint.1",
                         "doc.letter.body"};
  EXPECT_EQ(keysOf(prepared.strings), expected);
  EXPECT_EQ(textOf(prepared.strings, "scene.calendar.bday"), "Oma 80!");

  const CaseDefinition& game = prepared.game;
  EXPECT_EQ(game.title, "game.title");
  EXPECT_EQ(game.start.opening, "story.opening");
  EXPECT_EQ(game.start.journal, "") << "an empty first journal entry is not a text";
  EXPECT_EQ(game.notes.people[0].extra->text, "people.zofia.extra");
  EXPECT_EQ(game.scenes.find("room")->overlays[0].text->text, "scene.calendar.bday");
  EXPECT_EQ(game.scenes.find("room")->overlays[1].text->text, "Not a text field");
  EXPECT_EQ(game.puzzles.find("lock")->params["code"], "0412");
  EXPECT_EQ(game.ranks[0].title, "rank.master_detective.title");
  // File names are not translated, so the video keeps its value while the texts of the same record
  // become keys.
  EXPECT_EQ(game.epilogue->video, "outro.mp4");
}

TEST(TextKeys, AuthoredCaseIsLeftUnchanged) {
  const CaseDefinition authored = everyPlaceCase();
  // A JSON snapshot compares the whole case at once, nested lists included, without naming every
  // field.
  const Json before = caseToJson(authored);
  const PreparedCase prepared = prepare(authored, tableOf({{"language.name", "English"}}));
  EXPECT_EQ(caseToJson(authored), before);
  // Guards the check above against passing for the wrong reason: the prepared copy must really
  // have changed while the authored case did not.
  EXPECT_NE(caseToJson(prepared.game), before);
}

// ─── Tables ──────────────────────────────────────────────────────────────────────────────────────

TEST(TextTables, JsonKeepsOrderAndRefusesNonTexts) {
  // "b" stands before "a" so that any sorting by key would show. The \n is a JSON escape that
  // becomes a real line break on reading and is escaped again by dump.
  const StringTable table = stringTableFromJson(R"({"b": "B", "a": "A\nline"})"_j);
  EXPECT_EQ(keysOf(table), (Keys{"b", "a"}));
  EXPECT_EQ(toJson(table).dump(), R"({"b":"B","a":"A\nline"})");
  // Two refusals: a value that is not a string, and a top level that is a list instead of an
  // object.
  EXPECT_THROW(stringTableFromJson(R"({"a": 1})"_j), CaseFault);
  EXPECT_THROW(stringTableFromJson(R"(["a"])"_j), CaseFault);
}

// ─── Translator ──────────────────────────────────────────────────────────────────────────────────

class TranslatorTest : public ::testing::Test {
 protected:
  StringTable english = tableOf({{"language.name", "English"},
                                 {"ui.toast.added", "Added to inventory: {item}"},
                                 {"greet", "Hello"},
                                 {"only.en", "English only"}});
  // German deliberately lacks "only.en", which lets the tests reach the fallback to English with a
  // key that does exist.
  StringTable german =
      tableOf({{"language.name", "Deutsch"}, {"ui.toast.added", "Eingesteckt: {item}"}, {"greet", "Hallo"}});
};

TEST_F(TranslatorTest, LooksUpActiveThenEnglishThenTheKey) {
  struct Case {
    std::string name;
    const StringTable* active;
    std::string key;
    std::string expected;
    Keys missing;
  };
  // Missing means absent from the active table, not absent everywhere. "only.en" is reported
  // although English supplies a text, and without an active table even "greet" is reported. A key
  // found nowhere is returned itself, which lets plain wording pass through unchanged.
  const std::vector<Case> cases = {
      {"active hit", &german, "greet", "Hallo", {}},
      {"falls back to English", &german, "only.en", "English only", {"only.en"}},
      {"nowhere gives the key", &german, "no.such.key", "no.such.key", {"no.such.key"}},
      {"plain text comes back as it is", &german, "Just words.", "Just words.", {"Just words."}},
      {"no active table falls back", nullptr, "greet", "Hello", {"greet"}},
      {"English active misses only what exists nowhere", &english, "greet", "Hello", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A translator collects misses over its lifetime, so each row needs a new one for its list to
    // hold that row's key alone.
    Translator tr(c.active, english);
    EXPECT_EQ(tr.t(c.key), c.expected);
    EXPECT_EQ(tr.missing(), c.missing);
  }
}

TEST_F(TranslatorTest, MissingKeysAreListedOnceInOrderOfFirstMiss) {
  Translator tr(&german, english);
  tr.t("only.en");
  tr.t("greet");
  tr.t("nowhere");
  tr.t("only.en");
  tr.t("nowhere");
  // Five lookups leave two entries: "greet" is found in German, and the repeated misses neither
  // add a second entry nor move the first.
  EXPECT_EQ(tr.missing(), (Keys{"only.en", "nowhere"}));
}

TEST_F(TranslatorTest, FillsPlaceholdersOfTheChosenText) {
  Translator tr(&german, english);
  EXPECT_EQ(tr.t("ui.toast.added", R"({"item": "Schlüssel"})"_j), "Eingesteckt: Schlüssel");
  Translator fallback(nullptr, english);
  EXPECT_EQ(fallback.t("ui.toast.added", R"({"item": "Key"})"_j), "Added to inventory: Key");
  // No table has this key, so the key itself becomes the text, and its placeholders are still
  // filled.
  EXPECT_EQ(fallback.t("{item} left", R"({"item": "Key"})"_j), "Key left");
}

TEST(Translator, PlaceholdersAreFilledInOnePass) {
  struct Case {
    std::string name;
    std::string text;
    Json params;
    std::string expected;
  };
  // A placeholder is a brace pair around lowercase letters and underscores; anything else is
  // copied as it is. In "{{item}}" the first brace starts no name and stays, {item} becomes X and
  // the last brace is left over, giving "{X}". Filled text is not read again, so "{a}{b}" with a =
  // "{b}" and b = "x" gives "{b}x".
  const std::vector<Case> cases = {
      {"item filled", "Added to inventory: {item}", R"({"item": "Torn note"})"_j, "Added to inventory: Torn note"},
      {"no params leave the placeholder", "Added to inventory: {item}", Json::object(), "Added to inventory: {item}"},
      {"params that are no record fill nothing", "{item}", R"(["x"])"_j, "{item}"},
      {"capitals and digits are never placeholders", "{Item} and {item2}",
       R"({"Item": "x", "item2": "y", "item": "z"})"_j, "{Item} and {item2}"},
      {"numbers in decimal", "Score: {score} / 100, {rate}, {whole}", R"({"score": 87, "rate": 2.5, "whole": 3.0})"_j,
       "Score: 87 / 100, 2.5, 3"},
      {"inserted text is not scanned again", "{a}{b}", R"({"a": "{b}", "b": "x"})"_j, "{b}x"},
      {"unknown names stay, known ones fill", "{found} of {total}", R"({"found": 3})"_j, "3 of {total}"},
      {"underscores belong to the name", "{rank_text}", R"({"rank_text": "Fine work.", "rank": "no"})"_j, "Fine work."},
      {"a stray brace before a placeholder", "{{item}}", R"({"item": "X"})"_j, "{X}"},
      {"unclosed and empty braces stay", "{item {} {", R"({"item": "X"})"_j, "{item {} {"},
      {"line breaks survive", "A\n{item}\n", R"({"item": "B"})"_j, "A\nB\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fillPlaceholders(c.text, c.params), c.expected);
  }
}

// ─── Languages ───────────────────────────────────────────────────────────────────────────────────

TEST(Locale, ListIsSortedByCodeAndNamedByTheTable) {
  const StringTable english = tableOf({{"language.name", "English"}});
  const StringTable russian = tableOf({{"language.name", "Русский"}});
  const StringTable german = tableOf({{"language.name", "Deutsch"}});
  const StringTable unnamed = tableOf({{"greet", "Hej"}});
  // The input is out of order on purpose. A table without "language.name" and a null table both
  // fall back to the code as the display name, so a language never disappears from the list for
  // want of a name.
  const auto list =
      localeList({{"ru-RU", &russian}, {"en-US", &english}, {"sv-SE", &unnamed}, {"de-DE", &german}, {"aa", nullptr}});
  std::vector<std::pair<std::string, std::string>> got;
  for (const auto& entry : list) got.emplace_back(entry.code, entry.name);
  EXPECT_EQ(got,
            (std::vector<std::pair<std::string, std::string>>{
                {"aa", "aa"}, {"de-DE", "Deutsch"}, {"en-US", "English"}, {"ru-RU", "Русский"}, {"sv-SE", "sv-SE"}}));
}

TEST(Locale, ChoiceTakesHandedThenStoredThenPreferred) {
  struct Case {
    std::string name;
    std::string stored;
    std::string handed;
    std::vector<std::string> preferred;
    std::string expected;
    bool write;
  };
  // A handed or preferred code may match by its primary subtag, so "de-AT" finds "de-DE" and "ru"
  // finds "ru-RU", but a stored code has to match exactly. If nothing fits, the result is "en-US".
  // Settings are written only when a handed code wins and the chosen code differs from the stored
  // one.
  const std::vector<Case> cases = {
      {"de-AT then en-GB", "", "", {"de-AT", "en-GB"}, "de-DE", false},
      {"fr-FR then ru-UA", "", "", {"fr-FR", "ru-UA"}, "ru-RU", false},
      {"fr-FR alone", "", "", {"fr-FR"}, "en-US", false},
      {"primary subtag ignores case", "", "", {"RU"}, "ru-RU", false},
      {"stored beats preferred", "de-DE", "", {"ru-RU"}, "de-DE", false},
      {"handed beats stored and is written", "de-DE", "ru", {"en-US"}, "ru-RU", true},
      {"handed equal to stored needs no write", "ru-RU", "ru-RU", {}, "ru-RU", false},
      {"handed but unavailable is ignored", "de-DE", "fr", {}, "de-DE", false},
      {"unavailable stored is ignored", "fr-FR", "", {"ru-RU"}, "ru-RU", false},
      {"stored must match exactly", "de-AT", "", {}, "en-US", false},
      {"empty everything", "", "", {}, "en-US", false},
  };
  const std::vector<std::string> available = {"de-DE", "en-US", "ru-RU"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LocaleChoice choice = chooseLocale(available, c.stored, c.handed, c.preferred);
    EXPECT_EQ(choice.code, c.expected);
    EXPECT_EQ(choice.writeSettings, c.write);
  }
}

TEST(Locale, ExactCodeBeatsAnEarlierCodeOfTheSameLanguage) {
  // "en-US" wins by exact match although "en-GB" comes first. "en-AU" has no exact match, so the
  // first available code with the subtag "en" is taken.
  EXPECT_EQ(chooseLocale({"en-GB", "en-US"}, "", "", {"en-US"}).code, "en-US");
  EXPECT_EQ(chooseLocale({"en-GB", "en-US"}, "", "", {"en-AU"}).code, "en-GB");
}

// ─── The built-in interface table ────────────────────────────────────────────────────────────────

TEST(TextInterface, BuiltInTableHoldsTheLanguageNameAndEightyNineUiKeys) {
  const StringTable& table = builtinInterfaceTable();
  // ASSERT ends the test here on a mismatch, so the entry checks below do not index into a table
  // of the wrong size.
  ASSERT_EQ(table.size(), 93u);
  EXPECT_EQ(table.entries()[0], (StringTable::Entry{"language.name", "English"}));
  // Starts at 1 because entry 0 is the language name, the one key outside "ui.".
  for (std::size_t i = 1; i < table.size(); ++i) {
    const std::string& key = table.entries()[i].first;
    SCOPED_TRACE(key);
    EXPECT_EQ(key.rfind("ui.", 0), 0u);
    EXPECT_NE(key.rfind("ui.phone.", 0), 0u) << "the phone belongs to the case";
    // The tagline describes a particular story, so the case supplies it through its own ui texts,
    // as everyPlaceCase does.
    EXPECT_NE(key, "ui.menu.tagline");
    EXPECT_FALSE(table.entries()[i].second.empty());
  }
}

TEST(TextInterface, BuiltInTextsAndTheirPlaceholders) {
  const StringTable& table = builtinInterfaceTable();
  EXPECT_EQ(textOf(table, "ui.menu.continue"), "Continue");
  EXPECT_EQ(textOf(table, "ui.toast.added"), "Added to inventory: {item}");
  EXPECT_EQ(textOf(table, "ui.dialogue.you"), "You: \u201c{text}\u201d");
  EXPECT_EQ(textOf(table, "ui.ending.summary"),
            "THE END\n\n{rank}\n\n{rank_text}\n\nScore: {score} / 100\nEvidence found: {found} of {total}\n"
            "Mistakes: {mistakes}\nTime on the clock: {clock}");
  // The search includes the blank line, so {fullscreen} must begin a paragraph of its own and not
  // merely occur somewhere in the help text.
  EXPECT_NE(textOf(table, "ui.help.pointer").find("\n\n{fullscreen}"), std::string::npos);
  EXPECT_NE(textOf(table, "ui.help.touch").find("\n\n"), std::string::npos);

  // Only the documented placeholders occur, so every view knows what to fill.
  const std::set<std::string> known = {"time",  "date", "item",      "text",  "fullscreen", "found",
                                       "total", "rank", "rank_text", "score", "mistakes",   "clock", "place"};
  for (const auto& [key, text] : table) {
    SCOPED_TRACE(key);
    // Visits every opening brace and takes the name up to the next closing one. For "{item}" the
    // braces are at 0 and 5, so substr(1, 4) gives "item". The assertion comes first because an
    // unclosed brace would leave close at npos and make the length meaningless.
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
      const std::size_t close = text.find('}', open);
      ASSERT_NE(close, std::string::npos);
      EXPECT_EQ(known.count(text.substr(open + 1, close - open - 1)), 1u);
    }
  }
  // The built-in table serves as both active and fallback table, so an empty missing list proves
  // that the key was found directly.
  Translator tr(&table, table);
  EXPECT_EQ(tr.t("ui.toast.added", R"({"item": "Torn note"})"_j), "Added to inventory: Torn note");
  EXPECT_TRUE(tr.missing().empty());
}

}  // namespace
}  // namespace velmora
