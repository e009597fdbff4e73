/*
 * Tests the rules for what the page may ask of the host: which commands it may call, which URLs
 * may be opened, and where link clicks and navigations lead. Most tests are tables passed to a
 * pure decision function, with a trace naming the failing row. Two others send commands through a
 * real router, to show that dispatch applies the capability set and which error the page then
 * sees.
 */
#include <gtest/gtest.h>

#include "velmora/host/config.hpp"
#include "velmora/host/ipc.hpp"
#include "velmora/host/permissions.hpp"

namespace velmora::host {
namespace {

// ── Capability set ───────────────────────────────────────────────────────────────────────────
struct CommandCase {
  const char* command;
  bool permitted;
};

// The answer depends on the name alone, with no router or handler involved. Both the group and the
// command must be present, so plugin:|close and plugin:window| are refused. Granting one command
// of a group does not grant its neighbours: plugin:window|close passes, plugin:window|set_title
// does not.
TEST(Capabilities, GrantsExactlyTheTable) {
  const CommandCase cases[] = {
      {"plugin:store|set", true},
      {"plugin:store|load", true},
      {"plugin:window|set_fullscreen", true},
      {"plugin:window|close", true},
      {"plugin:app|exit", true},
      {"plugin:event|listen", true},
      {"plugin:opener|open_url", true},
      {"plugin:pnc-shell|appearance", true},
      {"plugin:pnc-shell|channel", true},
      {"plugin:pnc-shell|request_review", true},
      {"plugin:menu|set_as_app_menu", true},
      {"plugin:resources|close", true},
      // State-changing commands outside the three granted ones.
      {"plugin:window|set_title", false},
      {"plugin:window|set_size", false},
      {"plugin:window|maximize", false},
      {"plugin:webview|set_webview_size", false},
      {"plugin:app|show", false},
      {"plugin:opener|open_path", false},
      {"plugin:pnc-shell|other", false},
      // Groups the set does not know.
      {"plugin:shell|execute", false},
      {"plugin:fs|read_file", false},
      {"plugin:|close", false},
      // Names not of the form plugin:group|command.
      {"window|close", false},
      {"plugin:window", false},
      {"plugin:window|", false},
      {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    EXPECT_EQ(isCommandPermitted(c.command), c.permitted);
  }
}

TEST(Capabilities, RefusedCommandNeverRuns) {
  int ran = 0;
  CommandRouter router([](std::function<void()> task) { task(); });
  // Both names get a working handler, so a refusal can only come from the permission check and not
  // from a missing handler. The counter would rise if either handler ran.
  for (const char* name : {"plugin:window|set_title", "plugin:nowhere|close"})
    router.add(name, Mode::Sync, [&](const Invocation&) { return Json(++ran); });
  for (const char* name : {"plugin:window|set_title", "plugin:nowhere|close"}) {
    SCOPED_TRACE(name);
    bool ok = true;
    Json error;
    router.dispatch({name, Json::object(), "main"}, [&](bool o, Json v) { ok = o, error = v; });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(error.is_string());
    // The error must name the refused command, so that the page's log shows which call failed.
    EXPECT_NE(error.get<std::string>().find(name), std::string::npos);
  }
  EXPECT_EQ(ran, 0);
}

// The router has no handlers, so all these dispatches fail and the point is which message comes
// back. The group must match in full: plugin:pnc-shellx is not plugin:pnc-shell and gets the
// capability message. So does plugin:pnc-shell| with its empty command, although the group itself
// is known.
TEST(Capabilities, UnknownNamesAreUnrecognisedWherePermissionIsNotTheQuestion) {
  // A platform group refuses what it does not grant; the host's own plugins grant every command
  // they have, so any other name under them is simply not a command.
  const struct {
    const char* command;
    const char* error;
  } cases[] = {
      {"plugin:tray|new", "command plugin:tray|new not found"},
      {"plugin:pnc-shell|frobnicate", "command plugin:pnc-shell|frobnicate not found"},
      {"plugin:store|format_disk", "command plugin:store|format_disk not found"},
      {"plugin:opener|open_path", "command plugin:opener|open_path not found"},
      {"plugin:window|set_title", "plugin:window|set_title not allowed by the window's capabilities"},
      {"plugin:pnc-shell|", "plugin:pnc-shell| not allowed by the window's capabilities"},
      {"plugin:pnc-shellx|channel", "plugin:pnc-shellx|channel not allowed by the window's capabilities"},
  };
  CommandRouter router([](std::function<void()> task) { task(); });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    bool ok = true;
    Json error;
    router.dispatch({c.command, Json::object(), "main"}, [&](bool o, Json v) { ok = o, error = v; });
    EXPECT_FALSE(ok);
    EXPECT_EQ(error, c.error);
  }
}

// ── URL allow-list ───────────────────────────────────────────────────────────────────────────
struct UrlCase {
  std::string url;
  bool allowed;
};

TEST(AllowList, FivePatternsAndNothingElse) {
  const std::string site = VELMORA_SITE_URL, app = VELMORA_APP_ID, apple = VELMORA_APPLE_STORE_ID,
                    ms = VELMORA_MICROSOFT_STORE_ID;
  const UrlCase cases[] = {
      {site + "/", true},
      {site + "/privacy/index.html?locale=de", true},
      {"https://play.google.com/store/apps/details?id=" + app, true},
      {"https://apps.apple.com/app/id" + apple + "?action=write-review", true},
      {"macappstore://apps.apple.com/app/id" + apple + "?action=write-review", true},
      {"ms-windows-store://review/?ProductId=" + ms, true},
      // The site's origin without a path, or a look-alike host, is not the site.
      {site, false},
      {site + ".evil.example/", false},
      {"http" + site.substr(5) + "/", false},
      {"https://play.google.com/store/apps/details?id=com.other.game", false},
      {"https://apps.apple.com/app/id1", false},
      {"ms-windows-store://review/?ProductId=9OTHER", false},
      {"file:///etc/passwd", false},
      {"", false},
      // Only the exact application, product and path count; queries only where an entry has one.
      {"https://play.google.com/store/apps/details?id=" + app + ".evil", false},
      {"https://play.google.com/store/apps/details?id=" + app + "&referrer=x", false},
      {"https://play.google.com/store/apps/other?id=" + app, false},
      {"https://apps.apple.com/app/id" + apple + "/../../../evil", false},
      {"https://apps.apple.com/app/id" + apple + "0", false},
      {"https://apps.apple.com/app/id" + apple + "?action=other", false},
      {"https://apps.apple.com/app/id" + apple, true},
      {"ms-windows-store://review/?ProductId=" + ms + "0", false},
      {"ms-windows-store://review/?ProductId=" + ms + "#x", false},
      // The site: any page below its root, with a query or a fragment, on its own host and port.
      {site + "/../../x", false},
      {site + "/a/%2e%2e/%2E%2E/x", false},
      {site + "/support/../privacy/", true},
      {site + "/support#contact", true},
      {site + ":443/", true},
      {site + ":8443/", false},
      {"HTTPS://VELMORA.GAME/", true},
      {"https://user@" + site.substr(8) + "/", false},
      {"https://" + site.substr(8) + "@evil.example/", false},
      {site + ".", false},
      {site + "./", false},
      {site + "\\@evil.example/", false},
      {site + "/a b", false},
      {site + "/\n", false},
      {"javascript:" + site + "/", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(isUrlAllowed(c.url), c.allowed);
  }
}

// ── Link clicks ──────────────────────────────────────────────────────────────────────────────
TEST(LinkClicks, WhichClicksLeaveThePage) {
  // Sets only the address and the new-window flag; button and modifier keys keep the defaults of
  // LinkClick, and single cases override them.
  auto click = [](std::string url, bool blank) {
    LinkClick c;
    c.url = std::move(url);
    c.newWindow = blank;
    return c;
  };
  // A click goes outside when it asks for a new window or holds ctrl or shift, and its scheme is a
  // web, mail or telephone one in either letter case. Alt, meta or the middle button leave it to
  // the page. The lambdas called in place change one field of a click inside the table's
  // initialiser.
  const struct {
    const char* name;
    LinkClick click;
    LinkDecision expected;
  } cases[] = {
      {"blank https", click("https://x.example/", true), LinkDecision::OpenExternal},
      {"blank http", click("http://x.example/", true), LinkDecision::OpenExternal},
      {"blank mailto", click("mailto:a@b.example", true), LinkDecision::OpenExternal},
      {"blank tel", click("tel:+123", true), LinkDecision::OpenExternal},
      {"blank upper-case scheme", click("HTTPS://x.example/", true), LinkDecision::OpenExternal},
      {"blank own scheme", click("velmora://localhost/privacy/", true), LinkDecision::Navigate},
      {"same window, no key", click("https://x.example/", false), LinkDecision::Navigate},
      {"ctrl", [&] { auto c = click("https://x.example/", false); c.ctrl = true; return c; }(), LinkDecision::OpenExternal},
      {"shift", [&] { auto c = click("https://x.example/", false); c.shift = true; return c; }(), LinkDecision::OpenExternal},
      {"blank with alt", [&] { auto c = click("https://x.example/", true); c.alt = true; return c; }(), LinkDecision::Navigate},
      {"blank with meta", [&] { auto c = click("https://x.example/", true); c.meta = true; return c; }(), LinkDecision::Navigate},
      {"keyboard or script", [&] { auto c = click("https://x.example/", true); c.button = 0; return c; }(), LinkDecision::OpenExternal},
      {"middle button", [&] { auto c = click("https://x.example/", true); c.button = 2; return c; }(), LinkDecision::Navigate},
      {"no scheme", click("relative/page", true), LinkDecision::Navigate},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decideLinkClick(c.click), c.expected);
  }
}

// Covers the later decision, made for a navigation request together with whether a link click
// caused it. New windows are never opened in the host: such a request is handed outside if a link
// caused it and the target is external, and is otherwise ignored.
TEST(Navigation, NoSecondWindowAndNoDroppedFile) {
  auto request = [](std::string url, bool blank) {
    LinkClick c;
    c.url = std::move(url);
    c.newWindow = blank;
    return c;
  };
  // The blank link to the own scheme gives Ignore here, whereas decideLinkClick answers Navigate
  // for the same address and flag. Dropped files arrive as file: addresses, and ignoring them
  // keeps the game's page in place; the scheme is matched without regard to case.
  const struct {
    const char* name;
    LinkClick request;
    bool linkClicked;
    LinkDecision expected;
  } cases[] = {
      {"the game's own page", request("velmora://localhost/game/index.html", false), false, LinkDecision::Navigate},
      {"a dropped file", request("file:///home/p/photo.png", false), false, LinkDecision::Ignore},
      {"a dropped file, upper case", request("FILE:///tmp/x", false), false, LinkDecision::Ignore},
      {"script-opened window", request("https://x.example/", true), false, LinkDecision::Ignore},
      {"blank link to the own scheme", request("velmora://localhost/privacy/", true), true, LinkDecision::Ignore},
      {"blank link out", request("https://x.example/", true), true, LinkDecision::OpenExternal},
      {"plain link in the page", request("velmora://localhost/legal/", false), true, LinkDecision::Navigate},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decideNavigation(c.request, c.linkClicked), c.expected);
  }
}

}  // namespace
}  // namespace velmora::host
