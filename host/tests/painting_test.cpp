/*
 * Tests the two decisions behind CPU or GPU painting: whether a device folder holds a render node,
 * and how that answer combines with an environment setting. The first test builds folders on disk,
 * while the second passes plain values and leaves the process environment alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "velmora/host/painting.hpp"

namespace velmora::host {
namespace {

namespace fs = std::filesystem;

struct DriCase {
  const char* name;
  bool folder;
  std::vector<std::string> entries;
  bool gpu;
};

// The entries are ordinary one-byte files, so detection has to go by name: renderD128 and
// renderD129 count, card0 alone does not, and a missing folder means no GPU rather than an error.
TEST(Painting, ARenderNodeMeansAGpu) {
  const DriCase cases[] = {
      {"no folder", false, {}, false},
      {"an empty folder", true, {}, false},
      {"a display card without a render node", true, {"card0", "by-path"}, false},
      {"a render node", true, {"card0", "renderD128"}, true},
      {"another GPU's render node", true, {"card1", "renderD129"}, true},
  };
  const fs::path root = fs::path(testing::TempDir()) / "velmora-painting";
  for (const auto& c : cases) {
    // Clears the previous case's entries; a leftover renderD128 would make a later case without a
    // GPU fail.
    fs::remove_all(root);
    const fs::path dri = root / "dri";
    if (c.folder) fs::create_directories(dri);
    for (const auto& entry : c.entries) std::ofstream(dri / entry).put('\0');
    EXPECT_EQ(hasGpuRenderNode(dri), c.gpu) << c.name;
  }
  fs::remove_all(root);
}

struct CpuCase {
  const char* name;
  const char* cpuRendering;  // WEBKIT_SKIA_ENABLE_CPU_RENDERING, or unset
  bool gpu;
  bool cpu;
};

// Once set, the variable decides alone: "0" turns CPU painting off, and the other values tried,
// even the empty one, turn it on. Only when it is unset does the missing GPU lead to the CPU.
TEST(Painting, TheCpuPaintsWithoutAGpuUnlessTheEnvironmentSaysOtherwise) {
  const CpuCase cases[] = {
      {"no GPU, nothing set", nullptr, false, true},
      {"a GPU, nothing set", nullptr, true, false},
      {"the player's 0 without a GPU", "0", false, false},
      {"the player's 1 with a GPU", "1", true, true},
      {"any other value with a GPU, as WebKit reads it", "yes", true, true},
      {"an empty value with a GPU", "", true, true},
  };
  for (const auto& c : cases) EXPECT_EQ(paintsOnTheCpu(c.cpuRendering, c.gpu), c.cpu) << c.name;
}

}  // namespace
}  // namespace velmora::host
