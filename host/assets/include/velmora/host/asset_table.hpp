// The embedded asset table: every front-end file, Brotli-compressed, under its path below the web
// build's output directory ("/game/index.html"). The packer (tools/packer) generates one table as
// C++ source; the tables are constants of the executable, shared by every request without locks.
//
//   1. Entries and hashes   what the generated source holds
//   2. Tables               the shipped table and lookup by key
//   3. Host access          decompressed bytes and page hashes for the host's own use
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::host {

// ── 1. Entries and hashes ────────────────────────────────────────────────────────────────────
enum class HashKind : std::uint8_t { script, style };

// One source expression of a content-security policy, "'sha256-<44 base64 characters>'".
struct SourceHash {
  HashKind kind;
  std::string_view source;
};

struct AssetEntry {
  std::string_view key;        // "/assets/game/index-DWupzedz.js"
  std::uint64_t offset;        // of the compressed bytes in the table's blob
  std::uint32_t storedSize;    // compressed size
  std::uint32_t size;          // decompressed size
  std::uint32_t hashFirst;     // the page's own inline-script hashes in `pageHashes`
  std::uint32_t hashCount;
};

struct AssetTable {
  std::uint64_t seed;                           // perfect hash: global seed
  std::span<const std::uint32_t> bucketSeeds;   // perfect hash: one seed per bucket
  std::span<const AssetEntry> entries;          // in slot order
  const unsigned char* blob;                    // all compressed bytes
  std::span<const SourceHash> globalHashes;     // apply to every HTML page
  std::span<const SourceHash> pageHashes;       // sliced per entry
};

// ── 2. Tables ────────────────────────────────────────────────────────────────────────────────
// The table compiled from the web build (empty when the host was built before the web build).
const AssetTable& shippedAssets();

// The entry stored under exactly `key` (with its leading "/"), or null.
const AssetEntry* findAsset(const AssetTable& table, std::string_view key);

// The Brotli-decompressed bytes of an entry; nothing when the stored bytes are damaged.
std::optional<std::string> decompressAsset(const AssetTable& table, const AssetEntry& entry);

// The page's own hashes (empty for an asset without inline scripts).
std::span<const SourceHash> pageHashes(const AssetTable& table, const AssetEntry& entry);

// The hashes a page's policy names: the global ones, then the page's own (none for null).
std::vector<SourceHash> policyHashes(const AssetTable& table, const AssetEntry* entry);

// ── 3. Host access ───────────────────────────────────────────────────────────────────────────
// The decompressed bytes stored under `key` in the shipped table, or nothing.
std::optional<std::string> assetBytes(std::string_view key);

// The global hashes followed by the page's own hashes for `key` (the global ones alone when the
// key is unknown).
std::vector<SourceHash> assetHashes(std::string_view key);

}  // namespace velmora::host
