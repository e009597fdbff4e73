// The build's fingerprint moves with the contents, not with time stamps, so a web build that
// rewrites identical files does not make the host repack.
#include <gtest/gtest.h>

#include "listing.hpp"
#include "pack.hpp"

#include <chrono>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace velmora::packer {
namespace {

namespace fs = std::filesystem;

// Every test works in a directory named after the process id, so test processes running side by
// side do not share files. It is created before each test and removed with its contents
// afterwards, which lets the tests in one process reuse the same path.
class Listing : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("velmora-listing-" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(dir / "assets"); }
  void TearDown() override { fs::remove_all(dir); }
  void write(const std::string& name, const std::string& text) { std::ofstream(dir / name, std::ios::binary) << text; }
};

TEST_F(Listing, FollowsContentsNotTimeStamps) {
  write("index.html", "<p>landing</p>");
  write("assets/a.js", "export {};");
  const std::string first = listing(dir);
  EXPECT_EQ(listing(dir / "missing"), "absent\n");

  // Only the time moves, and by a full hour, so even a file system with coarse time stamps records
  // a different one.
  fs::last_write_time(dir / "index.html", fs::last_write_time(dir / "index.html") + std::chrono::hours(1));
  EXPECT_EQ(listing(dir), first);

  // One trailing space is the whole edit; the set of names stays the same, so the difference has
  // to come from the file's contents.
  write("assets/a.js", "export {}; ");
  const std::string edited = listing(dir);
  EXPECT_NE(edited, first);
  // An empty file adds no content, so its presence alone must change the listing. The comparison
  // is with the edited listing, the state just before this write.
  write("assets/b.js", "");
  EXPECT_NE(listing(dir), edited);
}

TEST_F(Listing, WritesOnlyWhatChanged) {
  const fs::path file = dir / "listing.txt";
  EXPECT_TRUE(writeIfChanged(file, "one\n"));
  EXPECT_FALSE(writeIfChanged(file, "one\n"));
  EXPECT_TRUE(writeIfChanged(file, "two\n"));
  EXPECT_EQ(readFile(file), "two\n");
}

TEST_F(Listing, PackedKeysAreSlashPathsBelowTheDirectory) {
  write("index.html", "<script type=\"application/ld+json\">{}</script>");
  write("assets/case notes.txt", "x");
  const Pack pack = packDirectory(dir, {}, 2);
  ASSERT_EQ(pack.assets.size(), 2u);
  // The indexes rely on key order: "/assets/..." sorts before "/index.html", although index.html
  // was written first.
  EXPECT_EQ(pack.assets[0].key, "/assets/case notes.txt");
  EXPECT_EQ(pack.assets[1].key, "/index.html");
  // A JSON-LD data block counts as an inline script and gets a hash as well.
  EXPECT_EQ(pack.assets[1].scriptHashes.size(), 1u);
  EXPECT_THROW(packDirectory(dir, std::vector<fs::path>{dir / "no-such-script.js"}, 1), std::runtime_error);
}

}  // namespace
}  // namespace velmora::packer
