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

// An input and the text expected from it; the percent-decoding test reuses the type with the
// decoded text in `name`.
struct NameCase {
  const char* request;
  const char* name;
};

// Pins the order of steps in requestedName. In "/privacy/?locale=ru-RU" the query must go first,
// or the slash would not be at the end and would stay. "/privacy#cookies?x=1" shows that whichever
// of the two marks comes first ends the path.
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

// Covers both stages of percentDecode: escapes to bytes, then validUtf8 over the result. In
// "%C3%28" the byte C3 needs a continuation from 80 to BF; 28 is not one, so C3 alone is replaced
// and "(" survives. After ED the second byte may reach only 9F, so A0 ends the sequence, and A0
// and 80 are then replaced one by one.
TEST(PercentDecode, KeepsBrokenEscapesAndReplacesInvalidUtf8) {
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
  const char* servedKey;
  // The exact lines in order, one per miss that has a successor; empty when the first name is
  // found.
  std::vector<std::string> logged;
};

// Pages compared with their nonces and placeholders blanked out.
std::string withoutNonces(const std::string& page) {
  // Served pages carry random nonces where the stored ones carry placeholders, so the attribute's
  // value has to go from both sides before they can be compared.
  return std::regex_replace(page, std::regex("nonce=\"[^\"]*\""), "nonce");
}

// Routes the fallback log into `lines` for the length of one test. The log is a single
// process-wide hook, so tests that use this fixture must not run at the same time in one process.
class ServeFallbacks : public ::testing::Test {
 protected:
  // Static because AssetDebugLog is a plain function pointer: `capture` has no object through
  // which to reach a member.
  static inline std::vector<std::string> lines;
  static void capture(std::string_view line) { lines.emplace_back(line); }
  void SetUp() override {
    lines.clear();
    setAssetDebugLog(capture);
  }
  // Null puts the standard error log back, so later tests do not go on filling `lines`.
  void TearDown() override { setAssetDebugLog(nullptr); }
};

// Follows the candidates of fallbackNames through the log. "/game" misses "game" and "game.html"
// and stops at "game/index.html", which makes two lines; "/livng" misses three names and ends at
// the landing page. An exact hit logs nothing.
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
      {"/livng", "/index.html",
       {"asset livng not found, trying livng.html", "asset livng.html not found, trying livng/index.html",
        "asset livng/index.html not found, trying index.html"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request);
    // SetUp runs once per test, not per case, so the lines of the previous case are dropped here.
    lines.clear();
    const AssetResponse response = serveAsset(fixtureSiteAssets(), c.request);
    const AssetEntry* expected = findAsset(fixtureSiteAssets(), c.servedKey);
    // Fatal, since the pointer is dereferenced below.
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(withoutNonces(response.body), withoutNonces(*decompressAsset(fixtureSiteAssets(), *expected)));
    EXPECT_EQ(lines, c.logged);
  }
}

// The status stays 200, so only the body shows that the landing page was served in place of the
// misspelt one.
TEST_F(ServeFallbacks, AMissingPageGetsTheLandingPageAsHtml) {
  const AssetResponse response = serveAsset(fixtureSiteAssets(), "/livng/index.htm?v=2");
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.mediaType, "text/html");
  EXPECT_NE(response.body.find("Landing page"), std::string::npos);
}

// A media element that asks for a misspelt picture, film or voice learns that it is missing.
TEST_F(ServeFallbacks, AMissingFileUnderTheMediaPrefixIs404) {
  for (const char* path : {"/assets/livng-12345678.webp?v=2", "/assets/door-abcdef0.mp4", "/assets/x/y.mp3"}) {
    SCOPED_TRACE(path);
    const AssetResponse response = serveAsset(fixtureSiteAssets(), path);
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.mediaType, "text/plain");
    // Names under the prefix go straight to findAsset, past resolveAsset, so no fallback is tried
    // or logged.
    EXPECT_TRUE(lines.empty());
  }
}

// ── Methods and byte ranges ─────────────────────────────────────────────────────────────────
std::string header(const AssetResponse& response, std::string_view name) {
  // The first header of that name, or a marker that lets a case expect the absence of a header by
  // plain comparison.
  for (const auto& [key, value] : response.headers)
    if (key == name) return value;
  return "(none)";
}

// The method is compared exactly, so lower-case "get" and an empty method are refused like POST.
TEST(ServeMethods, OnlyGetAndHeadAreAnswered) {
  for (const char* method : {"POST", "PUT", "DELETE", "OPTIONS", "PATCH", "get", ""}) {
    SCOPED_TRACE(method);
    const auto response = serveAsset(fixtureSiteAssets(), AssetRequest{"/game/index.html", method});
    EXPECT_EQ(response.status, 405);
    EXPECT_EQ(header(response, "Allow"), "GET, HEAD");
  }
  for (const char* method : {"GET", "HEAD"})
    EXPECT_EQ(serveAsset(fixtureSiteAssets(), AssetRequest{"/game/index.html", method}).status, 200) << method;
}

// The expected bounds are computed from the fixture film, which must hold more than 100 bytes for
// "100-" to be satisfiable and at most 99999 for "-99999" to mean all of it. The twenty-digit
// numbers exceed 64 bits and check the saturation in `digits`: as an end it is clamped to the last
// byte, as a start it lies beyond the file.
TEST(ServeRanges, FilmsAndVoicesAnswerTheRangeAsked) {
  const auto& table = fixtureSiteAssets();
  const std::string film = *decompressAsset(table, *findAsset(table, "/assets/door-abcdef01.mp4"));
  const auto size = std::to_string(film.size());
  const struct {
    std::string range;
    int status;
    std::string contentRange;
    std::string body;
  } cases[] = {
      {"bytes=0-99", 206, "bytes 0-99/" + size, film.substr(0, 100)},
      {"bytes=100-", 206, "bytes 100-" + std::to_string(film.size() - 1) + "/" + size, film.substr(100)},
      {"bytes=-10", 206, "bytes " + std::to_string(film.size() - 10) + "-" + std::to_string(film.size() - 1) + "/" + size,
       film.substr(film.size() - 10)},
      {"bytes=5-99999999999999999999", 206, "bytes 5-" + std::to_string(film.size() - 1) + "/" + size, film.substr(5)},
      {"bytes=-99999", 206, "bytes 0-" + std::to_string(film.size() - 1) + "/" + size, film},
      {"bytes=" + size + "-", 416, "bytes */" + size, ""},
      {"bytes=99999999999999999999-", 416, "bytes */" + size, ""},
      {"bytes=-0", 416, "bytes */" + size, ""},
      // Ranges the server may ignore: the whole file.
      {"bytes=9-3", 200, "(none)", film},
      {"bytes=0-1,5-9", 200, "(none)", film},
      {"items=0-9", 200, "(none)", film},
      {"bytes=x-9", 200, "(none)", film},
      {"bytes=", 200, "(none)", film},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.range);
    const auto response = serveAsset(table, AssetRequest{"/assets/door-abcdef01.mp4", "GET", c.range});
    EXPECT_EQ(response.status, c.status);
    EXPECT_EQ(header(response, "Content-Range"), c.contentRange);
    // A 416 carries a plain-text message instead of film bytes, so its body and media type are
    // left out of the comparison.
    if (c.status != 416) {
      EXPECT_EQ(response.body, c.body);
      EXPECT_EQ(response.mediaType, "video/mp4");
    }
    // Expected on the 200 and 416 answers too, because serveAsset adds this header before it looks
    // at the range.
    EXPECT_EQ(header(response, "Accept-Ranges"), "bytes");
  }
  // Both ends of a range are inclusive, so 1-2 is two bytes.
  const auto voice = serveAsset(table, AssetRequest{"/assets/step-5e5e5e5e.mp3", "GET", "bytes=1-2"});
  EXPECT_EQ(voice.status, 206);
  EXPECT_EQ(voice.body.size(), 2u);
  // Pages and scripts are always sent whole.
  EXPECT_EQ(serveAsset(table, AssetRequest{"/assets/app-1a2b3c4d.js", "GET", "bytes=0-1"}).status, 200);
}

// A script is sent without nonces, so the two bodies can be compared byte for byte.
TEST_F(ServeFallbacks, QueryAndFragmentServeWhatTheBarePathServes) {
  const auto bare = serveAsset(fixtureSiteAssets(), "/assets/app-1a2b3c4d.js");
  const auto decorated = serveAsset(fixtureSiteAssets(), "/assets/app-1a2b3c4d.js?v=1#x");
  EXPECT_EQ(decorated.body, bare.body);
  EXPECT_EQ(decorated.mediaType, "text/javascript");
}

// With no entries even the final index.html candidate misses, and resolveAsset returns null.
TEST(ServeWithoutPages, AnEmptyTableAnswers404InPlainText) {
  const AssetResponse response = serveAsset(emptyAssets(), "/game/index.html");
  EXPECT_EQ(response.status, 404);
  EXPECT_EQ(response.mediaType, "text/plain");
  // The message names what was asked for, without its leading slash, not the last fallback tried.
  EXPECT_EQ(response.body, "asset not found: game/index.html");
}

}  // namespace
}  // namespace velmora::host
