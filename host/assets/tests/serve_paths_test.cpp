// From the request URL to the served asset: path rules, percent-decoding and the fallbacks.
#include <gtest/gtest.h>

#include "fixture_tables.hpp"
#include "velmora/host/asset_rules.hpp"
#include "velmora/host/asset_server.hpp"

#include <regex>
#include <string>
#include <vector>

namespace velmora::host {
namespace {

// Follows a request from its URL to the served asset. The first two tests check requestedName and
// percentDecode on plain strings, the later ones send whole requests through serveAsset over the
// fixture site and an empty table. The fallback tests also capture the debug log, which shows the
// names tried and their order.
struct NameCase {
  const char* request;
  const char* name;
};

// The cut falls at whichever of ? and # comes first, so /privacy#cookies?x=1 leaves /privacy. For
// // the trailing slash goes first and the leading one after decoding; nothing is left, and the
// name becomes index.html.
TEST(RequestedName, CutsDecodesAndTrims) {
  const NameCase cases[] = {
      {"", "index.html"},
      {"/", "index.html"},
      {"//", "index.html"},
      {"/game/", "game"},
      {"/game", "game"},
      {"/game/index.html?locale=de-DE#top", "game/index.html"},
      {"/privacy#cookies?x=1", "privacy"},
      {"/privacy/?locale=ru-RU", "privacy"},
      {"?only=query", "index.html"},
      {"/assets/case%20notes.txt", "assets/case notes.txt"},
      {"/assets/caf%C3%A9.txt", "assets/café.txt"},
      // Decoding comes after the slash is dropped, so an encoded slash survives.
      {"/game%2F", "game/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request);
    EXPECT_EQ(requestedName(c.request), c.name);
  }
}

TEST(PercentDecode, KeepsBrokenEscapesAndReplacesInvalidUtf8) {
  // Here `request` holds the escaped text and `name` the decoded one. In %C3%28 the byte 28 cannot
  // continue C3, so C3 alone is replaced and the parenthesis survives. In %ED%A0%80 the A0 lies
  // outside the 80 to 9F allowed after ED, and neither A0 nor 80 can start a sequence, which makes
  // three replacements.
  const NameCase cases[] = {
      {"a%20b", "a b"},
      {"%41%62%63", "Abc"},
      {"%zz", "%zz"},
      {"100%", "100%"},
      {"%4", "%4"},
      {"%c3%a9", "é"},
      {"%FF", "\xEF\xBF\xBD"},
      {"%C3", "\xEF\xBF\xBD"},
      {"%C3%28", "\xEF\xBF\xBD("},
      {"%E2%82", "\xEF\xBF\xBD"},         // one replacement for the cut sequence
      {"%ED%A0%80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate is three bad bytes
      {"%F0%9F%8E%A9", "\xF0\x9F\x8E\xA9"},
      {"%F4%90%80%80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // above U+10FFFF
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request);
    EXPECT_EQ(percentDecode(c.request), c.name);
  }
}

// ── Fallbacks over the fixture site ─────────────────────────────────────────────────────────
struct FallbackCase {
  const char* request;
  // A full table key with its leading slash, unlike the names in the log lines.
  const char* servedKey;
  std::vector<std::string> logged;
};

// Pages compared with their nonces and placeholders blanked out.
std::string withoutNonces(const std::string& page) {
  // The stored page holds placeholders and the served one random numbers, so both are reduced to
  // the same word before they are compared.
  return std::regex_replace(page, std::regex("nonce=\"[^\"]*\""), "nonce");
}

// Collects the asset log lines while a test runs. The log function is set globally, so it is
// installed before each test and removed after it.
class ServeFallbacks : public ::testing::Test {
 protected:
  // Static, because capture is handed over as a plain function and has no object to write to.
  static inline std::vector<std::string> lines;
  static void capture(std::string_view line) { lines.emplace_back(line); }
  void SetUp() override {
    // The static vector outlives each fixture object and would still hold the previous test's
    // lines.
    lines.clear();
    setAssetDebugLog(capture);
  }
  void TearDown() override { setAssetDebugLog(nullptr); }
};

// The number of log lines tells which candidate was hit: none for the exact name, two for
// name/index.html, three when the request ends at the landing page.
TEST_F(ServeFallbacks, ServesTheFirstNameFoundAndLogsEveryMiss) {
  const FallbackCase cases[] = {
      {"/", "/index.html", {}},
      {"", "/index.html", {}},
      {"/game/index.html", "/game/index.html", {}},
      {"/game/", "/game/index.html",
       {"asset game not found, trying game.html", "asset game.html not found, trying game/index.html"}},
      {"/game", "/game/index.html",
       {"asset game not found, trying game.html", "asset game.html not found, trying game/index.html"}},
      {"/privacy?locale=de-DE#cookies", "/privacy/index.html",
       {"asset privacy not found, trying privacy.html", "asset privacy.html not found, trying privacy/index.html"}},
      {"/assets/case%20notes.txt", "/assets/case notes.txt", {}},
      {"/assets/living-1234567.webp", "/index.html",
       {"asset assets/living-1234567.webp not found, trying assets/living-1234567.webp.html",
        "asset assets/living-1234567.webp.html not found, trying assets/living-1234567.webp/index.html",
        "asset assets/living-1234567.webp/index.html not found, trying index.html"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request);
    // Cleared per row, so that `logged` covers this request alone.
    lines.clear();
    const AssetResponse response = serveAsset(fixtureSiteAssets(), c.request);
    // Looked up by exact key, without fallbacks, which gives a reference independent of the path
    // rules under test.
    const AssetEntry* expected = findAsset(fixtureSiteAssets(), c.servedKey);
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(withoutNonces(response.body), withoutNonces(*decompressAsset(fixtureSiteAssets(), *expected)));
    EXPECT_EQ(lines, c.logged);
  }
}

// The answer is 200 and not 404 while the table has an /index.html, and the type is that of the
// page served, not of the .webp name requested.
TEST_F(ServeFallbacks, AMissingFileGetsTheLandingPageAsHtml) {
  const AssetResponse response = serveAsset(fixtureSiteAssets(), "/assets/livng-12345678.webp?v=2");
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.mediaType, "text/html");
  EXPECT_NE(response.body.find("Landing page"), std::string::npos);
}

TEST_F(ServeFallbacks, QueryAndFragmentServeWhatTheBarePathServes) {
  const auto bare = serveAsset(fixtureSiteAssets(), "/assets/app-1a2b3c4d.js");
  const auto decorated = serveAsset(fixtureSiteAssets(), "/assets/app-1a2b3c4d.js?v=1#x");
  EXPECT_EQ(decorated.body, bare.body);
  EXPECT_EQ(decorated.mediaType, "text/javascript");
}

// Without an /index.html the last fallback misses too. The message carries the requested name
// without its leading slash, not the last candidate tried.
TEST(ServeWithoutPages, AnEmptyTableAnswers404InPlainText) {
  const AssetResponse response = serveAsset(emptyAssets(), "/game/index.html");
  EXPECT_EQ(response.status, 404);
  EXPECT_EQ(response.mediaType, "text/plain");
  EXPECT_EQ(response.body, "asset not found: game/index.html");
}

}  // namespace
}  // namespace velmora::host
