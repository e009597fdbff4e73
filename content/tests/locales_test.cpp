// The shipped translations stand in for the English table key by key.

#include <gtest/gtest.h>

#include "velmora/content/quorril.hpp"
#include "velmora/content/text.hpp"

namespace velmora {
namespace {

// Checks the shipped translations against the English table made by prepareCase, and checks
// checkTranslation itself on small tables. That function returns a list of messages, so an empty
// list means the table matches. The middle test looks for fixed digits in chosen journal texts.
TEST(ShippedLocales, EveryTableMatchesTheEnglishOne) {
  const StringTable english =
      prepareCase(quorril::authoredCase(), quorril::puzzleTypes(), builtinInterfaceTable()).strings;
  const auto& tables = quorril::locales();
  ASSERT_EQ(tables.size(), 2u);
  // Paired with the tables by position, so their order counts too.
  const std::pair<const char*, const char*> expected[] = {{"de-DE", "Deutsch"}, {"ru-RU", "Русский"}};
  for (std::size_t i = 0; i < tables.size(); ++i) {
    SCOPED_TRACE(tables[i].first);
    EXPECT_EQ(tables[i].first, expected[i].first);
    EXPECT_EQ(*tables[i].second.find("language.name"), expected[i].second);
    EXPECT_EQ(checkTranslation(tables[i].first, english, tables[i].second), std::vector<std::string>{});
  }
}

TEST(ShippedLocales, CluesKeepTheirNumbers) {
  // Codes, the PIN and the number are read off the papers: a translation must not touch them.
  for (const auto& [code, table] : quorril::locales()) {
    SCOPED_TRACE(code);
    EXPECT_NE(table.find("doc.zofia_note.top"), nullptr);
    EXPECT_NE(table.find("puzzle.backpack.on.solved.journal")->find("629"), std::string::npos);
    EXPECT_NE(table.find("puzzle.diary.on.solved.journal")->find("574"), std::string::npos);
    EXPECT_NE(table.find("puzzle.lena_phone.on.solved.journal")->find("5738"), std::string::npos);
    // The search is literal, blanks included, so regrouping the digits in a translation fails as
    // well.
    EXPECT_NE(table.find("combo.torn_ab.torn_c.journal")->find("0159 0372 6481"), std::string::npos);
  }
}

TEST(ShippedLocales, SettledWordingStaysSettled) {
  // Slips the language editors found once, which a later edit could bring back: a hint that sends
  // the player to the coats ("Flur", "hall") for what stands in the corridor, debts the wrong way
  // round, Zofia's weekend duty as a day off, a fact that differs between languages. `key` empty
  // means every text of the table; `except` is a key allowed to keep the phrase.
  struct Slip {
    const char* code;
    const char* key;
    const char* phrase;
    const char* except;
  };
  const Slip slips[] = {
      {"de-DE", "", "Sideboard im Flur", ""},
      {"de-DE", "", "Saugroboter im Flur", ""},
      {"de-DE", "", "Platten im Flur", ""},
      {"en-US", "", "hallway sideboard", ""},
      {"en-US", "", "vacuum in the hallway", ""},
      {"en-US", "", "records in the hall", ""},
      {"de-DE", "", "Roccos Schulden", ""},
      {"ru-RU", "", "выходной смен", ""},
      {"ru-RU", "", "выходных смен", ""},
      {"ru-RU", "", "проигравший купон", ""},
      {"ru-RU", "", "сморило до", ""},
      {"ru-RU", "ui.dialogue.you", "Вы:", ""},
      {"en-US", "item.tea_towel.desc", "linen", ""},
      {"de-DE", "item.tea_towel.desc", "Leinen", ""},
      {"ru-RU", "item.tea_towel.desc", "льнян", ""},
      {"en-US", "scene.bedroom_desk.frame_desk.click.say", "sixty", ""},
      {"de-DE", "scene.bedroom_desk.frame_desk.click.say", "sechzig", ""},
      {"ru-RU", "scene.bedroom_desk.frame_desk.click.say", "шестьдесят", ""},
  };
  const StringTable english =
      prepareCase(quorril::authoredCase(), quorril::puzzleTypes(), builtinInterfaceTable()).strings;
  auto tableOf = [&](const std::string& code) -> const StringTable& {
    for (const auto& [c, table] : quorril::locales())
      if (c == code) return table;
    return english;
  };
  for (const Slip& slip : slips) {
    SCOPED_TRACE(std::string(slip.code) + " " + slip.phrase);
    const StringTable& table = tableOf(slip.code);
    if (*slip.key) {
      ASSERT_NE(table.find(slip.key), nullptr);
    }
    for (const auto& [key, text] : table) {
      if ((*slip.key && key != slip.key) || key == slip.except) continue;
      EXPECT_EQ(text.find(slip.phrase), std::string::npos) << key << ": " << text;
    }
  }
}

TEST(CheckTranslation, NamesEveryProblem) {
  StringTable english, table;
  english.put("a", "Added: {item}");
  english.put("b", "B");
  english.put("c", "{found} of {total}");
  // The table breaks one rule per key: a lost its placeholder, b is empty and d is unknown to
  // English, while c is only reordered and gives no message. The messages come in the order a, b,
  // d although d was put before b.
  table.put("a", "Erhalten");
  table.put("c", "{total} von {found}");  // order may change, names may not
  table.put("d", "extra");
  table.put("b", "");
  EXPECT_EQ(checkTranslation("de-DE", english, table),
            (std::vector<std::string>{"de-DE: a has placeholders none where English has {item}", "de-DE: empty text b",
                                      "de-DE: extra key d"}));
  // Names are kept in order and with repeats. Capitals and digits do not form a name, so {Item}
  // and {x2} are passed over.
  EXPECT_EQ(placeholderNames("{a}{b_c} {Item} {x2} {a}"), (std::vector<std::string>{"a", "b_c", "a"}));
}

}  // namespace
}  // namespace velmora
