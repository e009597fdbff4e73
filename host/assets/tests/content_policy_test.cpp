// Content-security policies: the template, the hashes, and fresh nonces that match between the
// page and its header.
#include <gtest/gtest.h>

#include "fixture_tables.hpp"
#include "velmora/host/asset_rules.hpp"
#include "velmora/host/asset_server.hpp"

#include <regex>
#include <set>
#include <string>

namespace velmora::host {
namespace {

// Checks the policy that protectPage assembles and the one serveAsset sends along with a page. The
// assembly tests count nonces up from 1, so whole texts can be compared. The served pages carry
// random nonces, so those tests read them from the body and expect the same numbers, in page
// order, in the header's directives. The hashes expected here depend on the fixture files and must
// change with the scripts they cover.
constexpr const char* kBridgeHash = "'sha256-4PCOlVSTf0p1f7+2ME22kh0Tc/Udjf9k2pQPZTzTr6E='";
// The template's script sources, before any nonce or hash.
const std::string kScriptBase = "'self' 'wasm-unsafe-eval'";
// Expected on the landing page alone, behind the bridge hash that the game and privacy pages list
// too.
constexpr const char* kLandingHash = "'sha256-i7OThxm+aR7KCg14Ar9T9tw4FJTH4ZzdDI5BobuQ8HY='";

// A missing header gives an empty string, which OnlyPagesCarryAPolicy relies on.
std::string headerOf(const AssetResponse& response, std::string_view name) {
  for (const auto& [key, value] : response.headers)
    if (key == name) return value;
  return {};
}

// The directive's sources as one text, "" when absent.
std::string directive(const std::string& policy, const std::string& name) {
  // The name must follow the start of the text or "; ", so it cannot match in the middle of
  // another directive, and the sources end at the next semicolon. The name enters the pattern
  // unescaped, which suits names made of letters and hyphens.
  const std::regex pattern("(^|; )" + name + " ([^;]*)");
  std::smatch match;
  return std::regex_search(policy, match, pattern) ? match[2].str() : "";
}

std::vector<std::string> nonceAttributes(const std::string& html) {
  std::vector<std::string> found;
  // Matches digits only, so a placeholder left in the page is not counted and the size checks
  // below fail.
  const std::regex pattern("nonce=\"([0-9]+)\"");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), pattern); it != std::sregex_iterator(); ++it)
    found.push_back((*it)[1].str());
  return found;
}

// ── Assembly with a counting nonce source ───────────────────────────────────────────────────
struct PolicyCase {
  const char* name;
  std::string html;
  std::vector<SourceHash> hashes;
  std::string scriptSrc, styleSrc, page;
};

// Script placeholders are replaced before style ones, wherever they stand. In the last case the
// style placeholder comes first in the page but still gets nonce 2, so the page reads "2 1".
TEST(ProtectPage, AddsNoncesThenHashesToTheirDirectives) {
  const SourceHash script{HashKind::script, "'sha256-S'"}, style{HashKind::style, "'sha256-T'"};
  const PolicyCase cases[] = {
      {"nothing to protect", "<p>", {}, kScriptBase, "'self' 'unsafe-inline'", "<p>"},
      {"one style nonce", "<style nonce=\"__HOST_STYLE_NONCE__\">", {}, kScriptBase,
       "'self' 'unsafe-inline' 'nonce-1'", "<style nonce=\"1\">"},
      {"each script placeholder its own nonce", "__HOST_SCRIPT_NONCE__ __HOST_SCRIPT_NONCE__", {},
       kScriptBase + " 'nonce-1' 'nonce-2'", "'self' 'unsafe-inline'", "1 2"},
      {"hashes by kind after the nonces", "__HOST_SCRIPT_NONCE__", {script, style},
       kScriptBase + " 'nonce-1' 'sha256-S'", "'self' 'unsafe-inline' 'sha256-T'", "1"},
      {"script nonces before style nonces", "__HOST_STYLE_NONCE__ __HOST_SCRIPT_NONCE__", {},
       kScriptBase + " 'nonce-1'", "'self' 'unsafe-inline' 'nonce-2'", "2 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts again for each case, so the expected nonces begin at 1 every time.
    std::uint64_t counter = 0;
    const auto page = protectPage(c.html, policyTemplate("http://ipc.localhost"), c.hashes, [&] { return ++counter; });
    EXPECT_EQ(directive(page.policy, "script-src"), c.scriptSrc);
    EXPECT_EQ(directive(page.policy, "style-src"), c.styleSrc);
    EXPECT_EQ(page.html, c.page);
  }
}

// script-src is absent from the input, so it is appended at the end with 'self' ahead of its hash.
// style-src exists without 'self' and gains it behind its present source, before the nonce.
// default-src is left as given.
TEST(ProtectPage, RestoresAMissingDirectiveWithSelf) {
  std::vector<Directive> directives{{"default-src", {"'none'"}}, {"style-src", {"'unsafe-inline'"}}};
  const SourceHash script{HashKind::script, "'sha256-S'"};
  std::uint64_t counter = 0;
  const auto page = protectPage("__HOST_STYLE_NONCE__", directives, {&script, 1}, [&] { return ++counter; });
  EXPECT_EQ(page.policy, "default-src 'none'; style-src 'unsafe-inline' 'self' 'nonce-1'; script-src 'self' 'sha256-S'");
}

// Pins the order of directives and sources as well as the separators; a change to the template has
// to be repeated here.
TEST(PolicyTemplate, ReadsAsTheFixedText) {
  EXPECT_EQ(policyText(policyTemplate("http://ipc.localhost")),
            "default-src 'self'; img-src 'self' data: blob:; font-src 'self' data:; media-src 'self' data: blob:; "
            "style-src 'self' 'unsafe-inline'; script-src 'self' 'wasm-unsafe-eval'; connect-src 'self' ipc: http://ipc.localhost");
}

// ── Served pages ─────────────────────────────────────────────────────────────────────────────
TEST(ServedPolicy, GamePageNonceMatchesItsHeaderAndChangesPerRequest) {
  std::set<std::string> seen;
  for (int request = 0; request < 2; ++request) {
    const AssetResponse response = serveAsset(fixtureSiteAssets(), "/game/");
    const std::string policy = headerOf(response, "Content-Security-Policy");
    const auto nonces = nonceAttributes(response.body);
    // An ASSERT, because nonces[0] is read next and must exist.
    ASSERT_EQ(nonces.size(), 1u);
    EXPECT_EQ(directive(policy, "style-src"), "'self' 'unsafe-inline' 'nonce-" + nonces[0] + "'");
    // The page's single nonce belongs to a style, so script-src gains only the bridge hash.
    EXPECT_EQ(directive(policy, "script-src"), kScriptBase + " " + kBridgeHash);
    EXPECT_EQ(response.body.find("__HOST_"), std::string::npos);
    seen.insert(nonces[0]);
  }
  // The set drops duplicates, so two entries mean that the two requests got different nonces.
  EXPECT_EQ(seen.size(), 2u);
}

TEST(ServedPolicy, EveryPlaceholderOfAPageGetsItsOwnNonceInTheHeader) {
  const AssetResponse response = serveAsset(fixtureSiteAssets(), "/privacy");
  const std::string policy = headerOf(response, "Content-Security-Policy");
  const auto nonces = nonceAttributes(response.body);
  ASSERT_EQ(nonces.size(), 3u);
  EXPECT_EQ(std::set<std::string>(nonces.begin(), nonces.end()).size(), 3u);
  // In page order the first two nonces sit on scripts and the third on a style; moving those
  // elements in the fixture would break the indices.
  EXPECT_EQ(directive(policy, "script-src"),
            kScriptBase + " 'nonce-" + nonces[0] + "' 'nonce-" + nonces[1] + "' " + kBridgeHash);
  EXPECT_EQ(directive(policy, "style-src"), "'self' 'unsafe-inline' 'nonce-" + nonces[2] + "'");
}

TEST(ServedPolicy, LandingPageListsItsStructuredDataHash) {
  const AssetResponse response = serveAsset(fixtureSiteAssets(), "/");
  EXPECT_EQ(directive(headerOf(response, "Content-Security-Policy"), "script-src"),
            kScriptBase + " " + kBridgeHash + " " + kLandingHash);
  EXPECT_EQ(response.mediaType, "text/html");
}

TEST(ServedPolicy, OnlyPagesCarryAPolicy) {
  // /sitemap.xml is served as text/html and still has no policy, so the media type alone does not
  // bring one.
  for (const char* path : {"/assets/app-1a2b3c4d.js", "/sitemap.xml", "/assets/icon-00aa11bb.svg"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(headerOf(serveAsset(fixtureSiteAssets(), path), "Content-Security-Policy"), "");
  }
}

TEST(FreshNonce, DiffersBetweenCalls) {
  std::set<std::uint64_t> nonces;
  for (int i = 0; i < 16; ++i) nonces.insert(freshNonce());
  // A repeated value would collapse in the set and leave fewer than 16.
  EXPECT_EQ(nonces.size(), 16u);
}

}  // namespace
}  // namespace velmora::host
