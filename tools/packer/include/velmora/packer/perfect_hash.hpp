// A minimal perfect hash over a fixed set of string keys, built once by the packer and evaluated
// by the asset server. Both sides include this header, so the hash they compute is the same.
//
//   1. Hash        keyHash, the seeded 64-bit string hash
//   2. Lookup      slotFor, the slot a key lands in (candidates still compare the key)
//   3. Building    buildPerfectHash, the seeds that give every key its own slot
//
// Hash and displace: a key's first-level hash picks a bucket; each bucket has its own seed that
// scatters its keys over the n slots. The builder places the largest buckets first and searches
// each bucket's seed until all its keys fall into free slots. With four keys per bucket a table
// of a few hundred keys is built in well under a millisecond.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::packer {

// ── 1. Hash ──────────────────────────────────────────────────────────────────────────────────
inline constexpr std::uint64_t mix64(std::uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

// FNV-1a over the bytes, seeded, then a full avalanche so that the high and low halves are both
// usable.
inline constexpr std::uint64_t keyHash(std::string_view key, std::uint64_t seed) {
  std::uint64_t h = 0xcbf29ce484222325ULL ^ mix64(seed);
  for (char c : key) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ULL;
  }
  return mix64(h);
}

// ── 2. Lookup ────────────────────────────────────────────────────────────────────────────────
inline constexpr std::size_t bucketOf(std::uint64_t hash, std::size_t bucketCount) {
  return static_cast<std::size_t>((hash >> 32) % bucketCount);
}

inline constexpr std::size_t slotOf(std::uint64_t hash, std::uint32_t bucketSeed,
                                    std::size_t slotCount) {
  return static_cast<std::size_t>(mix64(hash ^ (bucketSeed * 0x9e3779b97f4a7c15ULL)) % slotCount);
}

// The slot `key` would occupy; nothing for an empty table. A key outside the set also lands in
// some slot, so the caller compares the stored key there.
inline constexpr std::optional<std::size_t> slotFor(std::string_view key, std::uint64_t seed,
                                                    std::span<const std::uint32_t> bucketSeeds,
                                                    std::size_t slotCount) {
  if (slotCount == 0 || bucketSeeds.empty()) return std::nullopt;
  const std::uint64_t h = keyHash(key, seed);
  return slotOf(h, bucketSeeds[bucketOf(h, bucketSeeds.size())], slotCount);
}

// ── 3. Building ──────────────────────────────────────────────────────────────────────────────
struct PerfectHash {
  std::uint64_t seed = 0;
  std::vector<std::uint32_t> bucketSeeds;  // one per bucket
  std::vector<std::size_t> slotOfKey;      // slotOfKey[i] is the slot of keys[i]
};

// Seeds under which every key has its own slot in [0, keys.size()). Throws std::invalid_argument
// when a key occurs twice (no seed can separate equal keys).
PerfectHash buildPerfectHash(std::span<const std::string> keys);

}  // namespace velmora::packer
