// Request paths: from the URL the web view asked for to the key of the table.
#include "velmora/host/asset_rules.hpp"

namespace velmora::host {
namespace {

// Leads from a request URL to a table entry: requestedName cuts and decodes the path,
// fallbackNames lists the candidates, and resolveAsset returns the first one the table holds, or
// null. Names travel without their leading slash, which is put back for the lookup.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string percentDecode(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // An escape needs two characters after the percent sign; `100%` and `%4` fail this test and
    // are copied as they stand.
    const int high = i + 2 < text.size() && text[i] == '%' ? hexValue(text[i + 1]) : -1;
    const int low = high >= 0 ? hexValue(text[i + 2]) : -1;
    if (low >= 0) {
      bytes += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      bytes += text[i];
    }
  }
  // Checked once all bytes are joined, because a character such as %c3%a9 spans two escapes.
  return validUtf8(bytes);
}

std::string requestedName(std::string_view requestPath) {
  std::string_view path = requestPath.substr(0, requestPath.find_first_of("?#"));
  if (path.ends_with('/')) path.remove_suffix(1);
  std::string name = percentDecode(path);
  if (name.starts_with('/')) name.erase(0, 1);
  return name.empty() ? "index.html" : name;
}

std::vector<std::string> fallbackNames(std::string_view name) {
  const std::string base(name);
  return {base, base + ".html", base + "/index.html", "index.html"};
}

const AssetEntry* resolveAsset(const AssetTable& table, std::string_view name,
                               const std::function<void(std::string_view)>& log) {
  const auto names = fallbackNames(name);
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (const AssetEntry* entry = findAsset(table, "/" + names[i])) return entry;
    // The last candidate has no successor to name, so its miss is not logged.
    if (log && i + 1 < names.size()) log("asset " + names[i] + " not found, trying " + names[i + 1]);
  }
  return nullptr;
}

}  // namespace velmora::host
