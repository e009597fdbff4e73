// Media types: signatures first (except for SVG), the extension table when they say nothing.
#include <gtest/gtest.h>

#include "fixture_tables.hpp"
#include "velmora/host/asset_rules.hpp"
#include "velmora/host/asset_server.hpp"

#include <string>

namespace velmora::host {
namespace {

using namespace std::string_literals;

// Tests the type rules at two levels. The first test hands mediaTypeOf invented keys and contents,
// one row per rule or exception; the second asks serveAsset for fixture files and checks that the
// type arrives in the response. A new signature or extension needs a row in the first table, while
// the second changes with the fixture site.
struct TypeCase {
  const char* key;
  // A std::string made with the s suffix, because many samples contain NUL bytes at which a C
  // string would stop.
  std::string content;
  const char* type;
};

// Some literals are split, as in "\x20" "ftypisom", because a hex escape takes in every hex digit
// that follows and would swallow the f. That sample has ftyp at offset 4 with a brand the table
// does not list, so the general entry gives video/mp4. The film.mp4 row reaches the same type by
// extension, since its text matches no signature.
TEST(MediaType, BySignatureThenByExtension) {
  const TypeCase cases[] = {
      {"/assets/living-1a.webp", "RIFF\x10\0\0\0WEBPVP8 "s, "image/webp"},
      {"/assets/cursor-2b.png", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s, "image/png"},
      {"/og-image.jpg", "\xFF\xD8\xFF\xE0\0\x10JFIF"s, "image/jpeg"},
      {"/assets/intro-3c.mp4", "\0\0\0\x20" "ftypisom\0\0\2\0"s, "video/mp4"},
      {"/assets/voice-4d.mp3", "ID3\x04\0\0\0\0\0\0"s, "audio/mpeg"},
      {"/assets/voice-5e.mp3", "\xFF\xFB\x90\x64\0\0"s, "audio/mpeg"},
      {"/assets/inter-6f.woff", "wOFF\0\1\0\0"s, "font/woff"},
      {"/assets/inter-7a.woff2", "wOF2\0\1\0\0"s, "font/woff2"},
      {"/assets/favicon-8b.ico", "\0\0\1\0\1\0\x10\x10"s, "image/vnd.microsoft.icon"},
      {"/assets/core-9c.wasm", "\0asm\1\0\0\0"s, "application/wasm"},
      {"/assets/sound.wav", "RIFF\x24\0\0\0WAVEfmt "s, "audio/wav"},
      {"/assets/pack.zip", "PK\3\4\x14\0"s, "application/zip"},
      {"/assets/tool", "\x7F" "ELF\2\1\1"s, "application/x-executable"},
      // The signature wins over a wrong extension.
      {"/assets/photo.txt", "\x89PNG\r\n\x1a\n"s, "image/png"},
      // A form other than WEBP behind RIFF is no WebP; RIFF without its prefix is nothing.
      {"/assets/fake.bin", "RIFX\0\0\0\0WEBP"s, "application/octet-stream"},
      // SVG by extension, whatever the bytes.
      {"/assets/icon-0d.svg", "<?xml version=\"1.0\"?><svg/>"s, "image/svg+xml"},
      {"/assets/icon-0e.SVG", "\x89PNG\r\n\x1a\n"s, "image/svg+xml"},
      {"/assets/game-1f.js", "import{a}from\"./b.js\";"s, "text/javascript"},
      {"/assets/worker.mjs", "export {};"s, "text/javascript"},
      {"/assets/game-2a.css", ":root{--pnc-bg:#121214}"s, "text/css"},
      {"/assets/theme.LESS", "@a: 1;"s, "text/css"},
      {"/game/index.html", "<!doctype html>"s, "text/html"},
      {"/manifest.json", "{}"s, "application/json"},
      {"/data.jsonld", "{}"s, "application/ld+json"},
      {"/licenses/fonts.txt", "SIL Open Font License"s, "text/plain"},
      {"/table.csv", "a,b"s, "text/csv"},
      {"/letter.rtf", "{\\rtf1"s, "application/rtf"},
      {"/assets/film.mp4", "not really a film"s, "video/mp4"},
      // No signature and no entry: served as a page.
      {"/sitemap.xml", "<?xml version=\"1.0\"?><urlset/>"s, "text/html"},
      {"/robots", "User-agent: *"s, "text/html"},
      {"/assets/v1.0/readme", "plain"s, "text/html"},
      {"/empty.bin", ""s, "application/octet-stream"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // mediaTypeOf returns a string_view, so the comparison is by text and not by pointer.
    EXPECT_EQ(mediaTypeOf(c.key, c.content), c.type);
  }
}

TEST(MediaType, ServedAssetsCarryTheirTypes) {
  // /privacy is no key of its own; the request falls back to /privacy/index.html. /robots.txt gets
  // its type from the extension, while /sitemap.xml has no entry for its extension and ends at the
  // text/html default.
  const std::pair<const char*, const char*> cases[] = {
      {"/assets/living-12345678.webp", "image/webp"},
      {"/assets/step-5e5e5e5e.mp3", "audio/mpeg"},
      {"/assets/door-abcdef01.mp4", "video/mp4"},
      {"/assets/inter-latin-400-normal-aaaaaaaa.woff2", "font/woff2"},
      {"/assets/icon-00aa11bb.svg", "image/svg+xml"},
      {"/assets/style-9f8e7d6c.css", "text/css"},
      {"/robots.txt", "text/plain"},
      {"/sitemap.xml", "text/html"},
      {"/privacy", "text/html"},
  };
  for (const auto& [path, type] : cases) {
    SCOPED_TRACE(path);
    EXPECT_EQ(serveAsset(fixtureSiteAssets(), path).mediaType, type);
  }
}

}  // namespace
}  // namespace velmora::host
