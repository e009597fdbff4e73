// The case's translations, compiled in from content/locales/<code>.json.

#include <algorithm>

#include "velmora/content/quorril.hpp"

namespace velmora::detail {
extern const std::vector<std::pair<const char*, const char*>> kLocaleTablesJson;
}  // namespace velmora::detail

namespace velmora::quorril {

const std::vector<std::pair<std::string, StringTable>>& locales() {
  // The lambda runs once, on the first call; later calls return a reference to the same tables,
  // which stays valid until the program ends.
  static const auto tables = [] {
    std::vector<std::pair<std::string, StringTable>> out;
    for (const auto& [code, json] : velmora::detail::kLocaleTablesJson) out.emplace_back(code, stringTableFromJson(Json::parse(json)));
    // Sorting by code makes the result independent of the compiled-in order: "fr", "de" becomes
    // "de", "fr".
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
  }();
  return tables;
}

}  // namespace velmora::quorril
