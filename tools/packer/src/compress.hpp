// Brotli compression of one file, at a quality chosen by the file's kind.
#pragma once

#include <string>
#include <string_view>

namespace velmora::packer {

// Videos, voice recordings, photos and fonts arrive compressed by their own formats. Measured on
// an H.264 film, an MP3, a WebP photo and WOFF/WOFF2 fonts, quality 11 takes 0-5 % off them at
// 1.5-6 s per megabyte, and even a quality-1 stream of them decodes at about 1.2 GB/s through the
// full decoder, where a stream of uncompressed meta-blocks decodes at memory-copy speed
// (4-6 GB/s). So they are stored: a valid Brotli stream of uncompressed meta-blocks.
// Text (scripts, pages, style sheets, SVG, JSON, XML, plain text) is compressed at quality 11.
// Other binaries (the WebAssembly module, icons) at quality 9: on the 1.7 MB engine module
// quality 11 takes 9.5 s for 12 % less than quality 9 does in 0.6 s. Whatever does not get
// smaller is stored after all.
bool isPrecompressedPath(std::string_view path);

// `data` packed for `path` by the rule above.
std::string packFile(std::string_view path, std::string_view data);

// The Brotli stream of `data` at `quality` (0-11). Throws std::runtime_error if the encoder fails.
std::string brotliCompress(std::string_view data, int quality, bool text);

// A Brotli stream of uncompressed meta-blocks holding `data` as it is.
std::string brotliStore(std::string_view data);

// Whether `path` names a text file (script, style, page, markup, plain text).
bool isTextPath(std::string_view path);

}  // namespace velmora::packer
