#include "velmora/packer/perfect_hash.hpp"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <unordered_set>

namespace velmora::packer {
namespace {

constexpr std::size_t kKeysPerBucket = 4;
// A bucket's seed search gives up here and the whole table starts again under a new global seed;
// even the last single-key buckets find one of the few free slots in about n tries.
constexpr std::uint32_t kSeedTries = 1u << 20;
constexpr int kGlobalTries = 64;

void requireDistinct(std::span<const std::string> keys) {
  std::unordered_set<std::string_view> seen;
  for (const auto& key : keys)
    if (!seen.insert(key).second) throw std::invalid_argument("duplicate key " + key);
}

// Tries one seed for one bucket: fills `slots` and reports whether they are free and distinct.
bool placeBucket(const std::vector<std::size_t>& members, const std::vector<std::uint64_t>& hashes,
                 std::uint32_t seed, const std::vector<bool>& taken, std::vector<std::size_t>& slots) {
  slots.clear();
  for (std::size_t key : members) {
    const std::size_t slot = slotOf(hashes[key], seed, taken.size());
    if (taken[slot] || std::find(slots.begin(), slots.end(), slot) != slots.end()) return false;
    slots.push_back(slot);
  }
  return true;
}

std::optional<PerfectHash> tryBuild(std::span<const std::string> keys, std::uint64_t seed) {
  const std::size_t n = keys.size();
  const std::size_t bucketCount = (n + kKeysPerBucket - 1) / kKeysPerBucket;
  std::vector<std::uint64_t> hashes(n);
  std::vector<std::vector<std::size_t>> buckets(bucketCount);
  for (std::size_t i = 0; i < n; ++i) {
    hashes[i] = keyHash(keys[i], seed);
    buckets[bucketOf(hashes[i], bucketCount)].push_back(i);
  }
  std::vector<std::size_t> order(bucketCount);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return buckets[a].size() > buckets[b].size(); });

  PerfectHash result{seed, std::vector<std::uint32_t>(bucketCount, 0), std::vector<std::size_t>(n)};
  std::vector<bool> taken(n, false);
  std::vector<std::size_t> slots;
  for (std::size_t bucket : order) {
    if (buckets[bucket].empty()) break;
    std::uint32_t s = 0;
    while (s < kSeedTries && !placeBucket(buckets[bucket], hashes, s, taken, slots)) ++s;
    if (s == kSeedTries) return std::nullopt;
    result.bucketSeeds[bucket] = s;
    for (std::size_t k = 0; k < slots.size(); ++k) {
      taken[slots[k]] = true;
      result.slotOfKey[buckets[bucket][k]] = slots[k];
    }
  }
  return result;
}

}  // namespace

PerfectHash buildPerfectHash(std::span<const std::string> keys) {
  requireDistinct(keys);
  if (keys.empty()) return {};
  for (int attempt = 0; attempt < kGlobalTries; ++attempt)
    if (auto built = tryBuild(keys, static_cast<std::uint64_t>(attempt))) return *built;
  throw std::runtime_error("no perfect hash found for " + std::to_string(keys.size()) + " keys");
}

}  // namespace velmora::packer
