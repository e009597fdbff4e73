/*
 * Packs one file into a complete Brotli stream, with the route picked from the suffix of its path.
 * packFile sends the media suffixes straight to brotliStore; everything else goes through
 * brotliCompress first and falls back to brotliStore when that gains nothing. A reader needs one
 * decoder either way. The stored form is assembled bit by bit in BitWriter, whose bit position
 * carries over from one header field to the next.
 */
#include "compress.hpp"

#include <brotli/encode.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace velmora::packer {
namespace {

constexpr std::array kPrecompressed{".mp4", ".webm", ".mp3", ".ogg", ".m4a", ".webp", ".png", ".jpg",
                                    ".jpeg", ".gif", ".avif", ".woff", ".woff2", ".zip", ".gz", ".br"};
constexpr std::array kText{".html", ".js", ".mjs", ".css", ".svg", ".json", ".jsonld", ".txt",
                           ".xml", ".map", ".webmanifest"};

// The path is lowered before the comparison, so "a.WOFF" matches ".woff"; the suffix tables must
// therefore stay in lower case.
bool endsWithAny(std::string_view path, std::span<const char* const> suffixes) {
  std::string lower(path);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::any_of(suffixes.begin(), suffixes.end(),
                     [&](const char* s) { return std::string_view(lower).ends_with(s); });
}

// Writes bits least significant first, as Brotli reads them.
class BitWriter {
 public:
  void put(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
      // used_ is the number of bits taken in the last byte. Zero means that byte is full or
      // closed, so the next bit opens a new one.
      if (used_ == 0) out_.push_back('\0');
      if ((value >> i) & 1u) out_.back() = static_cast<char>(out_.back() | (1 << used_));
      used_ = (used_ + 1) % 8;
    }
  }
  // The bits left over in the last byte stay zero, which Brotli requires of the padding before
  // uncompressed data.
  void align() { used_ = 0; }
  void bytes(std::string_view data) { align(), out_.append(data); }
  std::string take() { return std::move(out_); }

 private:
  std::string out_;
  int used_ = 0;
};

// The fewest nibbles (at least 4) that hold `value`; a longer length field is invalid Brotli.
int nibblesFor(std::uint32_t value) {
  // Callers pass the length minus one: 65536 bytes give 65535 and four nibbles, 65537 bytes give
  // 65536 and five. Six always suffice because a block is capped at kMaxMetaBlock.
  int nibbles = 4;
  while (nibbles < 6 && (value >> (4 * nibbles)) != 0) ++nibbles;
  return nibbles;
}

constexpr std::size_t kMaxMetaBlock = std::size_t{1} << 24;

}  // namespace

bool isPrecompressedPath(std::string_view path) { return endsWithAny(path, kPrecompressed); }

std::string brotliCompress(std::string_view data, int quality, bool text) {
  // outSize enters the encoder as the capacity of this worst-case buffer and comes back as the
  // length written.
  std::string out(BrotliEncoderMaxCompressedSize(data.size()), '\0');
  std::size_t outSize = out.size();
  const auto* in = reinterpret_cast<const std::uint8_t*>(data.data());
  if (!BrotliEncoderCompress(quality, BROTLI_DEFAULT_WINDOW, text ? BROTLI_MODE_TEXT : BROTLI_MODE_GENERIC,
                             data.size(), in, &outSize, reinterpret_cast<std::uint8_t*>(out.data())))
    throw std::runtime_error("Brotli compression failed");
  out.resize(outSize);
  return out;
}

std::string brotliStore(std::string_view data) {
  BitWriter w;
  w.put(0, 1);  // window of 64 KiB: stored blocks never refer back
  // Empty input skips the loop and leaves three bits, the single byte 0x06. One byte of input
  // takes 21 header bits padded to three bytes, the byte itself and a closing 0x03, five in all.
  for (std::size_t at = 0; at < data.size(); at += kMaxMetaBlock) {
    const auto length = static_cast<std::uint32_t>(std::min(kMaxMetaBlock, data.size() - at));
    const int nibbles = nibblesFor(length - 1);
    w.put(0, 1);                                             // ISLAST
    w.put(static_cast<std::uint32_t>(nibbles - 4), 2);       // MNIBBLES
    w.put(length - 1, 4 * nibbles);                          // MLEN - 1
    w.put(1, 1);                                             // ISUNCOMPRESSED
    w.bytes(data.substr(at, length));
  }
  w.put(3, 2);  // ISLAST, ISLASTEMPTY
  return w.take();
}

std::string packFile(std::string_view path, std::string_view data) {
  if (isPrecompressedPath(path)) return brotliStore(data);
  const bool text = endsWithAny(path, kText);
  std::string compressed = brotliCompress(data, text ? 11 : 9, text);
  return compressed.size() < data.size() ? compressed : brotliStore(data);
}

}  // namespace velmora::packer
