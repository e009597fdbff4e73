// The rules the asset server applies to one request, each on its own so that it can be tested.
//
//   1. Paths          request path to table key, percent-decoding, the fallbacks
//   2. Text           lossy UTF-8
//   3. Policy         the content-security policy with fresh nonces
//   4. Media types    by signature, by extension
#pragma once

#include "velmora/host/asset_table.hpp"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::host {

// ── 1. Paths ─────────────────────────────────────────────────────────────────────────────────
// The looked-up path: cut at the first "?" or "#", one trailing "/" dropped, percent-decoded,
// one leading "/" dropped; "index.html" when nothing is left.
std::string requestedName(std::string_view requestPath);

// "%XX" sequences become their bytes ("%zz" and a cut "%4" stay as they are), then the result is
// made valid UTF-8.
std::string percentDecode(std::string_view text);

// The names tried for `name` in order: itself, + ".html", + "/index.html", "index.html".
std::vector<std::string> fallbackNames(std::string_view name);

// The first entry found for the names of fallbackNames(name), each tried as "/" + name; calls
// `log` with a line for every miss. Null when not even "/index.html" exists.
const AssetEntry* resolveAsset(const AssetTable& table, std::string_view name,
                               const std::function<void(std::string_view)>& log);

// A Range header against a file of `size` bytes. Whole: no header, or one the server may ignore
// (another unit than bytes, several ranges, bad syntax, first after last). Part: the bytes
// first..last, clamped to the file. Unsatisfiable: it starts at or beyond the end, or asks for
// the last zero bytes.
struct ByteRange {
  enum Kind { Whole, Part, Unsatisfiable } kind = Whole;
  std::size_t first = 0, last = 0;
};
ByteRange parseByteRange(std::string_view header, std::size_t size);

// ── 2. Text ──────────────────────────────────────────────────────────────────────────────────
// `bytes` with every maximal invalid UTF-8 subsequence replaced by U+FFFD.
std::string validUtf8(std::string_view bytes);

// ── 3. Policy ────────────────────────────────────────────────────────────────────────────────
inline constexpr std::string_view kScriptNoncePlaceholder = "__HOST_SCRIPT_NONCE__";
inline constexpr std::string_view kStyleNoncePlaceholder = "__HOST_STYLE_NONCE__";

struct Directive {
  std::string name;
  std::vector<std::string> sources;
};

// The policy every page starts from; connect-src admits the page's own origin, "ipc:" and
// `ipcOrigin`; script-src admits WebAssembly compilation.
std::vector<Directive> policyTemplate(std::string_view ipcOrigin);

// A new 64-bit number from the system's entropy source (getrandom).
std::uint64_t freshNonce();

struct ProtectedPage {
  std::string html;    // the page with every placeholder replaced by its own nonce
  std::string policy;  // "default-src 'self'; img-src 'self' data: blob:; …"
};

// Replaces the nonce placeholders of `html` and builds the matching policy from `directives`,
// the hashes (script ones into script-src, style ones into style-src) and one `nonce()` per
// placeholder.
ProtectedPage protectPage(std::string html, std::vector<Directive> directives,
                          std::span<const SourceHash> hashes, const std::function<std::uint64_t()>& nonce);

// Directives as policy text: name and sources joined by spaces, directives by "; ".
std::string policyText(const std::vector<Directive>& directives);

// ── 4. Media types ───────────────────────────────────────────────────────────────────────────
// The type the content's first bytes announce (images, audio, video, fonts, archives,
// executables, WebAssembly), or empty.
std::string_view mediaTypeBySignature(std::string_view content);

// The type for the key's extension (compared without case); "text/html" for any other.
std::string_view mediaTypeByExtension(std::string_view key);

// SVG by extension; anything else by signature, then by extension.
std::string_view mediaTypeOf(std::string_view key, std::string_view content);

}  // namespace velmora::host
