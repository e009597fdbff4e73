// Packing by kind: stored streams for media, quality 11 for text, and both decode to the input.
#include <gtest/gtest.h>

#include "compress.hpp"

#include <brotli/decode.h>

#include <random>
#include <string>

namespace velmora::packer {
namespace {

std::string decoded(const std::string& stream, std::size_t size) {
  std::string out(size + 1, '\0');  // one byte spare: a longer stream would fail
  std::size_t written = out.size();
  const auto result = BrotliDecoderDecompress(stream.size(), reinterpret_cast<const std::uint8_t*>(stream.data()),
                                              &written, reinterpret_cast<std::uint8_t*>(out.data()));
  EXPECT_EQ(result, BROTLI_DECODER_RESULT_SUCCESS);
  // written went in as the capacity and came back as the bytes produced, so a result of the wrong
  // length fails the caller's comparison.
  out.resize(written);
  return out;
}

// Seeded with the size, so each run gets the same bytes. Random bytes leave Brotli nothing to
// shorten.
std::string noise(std::size_t size) {
  std::mt19937_64 random(size);
  std::string bytes(size, '\0');
  for (auto& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// The sizes sit where the header changes: 65536 is the last length with four nibbles, 65537 the
// first with five. A full block still fits one meta-block, and one byte more needs a second.
TEST(BrotliStore, DecodesToTheInputAtMetaBlockBoundaries) {
  const std::size_t block = std::size_t{1} << 24;
  for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{65535}, std::size_t{65536},
                           std::size_t{65537}, std::size_t{1} << 20, block, block + 1}) {
    SCOPED_TRACE(size);
    const std::string data = noise(size);
    const std::string stream = brotliStore(data);
    EXPECT_EQ(decoded(stream, size), data);
    // The longest case, block + 1, adds eight bytes: four for the first header, three for the
    // second and one for the end.
    EXPECT_LE(stream.size(), size + 16);
  }
}

// stored is the expected answer of isPrecompressedPath and also selects the check on the packed
// size.
struct KindCase {
  const char* path;
  bool stored;
};

TEST(PackFile, StoresMediaAndCompressesText) {
  // Only twelve different lines occur, so the text shrinks far below a quarter. Every path gets
  // this same text, which leaves the path as the only thing that decides.
  const std::string text = [] {
    std::string s;
    for (int i = 0; i < 400; ++i) s += "<p class=\"pnc-line\">The clock on the mantel stopped at " + std::to_string(i % 12) + ".</p>\n";
    return s;
  }();
  // The upper-case .WOFF covers matching in any case, and .ico is in neither suffix table, so it
  // takes the quality 9 route.
  const KindCase cases[] = {
      {"/assets/intro-1a.mp4", true},  {"/assets/hint.3-2b.mp3", true}, {"/assets/living-3c.webp", true},
      {"/assets/inter-4d.woff2", true}, {"/assets/inter-5e.WOFF", true}, {"/og-image.jpg", true},
      {"/index.html", false},          {"/assets/game-6f.js", false},   {"/assets/game-7a.css", false},
      {"/sitemap.xml", false},         {"/assets/favicon-8b.ico", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(isPrecompressedPath(c.path), c.stored);
    const std::string packed = packFile(c.path, text);
    EXPECT_EQ(decoded(packed, text.size()), text);
    if (c.stored) EXPECT_EQ(packed, brotliStore(text));
    else EXPECT_LT(packed.size(), text.size() / 4);
  }
}

// The .js path leads through the encoder first, so this reaches the size comparison at the end of
// packFile, not the suffix test.
TEST(PackFile, StoresTextThatDoesNotShrink) {
  const std::string data = noise(4096);
  EXPECT_EQ(packFile("/assets/random.js", data), brotliStore(data));
}

}  // namespace
}  // namespace velmora::packer
