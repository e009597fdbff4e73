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
