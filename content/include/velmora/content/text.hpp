// Text keys and translation: every text the player reads is looked up by a dotted key.
//
// Sections
//   1. Tables       StringTable
//   2. Preparation  prepareCase, ordinalSuffix, rankSlug
//   3. Translation  Translator, LocaleEntry, localeList
//   4. Language     chooseLocale
//   5. Built in     builtinInterfaceTable (the English interface catalogue)
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "velmora/engine/case.hpp"
#include "velmora/engine/puzzles.hpp"

namespace velmora {

// ─── 1. Tables ───────────────────────────────────────────────────────────────────────────────────

// Text key to text, in the order the keys were first registered.
using StringTable = OrderedMap<std::string>;

StringTable stringTableFromJson(const Json& json);  // throws CaseFault for a non-text value
Json toJson(const StringTable& table);

// ─── 2. Preparation ──────────────────────────────────────────────────────────────────────────────

struct PreparedCase {
  CaseDefinition game;  // every text field holds its key
  StringTable strings;  // the English table
};

// Keys every text of the authored case by its place, collects the English table (interface table
// merged with the case's `ui`, the case winning) and empties `ui`. The authored case is unchanged.
// Throws CaseFault "text key K is produced twice with different text" and
// "puzzle P has unknown type T".
PreparedCase prepareCase(const CaseDefinition& authored, const PuzzleTypes& types, const StringTable& interface);

// The ordinal in decimal when count is above 1, else "".
std::string ordinalSuffix(std::size_t count, std::size_t ordinal);
// The rank's English title in lower case with spaces as "_".
std::string rankSlug(const std::string& title);

// ─── 3. Translation ──────────────────────────────────────────────────────────────────────────────

// Looks keys up in the active table, falls back to English and then to the key, fills {name}
// placeholders in one pass and remembers every key the active table lacked.
class Translator {
 public:
  // `active` may be null (a language without a table): every lookup then falls back.
  Translator(const StringTable* active, const StringTable& english);

  std::string t(const std::string& key, const Json& params = Json::object());
  // The keys not found in the active table, each once, in the order of their first miss.
  const std::vector<std::string>& missing() const { return missing_; }

 private:
  const StringTable* active_;
  const StringTable& english_;
  std::vector<std::string> missing_;
};

// Fills every {name} (lower-case letters and "_") that params holds; others stay as they are.
std::string fillPlaceholders(const std::string& text, const Json& params);
// The placeholder names of a text, in order, repeats kept.
std::vector<std::string> placeholderNames(const std::string& text);

// What keeps a translation from standing in for the English table: "de-DE: missing key K",
// "de-DE: extra key K", "de-DE: empty text K", "de-DE: K has placeholders {a} where English has {b}".
// Empty when the table is complete.
std::vector<std::string> checkTranslation(const std::string& code, const StringTable& english,
                                          const StringTable& table);

struct LocaleEntry {
  std::string code;
  std::string name;  // the table's language.name, else the code
};

// One entry per table, codes in ascending character order.
std::vector<LocaleEntry> localeList(const std::vector<std::pair<std::string, const StringTable*>>& tables);

// ─── 4. Language ─────────────────────────────────────────────────────────────────────────────────

struct LocaleChoice {
  std::string code;
  bool writeSettings = false;  // a handed-over code differs from the stored one
};

// The active language: a handed-over code (matched), else the stored one when available, else the
// first preferred language that matches, else "en-US". `available` is in language-list order.
LocaleChoice chooseLocale(const std::vector<std::string>& available, const std::string& stored,
                          const std::string& handed, const std::vector<std::string>& preferred);

// ─── 5. Built in ─────────────────────────────────────────────────────────────────────────────────

// The built-in English interface table: language.name and the 84 ui keys.
const StringTable& builtinInterfaceTable();

}  // namespace velmora
