// The generated C++ source of an asset table (see host/assets/include/velmora/host/asset_table.hpp)
// and its blob of compressed bytes, which the source embeds with the assembler's .incbin: a
// 40 MB array initialiser would cost the compiler minutes and gigabytes.
#pragma once

#include "pack.hpp"

#include <filesystem>
#include <string>
#include <string_view>

namespace velmora::packer {

// The source defining `const AssetTable& velmora::host::<function>()` over `pack`, embedding the
// blob file `blobPath` (absolute).
std::string tableSource(const Pack& pack, std::string_view function, const std::filesystem::path& blobPath);

// The stored bytes of every asset, in the order the source's offsets count them.
std::string tableBlob(const Pack& pack);

// A C++ string literal of `text`: printable ASCII as it is, every other byte in octal.
std::string cppLiteral(std::string_view text);

}  // namespace velmora::packer
