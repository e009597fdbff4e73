// String tables, the translator, the language list and choice, and the built-in interface table.
//
// Sections
//   1. Tables       stringTableFromJson, toJson
//   2. Translation  fillPlaceholders, Translator, localeList
//   3. Language     chooseLocale
//   4. Built in     builtinInterfaceTable

#include "velmora/content/text.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

namespace detail {
// The English interface catalogue, content/text/interface.en.json compiled in by the build.
extern const char* const kInterfaceTableJson;
}  // namespace detail

// ─── 1. Tables ───────────────────────────────────────────────────────────────────────────────────

StringTable stringTableFromJson(const Json& json) {
  // The table is flat: a nested object or a number as a value throws, and no partial table is
  // returned.
  if (!json.is_object()) throw CaseFault("string table: expected an object");
  StringTable table;
  for (const auto& [key, text] : json.items()) {
    if (!text.is_string()) throw CaseFault("string table: " + key + ": expected a text");
    table.put(key, text.get<std::string>());
  }
  return table;
}

Json toJson(const StringTable& table) {
  // Starts as an explicit object so that an empty table yields {} instead of null, which
  // stringTableFromJson would reject.
  Json out = Json::object();
  for (const auto& [key, text] : table) out[key] = text;
  return out;
}

// ─── 2. Translation ──────────────────────────────────────────────────────────────────────────────

namespace {

// Whole numbers print without a fraction, as a counter or a score should read; others as JSON.
std::string textForm(const Json& value) {
  // Returned directly because dump() would put quotes around the string.
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_float()) {
    const double d = value.get<double>();
    // 3.0 prints as 3, while 2.5 falls through to dump(). The finite test and the 1e15 bound keep
    // the cast within the range of long long, and below that bound a double still holds whole
    // numbers exactly.
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15) {
      return std::to_string(static_cast<long long>(d));
    }
  }
  return value.dump();
}

// Digits, capitals and hyphens are excluded, so "{Item}" and "{item2}" stay in the text as
// written.
bool isPlaceholderChar(char c) { return (c >= 'a' && c <= 'z') || c == '_'; }

}  // namespace

// Copies the text in stretches, with i marking the first character not yet copied. For "Use
// {item}!" with item set to "key", open is 4 and end is 9: "Use " and "key" are appended, i
// becomes 10, and the tail adds "!".
std::string fillPlaceholders(const std::string& text, const Json& params) {
  if (!params.is_object() || params.empty()) return text;
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t open = text.find('{', i);
    if (open == std::string::npos) break;
    std::size_t end = open + 1;
    while (end < text.size() && isPlaceholderChar(text[end])) ++end;
    // The scan resumes after the closing brace, so an inserted value is never read again.
    if (end > open + 1 && end < text.size() && text[end] == '}') {
      // A name without a parameter falls through to the brace handling below, so the placeholder
      // stays visible in the result.
      const auto found = params.find(text.substr(open + 1, end - open - 1));
      if (found != params.end()) {
        out.append(text, i, open - i);
        out += textForm(*found);
        i = end + 1;
        continue;
      }
    }
    // Not a placeholder we fill: keep the brace and look again right after it, so "{{item}" still
    // finds its "{item}".
    out.append(text, i, open + 1 - i);
    i = open + 1;
  }
  // Adds what follows the last brace handled, or the whole text if it has none; i is at most
  // text.size(), which append accepts.
  out.append(text, i, std::string::npos);
  return out;
}

// Applies the same recognition rule as fillPlaceholders, and the two must change together or
// checkTranslation will judge by other placeholders than those filled. Repeated names are kept.
std::vector<std::string> placeholderNames(const std::string& text) {
  std::vector<std::string> names;
  for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    std::size_t end = open + 1;
    while (end < text.size() && isPlaceholderChar(text[end])) ++end;
    if (end > open + 1 && end < text.size() && text[end] == '}') names.push_back(text.substr(open + 1, end - open - 1));
  }
  return names;
}

namespace {

// Sorting lets a translation reorder its placeholders freely. Duplicates still count, so using
// "{item}" once where English has it twice gives a different list.
std::string placeholderList(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  std::string out;
  for (const auto& name : names) out += (out.empty() ? "{" : " {") + name + "}";
  return out.empty() ? "none" : out;
}

}  // namespace

// Compares in both directions and gathers every problem instead of stopping at the first. An empty
// translation of a text with placeholders is reported twice, once as empty and once for the
// placeholders.
std::vector<std::string> checkTranslation(const std::string& code, const StringTable& english,
                                          const StringTable& table) {
  std::vector<std::string> problems;
  for (const auto& [key, text] : english) {
    const std::string* translated = table.find(key);
    if (!translated) {
      problems.push_back(code + ": missing key " + key);
      continue;
    }
    if (translated->empty()) problems.push_back(code + ": empty text " + key);
    std::string wanted = placeholderList(placeholderNames(text));
    std::string found = placeholderList(placeholderNames(*translated));
    if (found != wanted) problems.push_back(code + ": " + key + " has placeholders " + found + " where English has " + wanted);
  }
  for (const auto& [key, text] : table)
    if (!english.contains(key)) problems.push_back(code + ": extra key " + key);
  return problems;
}

Translator::Translator(const StringTable* active, const StringTable& english) : active_(active), english_(english) {}

std::string Translator::t(const std::string& key, const Json& params) {
  const std::string* text = active_ ? active_->find(key) : nullptr;
  // Without an active table every requested key counts as missing, even when English supplies the
  // text. The search before the push keeps each key once, in order of first request.
  if (!text) {
    if (std::find(missing_.begin(), missing_.end(), key) == missing_.end()) missing_.push_back(key);
    text = english_.find(key);
  }
  // A key unknown to both tables is shown itself, so a gap is visible on screen and does not fail.
  return fillPlaceholders(text ? *text : key, params);
}

std::vector<LocaleEntry> localeList(const std::vector<std::pair<std::string, const StringTable*>>& tables) {
  std::vector<LocaleEntry> list;
  list.reserve(tables.size());
  for (const auto& [code, table] : tables) {
    // A null table or one without a "language.name" entry is still listed, under its code.
    const std::string* name = table ? table->find("language.name") : nullptr;
    list.push_back({code, name ? *name : code});
  }
  std::stable_sort(list.begin(), list.end(),
                   [](const LocaleEntry& a, const LocaleEntry& b) { return a.code < b.code; });
  return list;
}

// ─── 3. Language ─────────────────────────────────────────────────────────────────────────────────

namespace {

// "de-AT" gives "de"; a code without a hyphen is kept whole. The unsigned char cast is needed
// because tolower is undefined for negative values.
std::string primarySubtag(const std::string& code) {
  std::string primary = code.substr(0, code.find('-'));
  for (char& c : primary) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return primary;
}

// An exact code first, else the first available code of the same language ("de-AT" finds "de-DE").
std::optional<std::string> matchLocale(const std::vector<std::string>& available,
                                       const std::vector<std::string>& wanted) {
  // The order of wishes outranks exactness: each code tries both matches before the next one is
  // considered. Wanting "de-AT" then "en-US" from "en-US" and "de-DE" picks "de-DE".
  for (const std::string& code : wanted) {
    // An empty code would otherwise have an empty primary subtag to compare with.
    if (code.empty()) continue;
    if (std::find(available.begin(), available.end(), code) != available.end()) return code;
    const std::string primary = primarySubtag(code);
    for (const std::string& candidate : available) {
      if (primarySubtag(candidate) == primary) return candidate;
    }
  }
  return std::nullopt;
}

}  // namespace

// Precedence is the handed code, the stored one, the preferred list, then "en-US". The stored code
// must match exactly, while the handed and preferred ones may match by language.
LocaleChoice chooseLocale(const std::vector<std::string>& available, const std::string& stored,
                          const std::string& handed, const std::vector<std::string>& preferred) {
  const std::optional<std::string> handedMatch = handed.empty() ? std::nullopt : matchLocale(available, {handed});
  LocaleChoice choice;
  if (handedMatch) {
    choice.code = *handedMatch;
    // Compares the matched code, not the handed one: "de-AT" resolved to "de-DE" asks for no write
    // if "de-DE" is already stored.
    choice.writeSettings = *handedMatch != stored;
  } else if (!stored.empty() && std::find(available.begin(), available.end(), stored) != available.end()) {
    choice.code = stored;
  } else if (auto match = matchLocale(available, preferred)) {
    choice.code = *match;
  }
  // This last resort is not checked against the available list.
  if (choice.code.empty()) choice.code = "en-US";
  return choice;
}

// ─── 4. Built in ─────────────────────────────────────────────────────────────────────────────────

const StringTable& builtinInterfaceTable() {
  // Parsed on the first call and kept until the program ends, so callers may hold the reference.
  // If parsing throws, the next call tries again.
  static const StringTable table = stringTableFromJson(Json::parse(detail::kInterfaceTableJson));
  return table;
}

}  // namespace velmora
