// Packed at build time, served at run time: every fixture file comes back byte for byte, and the
// perfect hash finds exactly the packed keys.
#include <gtest/gtest.h>

#include "fixture_tables.hpp"
#include "velmora/host/asset_server.hpp"

#include <fstream>
#include <iterator>
#include <string>

namespace velmora::host {
namespace {

namespace fs = std::filesystem;

// Compares the table packed from the fixture directory with the files on disk. fixtureFiles
// derives the key of each file, fileText reads the expected bytes, and the tests hold lookups,
// decompressed entries and responses against them. The directory must therefore still be as it was
// when the table was built.
std::string fileText(const fs::path& path) {
  // Binary mode, since text mode may translate line ends and spoil the byte comparison.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A key is the path below the site directory with a slash in front, such as /game/index.html;
// generic_string keeps forward slashes on each platform.
std::vector<std::pair<std::string, fs::path>> fixtureFiles() {
  std::vector<std::pair<std::string, fs::path>> files;
  for (const auto& item : fs::recursive_directory_iterator(fixtureSite()))
    if (item.is_regular_file()) files.emplace_back("/" + fs::relative(item.path(), fixtureSite()).generic_string(), item.path());
  return files;
}

TEST(AssetTable, HoldsEveryFixtureFileUnderItsPath) {
  const auto files = fixtureFiles();
  // Equal counts, together with a hit for each file below, rule out surplus entries.
  EXPECT_EQ(fixtureSiteAssets().entries.size(), files.size());
  for (const auto& [key, path] : files) {
    SCOPED_TRACE(key);
    const AssetEntry* entry = findAsset(fixtureSiteAssets(), key);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->key, key);
    EXPECT_EQ(decompressAsset(fixtureSiteAssets(), *entry), fileText(path));
  }
}

// A perfect hash sends unknown keys to some slot as well, so near misses show that the key itself
// is compared. findAsset neither decodes nor tries fallbacks, hence /game and the %20 form miss.
TEST(AssetTable, RejectsEveryOtherKey) {
  const char* others[] = {"", "/", "index.html", "/INDEX.HTML", "/index.htm", "/index.html/", "/game",
                          "/assets/app-1a2b3c4d.j", "/assets/app-1a2b3c4d.jss", "//index.html",
                          "/assets/case%20notes.txt", "/assets/case notes.txt\n"};
  for (const char* key : others) {
    SCOPED_TRACE(key);
    EXPECT_EQ(findAsset(fixtureSiteAssets(), key), nullptr);
  }
  EXPECT_EQ(findAsset(emptyAssets(), "/index.html"), nullptr);
}

TEST(AssetTable, ServesFilesWithoutPlaceholdersUnchanged) {
  for (const auto& [key, path] : fixtureFiles()) {
    // /index.html stays in the comparison because it is a page without placeholders.
    if (key.ends_with(".html") && key != "/index.html") continue;  // those get nonces
    SCOPED_TRACE(key);
    // The key doubles as the request path, which works while no fixture name contains ?, # or a
    // percent escape.
    const AssetResponse response = serveAsset(fixtureSiteAssets(), key);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, fileText(path));
  }
}

TEST(AssetTable, ADamagedEntryAnswers500) {
  const AssetTable& site = fixtureSiteAssets();
  const AssetEntry* real = findAsset(site, "/robots.txt");
  ASSERT_NE(real, nullptr);
  // The same entry claiming one byte more than its stream holds.
  AssetEntry damaged = *real;
  damaged.size += 1;
  std::vector<AssetEntry> entries(site.entries.begin(), site.entries.end());
  for (auto& entry : entries)
    if (entry.key == real->key) entry = damaged;
  // Seeds and blob are those of the real table, so the lookup still succeeds and the failure comes
  // from decompression.
  const AssetTable table{site.seed, site.bucketSeeds, entries, site.blob, site.globalHashes, site.pageHashes};
  const AssetResponse response = serveAsset(table, "/robots.txt");
  EXPECT_EQ(response.status, 500);
  EXPECT_EQ(response.mediaType, "text/plain");
}

TEST(AssetTable, HeadersNameThePagesOrigin) {
  const AssetResponse response = serveAsset(fixtureSiteAssets(), "/robots.txt", {"velmora://localhost", "x"});
  // Exactly one header: a text file gets no policy beside the origin.
  ASSERT_EQ(response.headers.size(), 1u);
  EXPECT_EQ(response.headers[0].first, "Access-Control-Allow-Origin");
  EXPECT_EQ(response.headers[0].second, "velmora://localhost");
}

}  // namespace
}  // namespace velmora::host
