// Packing a web build: every file read, Brotli-packed, and the content-security hashes collected.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace velmora::packer {

inline constexpr std::string_view kScriptNoncePlaceholder = "__HOST_SCRIPT_NONCE__";

struct PackedAsset {
  std::string key;                        // "/" + the path below the web directory
  std::string stored;                     // the Brotli stream
  std::uint64_t size = 0;                 // of the original bytes
  std::vector<std::string> scriptHashes;  // of the page's inline scripts (HTML pages only)
};

struct Pack {
  std::vector<PackedAsset> assets;        // sorted by key
  std::vector<std::string> globalHashes;  // of the scripts the host injects into every page
};

// Every regular file below `webDir` (none when it does not exist), packed on `threads` threads.
// Throws std::runtime_error naming the file that cannot be read.
Pack packDirectory(const std::filesystem::path& webDir,
                   std::span<const std::filesystem::path> injectedScripts, unsigned threads);

// The whole content of a file. Throws std::runtime_error naming it when it cannot be read.
std::string readFile(const std::filesystem::path& path);

// The regular files below `dir` as (key, path), sorted by key; empty when `dir` does not exist.
std::vector<std::pair<std::string, std::filesystem::path>> listFiles(const std::filesystem::path& dir);

}  // namespace velmora::packer
