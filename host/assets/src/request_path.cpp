// Request paths: from the URL the web view asked for to the key of the table.
#include "velmora/host/asset_rules.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace velmora::host {
namespace {

// Both letter cases count, and -1 lies outside 0 to 15, so the caller can tell a bad digit by its
// sign.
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
    // Both digits must lie inside the text before either is read: in "%4" the index 2 equals the
    // size, so the percent sign is copied unchanged, just as in "%zz".
    const int high = i + 2 < text.size() && text[i] == '%' ? hexValue(text[i + 1]) : -1;
    const int low = high >= 0 ? hexValue(text[i + 2]) : -1;
    if (low >= 0) {
      bytes += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      bytes += text[i];
    }
  }
  return validUtf8(bytes);
}

// The query is cut before decoding, so an encoded "%3F" stays part of the name. One trailing slash
// goes before decoding and one leading slash after it: "//" becomes "/", then an empty name, hence
// index.html.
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
    // The landing page is the last candidate, so its miss has no next name to report.
    if (log && i + 1 < names.size()) log("asset " + names[i] + " not found, trying " + names[i + 1]);
  }
  return nullptr;
}

namespace {

// Digits as a number, saturating far beyond any file; nothing for an empty or non-digit text.
std::optional<std::uint64_t> digits(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::uint64_t n = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    // Above 1844674407370955160 another digit could overflow, so the value jumps to UINT64_MAX and
    // stays there for the digits that follow.
    n = n > (UINT64_MAX - 9) / 10 ? UINT64_MAX : n * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return n;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

ByteRange parseByteRange(std::string_view header, std::size_t size) {
  header = trimmed(header);
  constexpr std::string_view unit = "bytes=";
  if (header.size() < unit.size() || !std::equal(unit.begin(), unit.end(), header.begin(), [](char u, char h) {
        return u == (h >= 'A' && h <= 'Z' ? static_cast<char>(h - 'A' + 'a') : h);
      }))
    return {};
  const auto spec = trimmed(header.substr(unit.size()));
  const auto dash = spec.find('-');
  if (dash == std::string_view::npos || spec.find(',') != std::string_view::npos) return {};
  const auto first = digits(spec.substr(0, dash));
  const auto last = digits(spec.substr(dash + 1));
  if (!first && dash > 0) return {};
  if (!first) {  // "-n": the last n bytes
    if (!last) return {};
    // Returning here also keeps size - 1 below from wrapping round on an empty file.
    if (*last == 0 || size == 0) return {ByteRange::Unsatisfiable};
    return {ByteRange::Part, size - static_cast<std::size_t>(std::min<std::uint64_t>(*last, size)), size - 1};
  }
  if (dash + 1 < spec.size() && !last) return {};
  // Tested before the size, so "9-3" means the whole file even when the file is shorter than nine
  // bytes.
  if (last && *last < *first) return {};
  if (*first >= size) return {ByteRange::Unsatisfiable};
  // Here first < size, so size - 1 cannot wrap. An end beyond the file is clamped: "5-2000" of
  // 1000 bytes gives 5 to 999.
  return {ByteRange::Part, static_cast<std::size_t>(*first),
          static_cast<std::size_t>(last ? std::min<std::uint64_t>(*last, size - 1) : size - 1)};
}

}  // namespace velmora::host
