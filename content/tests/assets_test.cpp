// The media table behind assetUrl: the native table the tests and the command line use, and a
// table installed by the game page, which replaces it whole.

#include <gtest/gtest.h>

#include <string>

#include "velmora/content/quorril.hpp"

namespace velmora::quorril {
namespace {

// Every test leaves the native table in place for the suites that follow.
class AssetTableTest : public ::testing::Test {
 protected:
  void TearDown() override { installAssetTable({}); }
};

std::string faultOf(const std::string& kind, const std::string& name, const std::string& extension) {
  try {
    assetUrl(kind, name, extension);
  } catch (const CaseFault& fault) {
    return fault.what();
  }
  return "";
}

TEST_F(AssetTableTest, NativeTableServesEveryNameFlat) {
  EXPECT_EQ(sceneImage("living"), "/assets/living.webp");
  EXPECT_EQ(video("wake_up"), "/assets/wake_up.mp4");
  EXPECT_EQ(overlayImage("sideboard_no_earring"), "/assets/sideboard_no_earring.webp");
  EXPECT_EQ(faultOf("scenes", "attic", "webp"), "missing asset scenes/attic.webp");
}

TEST_F(AssetTableTest, InstalledTableGivesTheCaseItsServedUrls) {
  AssetTable served = {{"scenes/living.webp", "/assets/living-Ab3_x-9Z.webp"}};
  installAssetTable(served);
  EXPECT_EQ(sceneImage("living"), "/assets/living-Ab3_x-9Z.webp");
  // The installed table replaces the native one: what it lacks is missing, with kind and extension.
  EXPECT_EQ(faultOf("video", "wake_up", "mp4"), "missing asset video/wake_up.mp4");
  EXPECT_EQ(faultOf("scenes", "living", "mp4"), "missing asset scenes/living.mp4");
}

TEST_F(AssetTableTest, BuildingTheCaseWithoutItsMediaFails) {
  installAssetTable({{"scenes/living.webp", "/assets/living-00000000.webp"}});
  try {
    authoredCase();
    FAIL() << "the case was built without its media";
  } catch (const CaseFault& fault) {
    EXPECT_TRUE(std::string(fault.what()).starts_with("missing asset ")) << fault.what();
  }
}

TEST_F(AssetTableTest, EmptyTableBringsTheNativeOneBack) {
  installAssetTable({{"scenes/living.webp", "/assets/living-00000000.webp"}});
  installAssetTable({});
  EXPECT_EQ(sceneImage("kitchen_sink"), "/assets/kitchen_sink.webp");
  const CaseDefinition game = authoredCase();
  ASSERT_NE(game.scenes.find("living"), nullptr);
  EXPECT_EQ(game.scenes.find("living")->image, "/assets/living.webp");
}

}  // namespace
}  // namespace velmora::quorril
