// The shipped case's text keys: their families and the keys the translations and voice files are
// filed under.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "velmora/content/quorril.hpp"
#include "velmora/content/text.hpp"

namespace velmora {
namespace {

using Keys = std::vector<std::string>;

// Prepares the whole shipped case with the built-in interface texts and checks which keys come out
// and what some of them hold. The prepared case is a local static, built on first use and then
// only read, so the tests share one table and can run in any order. Small helpers pick keys by
// prefix or look up one text, and the tests compare their results with lists written out here or
// with the authored case.
const PreparedCase& shipped() {
  static const PreparedCase prepared =
      prepareCase(quorril::authoredCase(), quorril::puzzleTypes(), builtinInterfaceTable());
  return prepared;
}

// Keeps the order of the table, and the expected lists depend on it: for the blister on the mug,
// say comes before journal, which no alphabetical sort would give.
Keys keysWithPrefix(const std::string& prefix) {
  Keys keys;
  for (const auto& [key, text] : shipped().strings) {
    // Searching backwards from position 0 can match only at the start of the key, so this is a
    // plain prefix test.
    if (key.rfind(prefix, 0) == 0) keys.push_back(key);
  }
  return keys;
}

// A missing key gives a marker with its name, so a comparison fails with a readable message
// instead of reading through a null pointer.
std::string textOf(const std::string& key) {
  const std::string* text = shipped().strings.find(key);
  return text ? *text : "<no entry " + key + ">";
}

// A key without a dot comes back whole, because find then gives npos and substr takes everything.
std::string firstSegment(const std::string& key) { return key.substr(0, key.find('.')); }

std::string joined(const Keys& keys) {
  std::string out;
  for (const auto& key : keys) out += "\n  " + key;
  return out;
}

// Every key belongs to one of the families the translations and voice files are filed under, and
// every family has keys.
TEST(TextShippedKeys, EveryKeyIsOfAKnownFamily) {
  const std::set<std::string> families = {"scene",  "ui",        "puzzle", "doc",   "item",      "hint",
                                          "people", "evidence",  "story",  "combo", "objective", "rank",
                                          "generic", "game",     "case",   "language"};
  // Grouping first means an unknown family is reported once, with its keys listed together,
  // instead of once per key.
  std::map<std::string, Keys> bySegment;
  for (const auto& [key, text] : shipped().strings) bySegment[firstSegment(key)].push_back(key);
  for (const auto& [segment, keys] : bySegment)
    EXPECT_TRUE(families.contains(segment)) << "keys of an unknown family:" << joined(keys);
  for (const auto& family : families) EXPECT_TRUE(bySegment.contains(family)) << "no key starts with " << family;
}

TEST(TextShippedKeys, WorkedExamplesHaveExactlyTheirKeys) {
  struct Case {
    std::string name;
    std::string prefix;  // every key under it
    Keys expected;
  };
  // A prefix ending in a dot takes in everything below one place, so an extra key fails just as a
  // missing one does. Branches count from 0 (b0 to b2 for the mug's three), but questions and
  // options count from 1: the third option of the second question is questions.2.options.3.
  const std::vector<Case> cases = {
      {"mug name", "scene.kitchen_sink.mug.name", {"scene.kitchen_sink.mug.name"}},
      {"mug click, three branches of one say",
       "scene.kitchen_sink.mug.click.",
       {"scene.kitchen_sink.mug.click.b0.say", "scene.kitchen_sink.mug.click.b1.say",
        "scene.kitchen_sink.mug.click.b2.say"}},
      {"mug used with the blister",
       "scene.kitchen_sink.mug.use.blister.",
       {"scene.kitchen_sink.mug.use.blister.b0.say", "scene.kitchen_sink.mug.use.blister.b0.journal",
        "scene.kitchen_sink.mug.use.blister.b1.say"}},
      {"tote click with documents",
       "scene.hall_coats.tote.click.",
       {"scene.hall_coats.tote.click.b0.say", "scene.hall_coats.tote.click.b0.doc.title",
        "scene.hall_coats.tote.click.b0.doc.caption", "scene.hall_coats.tote.click.b0.journal",
        "scene.hall_coats.tote.click.b1.doc.title", "scene.hall_coats.tote.click.b1.doc.caption"}},
      {"bedroom back exit", "scene.bedroom.exit.back", {"scene.bedroom.exit.back"}},
      {"bedroom first entry", "scene.bedroom.on_first_enter.", {"scene.bedroom.on_first_enter.say"}},
      {"torn halves combined", "combo.torn_a.torn_b.", {"combo.torn_a.torn_b.say"}},
      {"note with one described variant", "item.note3.", {"item.note3.name", "item.note3.desc", "item.note3.desc_alt"}},
      {"third option of the second question",
       "puzzle.final_call.questions.2.options.3",
       {"puzzle.final_call.questions.2.options.3"}},
      {"backpack solved",
       "puzzle.backpack.on.solved.",
       {"puzzle.backpack.on.solved.say", "puzzle.backpack.on.solved.journal"}},
      {"phone calls 110", "puzzle.lena_phone.on.call:110.", {"puzzle.lena_phone.on.call:110.say"}},
      {"pawn namespace block", "doc.pawn.label_loan", {"doc.pawn.label_loan"}},
      {"calendar decal", "scene.calendar.bday", {"scene.calendar.bday"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(keysWithPrefix(c.prefix), c.expected);
  }
}

TEST(TextShippedKeys, ZoomAndExitHotspotsOnlyNameThemselves) {
  for (const auto& [sceneId, scene] : quorril::authoredCase().scenes) {
    for (const Hotspot& hotspot : scene.hotspots) {
      if (hotspot.kind == HotspotKind::Look) continue;
      const std::string h = "scene." + sceneId + "." + hotspot.id;
      SCOPED_TRACE(h);
      // Without a closing dot the prefix also covers branch keys such as click.b0.say, so an empty
      // result means the hotspot has no click text of any kind.
      EXPECT_EQ(keysWithPrefix(h + ".click"), Keys{});
      EXPECT_EQ(keysWithPrefix(h + ".name"), Keys{h + ".name"});
    }
  }
}

TEST(TextShippedKeys, InterfaceIsTheBuiltInTableWithTheCaseOnTop) {
  const StringTable& ui = quorril::authoredCase().ui;
  std::size_t replaced = 0;
  for (const auto& [key, text] : ui) {
    SCOPED_TRACE(key);
    replaced += builtinInterfaceTable().contains(key) ? 1 : 0;
    EXPECT_EQ(textOf(key), text) << "the case's text wins";
  }
  // The two counts together fix the size of the case's own table: 23 added and 2 replaced make 25
  // entries.
  EXPECT_EQ(ui.size() - replaced, 23u) << "keys the case adds";
  EXPECT_EQ(replaced, 2u) << "keys the case replaces";
  for (const auto& [key, text] : builtinInterfaceTable()) {
    if (!ui.contains(key)) {
      EXPECT_EQ(textOf(key), text) << key;
    }
  }
  EXPECT_EQ(textOf("ui.menu.continue"), "Continue investigation");
  EXPECT_EQ(textOf("ui.ending.summary").rfind("CASE CLOSED\n", 0), 0u);
  // After preparation the interface texts are found in the string table alone; the prepared case
  // keeps no second copy.
  EXPECT_TRUE(shipped().game.ui.empty());
}

TEST(TextShippedKeys, EveryEnglishTextIsFilledAndOnlyInterfaceTextsHavePlaceholders) {
  for (const auto& [key, text] : shipped().strings) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(text.empty());
    if (key.rfind("ui.", 0) == 0) continue;
    // Nothing fills a placeholder in a story text, so one would show as it is written.
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
      // For "{item}" at position 0, end runs from 1 to 5 and stops on the closing brace, so it
      // counts as a placeholder. "{}" has no name and "{Item}" stops at the capital, so both pass;
      // an unclosed brace runs to the end of the text, where the size check prevents a read past
      // it.
      std::size_t end = open + 1;
      while (end < text.size() && ((text[end] >= 'a' && text[end] <= 'z') || text[end] == '_')) ++end;
      EXPECT_FALSE(end > open + 1 && end < text.size() && text[end] == '}') << "placeholder in " << text;
    }
  }
}

}  // namespace
}  // namespace velmora
