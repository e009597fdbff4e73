// Media types: the first bytes of the content where a format has a signature, else the
// file name's extension.
#include "velmora/host/asset_rules.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace velmora::host {
namespace {

// Decides the media type of an asset from its key and its first bytes. mediaTypeOf settles SVG by
// extension, then asks the signature table, and turns to the extension table when the bytes match
// nothing. Both tables are constant and scanned from the front with the first hit winning, so
// their order is part of the rules. The views handed back point at string literals and therefore
// outlive the call.
struct Signature {
  std::size_t offset;
  // Written with the sv suffix, because a plain C string would end at the first NUL, and the icon,
  // TrueType and WebAssembly entries contain NUL bytes.
  std::string_view bytes;
  std::string_view type;
};

using namespace std::string_view_literals;

// Checked in order; the ISO base media brands and RIFF forms are told apart by the bytes after
// their common prefix.
constexpr std::array kSignatures{
    Signature{0, "\x89PNG\r\n\x1a\n"sv, "image/png"},
    Signature{0, "\xFF\xD8\xFF"sv, "image/jpeg"},
    Signature{0, "GIF87a"sv, "image/gif"},
    Signature{0, "GIF89a"sv, "image/gif"},
    Signature{8, "WEBP"sv, "image/webp"},
    Signature{8, "WAVE"sv, "audio/wav"},
    Signature{8, "AVI "sv, "video/x-msvideo"},
    Signature{0, "\x00\x00\x01\x00"sv, "image/vnd.microsoft.icon"},
    Signature{4, "ftypavif"sv, "image/avif"},
    Signature{4, "ftypheic"sv, "image/heic"},
    Signature{4, "ftypM4A "sv, "audio/mp4"},
    Signature{4, "ftypqt  "sv, "video/quicktime"},
    Signature{4, "ftyp"sv, "video/mp4"},
    Signature{0, "\x1A\x45\xDF\xA3"sv, "video/webm"},
    Signature{0, "ID3"sv, "audio/mpeg"},
    Signature{0, "OggS"sv, "audio/ogg"},
    Signature{0, "fLaC"sv, "audio/flac"},
    Signature{0, "wOFF"sv, "font/woff"},
    Signature{0, "wOF2"sv, "font/woff2"},
    Signature{0, "\x00\x01\x00\x00\x00"sv, "font/ttf"},
    Signature{0, "OTTO"sv, "font/otf"},
    Signature{0, "PK\x03\x04"sv, "application/zip"},
    Signature{0, "\x1F\x8B"sv, "application/gzip"},
    Signature{0, "7z\xBC\xAF\x27\x1C"sv, "application/x-7z-compressed"},
    Signature{0, "%PDF-"sv, "application/pdf"},
    Signature{0, "\x00" "asm"sv, "application/wasm"},
    Signature{0, "\x7F" "ELF"sv, "application/x-executable"},
    Signature{0, "\xCF\xFA\xED\xFE"sv, "application/x-mach-binary"},
};

// An MPEG audio frame without an ID3 tag: eleven set sync bits, then a layer that is not zero.
bool isMpegAudioFrame(std::string_view content) {
  // The second byte is read below, so content of one byte or none is ruled out first.
  if (content.size() < 2) return false;
  const auto first = static_cast<unsigned char>(content[0]), second = static_cast<unsigned char>(content[1]);
  // The mask 0xE0 keeps the last three sync bits and 0x06 the two layer bits. FF FB passes: FB &
  // E0 is E0 and FB & 06 is 02.
  return first == 0xFF && (second & 0xE0) == 0xE0 && (second & 0x06) != 0;
}

struct ExtensionType {
  std::string_view extension;
  std::string_view type;
};

// Extensions stand in lower case without the dot, the form extensionOf returns; an entry with a
// capital would never match.
constexpr std::array kExtensions{
    ExtensionType{"css", "text/css"},   ExtensionType{"less", "text/css"},
    ExtensionType{"sass", "text/css"},  ExtensionType{"styl", "text/css"},
    ExtensionType{"csv", "text/csv"},   ExtensionType{"html", "text/html"},
    ExtensionType{"ico", "image/vnd.microsoft.icon"},
    ExtensionType{"js", "text/javascript"}, ExtensionType{"mjs", "text/javascript"},
    ExtensionType{"json", "application/json"}, ExtensionType{"jsonld", "application/ld+json"},
    ExtensionType{"mp4", "video/mp4"},  ExtensionType{"rtf", "application/rtf"},
    ExtensionType{"svg", "image/svg+xml"}, ExtensionType{"txt", "text/plain"},
    ExtensionType{"bin", "application/octet-stream"},
};

std::string extensionOf(std::string_view key) {
  const std::size_t dot = key.rfind('.');
  const std::size_t slash = key.rfind('/');
  // A dot before the last slash belongs to a directory: in /assets/v1.0/readme the dot is at 10
  // and the slash at 12, so there is no extension.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  std::string extension(key.substr(dot + 1));
  // The lambda takes unsigned char because std::tolower is undefined for negative values other
  // than EOF.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

}  // namespace

std::string_view mediaTypeBySignature(std::string_view content) {
  // The length test comes first, so substr never starts past the end of short content. The bare
  // ftyp entry must stay behind the longer ftyp brands, since it matches all of them.
  for (const auto& signature : kSignatures)
    if (content.size() >= signature.offset + signature.bytes.size() &&
        content.substr(signature.offset, signature.bytes.size()) == signature.bytes) {
      // RIFF forms share the first four bytes; the form at offset 8 alone does not decide.
      if (signature.offset == 8 && !content.starts_with("RIFF")) continue;
      return signature.type;
    }
  return isMpegAudioFrame(content) ? "audio/mpeg" : "";
}

std::string_view mediaTypeByExtension(std::string_view key) {
  const std::string extension = extensionOf(key);
  for (const auto& entry : kExtensions)
    if (entry.extension == extension) return entry.type;
  // An unknown or missing extension counts as a page, so /sitemap.xml without a signature becomes
  // text/html.
  return "text/html";
}

std::string_view mediaTypeOf(std::string_view key, std::string_view content) {
  // Asked before the signatures, so a key ending in .SVG stays SVG even when its bytes are those
  // of a PNG.
  if (extensionOf(key) == "svg") return "image/svg+xml";
  const std::string_view bySignature = mediaTypeBySignature(content);
  return bySignature.empty() || bySignature == "text/plain" ? mediaTypeByExtension(key) : bySignature;
}

}  // namespace velmora::host
