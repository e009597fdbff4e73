/*
 * Finds the inline scripts of an HTML page and formats SHA-256 digests for a content-security
 * policy. inlineScripts searches a lowered copy for the markers, then cuts from the original at
 * the same offsets, since a hash must cover the exact bytes. tagEnd bounds each start tag and
 * parseTag reads its attributes. The search is one forward pass and ends at the first comment, tag
 * or script left unclosed, returning what it has found so far.
 */
#include "source_hash.hpp"

#include <nettle/base64.h>
#include <nettle/sha2.h>

#include <algorithm>
#include <cctype>
#include <optional>

namespace velmora::packer {
namespace {

// Works byte by byte and keeps the length, which lets inlineScripts use offsets from the lowered
// text in the original.
std::string lowered(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// The slash counts as a separator, so the one in <script src="a"/> does not become an attribute
// name.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '/'; }

// The attributes of one start tag, `tag` being the text between "<script" and ">".
struct ScriptTag {
  bool hasSrc = false;
  std::string nonce;
};

ScriptTag parseTag(std::string_view tag) {
  ScriptTag result;
  std::size_t i = 0;
  while (i < tag.size()) {
    while (i < tag.size() && isSpace(tag[i])) ++i;
    const std::size_t nameStart = i;
    while (i < tag.size() && !isSpace(tag[i]) && tag[i] != '=') ++i;
    const std::string name = lowered(tag.substr(nameStart, i - nameStart));
    std::string value;
    if (i < tag.size() && tag[i] == '=') {
      ++i;
      // '\0' marks an unquoted value, which ends at the next separator instead of at a quote.
      const char quote = i < tag.size() && (tag[i] == '"' || tag[i] == '\'') ? tag[i++] : '\0';
      const std::size_t valueStart = i;
      while (i < tag.size() && (quote ? tag[i] != quote : !isSpace(tag[i]))) ++i;
      value = std::string(tag.substr(valueStart, i - valueStart));
      // Steps over the closing quote, which would otherwise start the next name.
      if (quote && i < tag.size()) ++i;
    }
    if (name == "src") result.hasSrc = true;
    if (name == "nonce") result.nonce = value;
    if (name.empty() && i < tag.size()) ++i;
  }
  return result;
}

// The end of the tag opened at `at` ("<script"), honouring quoted ">" in attribute values.
std::optional<std::size_t> tagEnd(std::string_view html, std::size_t at) {
  char quote = '\0';
  for (std::size_t i = at; i < html.size(); ++i) {
    if (quote) {
      if (html[i] == quote) quote = '\0';
    } else if (html[i] == '"' || html[i] == '\'') {
      quote = html[i];
    } else if (html[i] == '>') {
      return i;
    }
  }
  // Also reached when a quote is never closed, since every later ">" then counts as part of the
  // value.
  return std::nullopt;
}

}  // namespace

std::string sha256Source(std::string_view text) {
  sha256_ctx ctx;
  sha256_init(&ctx);
  sha256_update(&ctx, text.size(), reinterpret_cast<const std::uint8_t*>(text.data()));
  std::uint8_t digest[SHA256_DIGEST_SIZE];
  sha256_digest(&ctx, SHA256_DIGEST_SIZE, digest);
  // The 32-byte digest becomes 44 characters. base64_encode_raw adds no terminator, so the string
  // needs no spare byte.
  std::string encoded(BASE64_ENCODE_RAW_LENGTH(SHA256_DIGEST_SIZE), '\0');
  base64_encode_raw(encoded.data(), SHA256_DIGEST_SIZE, digest);
  return "'sha256-" + encoded + "'";
}

std::vector<std::string> inlineScripts(std::string_view html, std::string_view noncePlaceholder) {
  const std::string lower = lowered(html);
  std::vector<std::string> scripts;
  std::size_t at = 0;
  while ((at = lower.find('<', at)) != std::string::npos) {
    if (lower.compare(at, 4, "<!--") == 0) {
      const std::size_t close = lower.find("-->", at + 4);
      if (close == std::string::npos) break;
      at = close + 3;
      continue;
    }
    // The character after the name must end it, so <scripts> is not taken for a script.
    const bool isScript = lower.compare(at, 7, "<script") == 0 &&
                          (at + 7 == lower.size() || isSpace(lower[at + 7]) || lower[at + 7] == '>');
    if (!isScript) {
      ++at;
      continue;
    }
    const auto end = tagEnd(html, at + 7);
    if (!end) break;
    // The tag is cut from the original text because the nonce is compared with its case intact.
    const ScriptTag tag = parseTag(html.substr(at + 7, *end - at - 7));
    const std::size_t close = lower.find("</script", *end + 1);
    if (close == std::string::npos) break;
    if (!tag.hasSrc && tag.nonce != noncePlaceholder)
      scripts.emplace_back(html.substr(*end + 1, close - *end - 1));
    // Resuming behind "</script" keeps any "<" inside the script body from being read as markup.
    at = close + 8;
  }
  return scripts;
}

}  // namespace velmora::packer
