// The perfect hash: every key of a set in its own slot, other keys landing on a slot that holds a
// different key.
#include <gtest/gtest.h>

#include "velmora/packer/perfect_hash.hpp"

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora::packer {
namespace {

// Key sets shaped like a web build: a few pages and many hashed asset names.
std::vector<std::string> webKeys(std::size_t count) {
  std::vector<std::string> keys{"/index.html", "/game/index.html", "/privacy/index.html"};
  // The running index keeps keys distinct even where the remainder repeats, which matters because
  // a duplicate makes buildPerfectHash throw. For i = 1 the remainder is 74675, giving
  // "hint.1-74675.mp3".
  for (std::size_t i = 0; keys.size() < count; ++i)
    keys.push_back("/assets/voice/en-US/hint." + std::to_string(i) + "-" + std::to_string(i * 2654435761u % 99991) + ".mp3");
  // This trims only for counts below three, since the loop never runs then: a count of 1 leaves
  // just "/index.html".
  keys.resize(count);
  return keys;
}

// The n passed here must be the size of the key set the hash was built from, or the slots will not
// match hash.slotOfKey.
std::optional<std::size_t> slotOfKey(const PerfectHash& hash, std::string_view key, std::size_t n) {
  return slotFor(key, hash.seed, hash.bucketSeeds, n);
}

TEST(PerfectHash, GivesEveryKeyItsOwnSlot) {
  for (std::size_t count : {1u, 2u, 3u, 5u, 17u, 478u, 5000u}) {
    SCOPED_TRACE(count);
    const auto keys = webKeys(count);
    const PerfectHash hash = buildPerfectHash(keys);
    std::set<std::size_t> slots;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const auto slot = slotOfKey(hash, keys[i], keys.size());
      ASSERT_TRUE(slot.has_value());
      EXPECT_EQ(*slot, hash.slotOfKey[i]);
      EXPECT_LT(*slot, keys.size());
      slots.insert(*slot);
    }
    // With every slot below n, n distinct slots also mean that none is left unused.
    EXPECT_EQ(slots.size(), keys.size());
  }
}

TEST(PerfectHash, SendsOtherKeysToASlotOfADifferentKey) {
  const auto keys = webKeys(478);
  const PerfectHash hash = buildPerfectHash(keys);
  std::vector<std::string> atSlot(keys.size());
  // Inverts slotOfKey, so a slot leads back to the key that owns it.
  for (std::size_t i = 0; i < keys.size(); ++i) atSlot[hash.slotOfKey[i]] = keys[i];
  // The last entry differs from the first generated key, "hint.0-0.mp3", only in its final
  // character.
  for (const char* other : {"", "/", "/index.htm", "/INDEX.HTML", "/game/", "/assets/voice/en-US/hint.0-0.mp4"}) {
    SCOPED_TRACE(other);
    const auto slot = slotOfKey(hash, other, keys.size());
    // A foreign key still gets a slot, so having one proves no membership; a caller has to compare
    // the key stored there.
    ASSERT_TRUE(slot.has_value());
    EXPECT_NE(atSlot[*slot], other);
  }
}

TEST(PerfectHash, AnEmptySetHasNoSlots) {
  const PerfectHash hash = buildPerfectHash({});
  EXPECT_FALSE(slotFor("/index.html", hash.seed, hash.bucketSeeds, 0).has_value());
}

TEST(PerfectHash, RefusesADuplicateKey) {
  // Equal keys hash alike under any seed, so no choice of seeds could separate the two "/a"
  // entries.
  const std::vector<std::string> keys{"/a", "/b", "/a"};
  EXPECT_THROW(buildPerfectHash(keys), std::invalid_argument);
}

}  // namespace
}  // namespace velmora::packer
