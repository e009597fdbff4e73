// What the web content may call, checked before any command runs.
//
//   1. Capability set   "plugin:" + group + "|" + command, by group
//   2. URL allow-list   the addresses open_url accepts
//   3. Link clicks      which clicks in the page open outside it
#pragma once

#include <string>
#include <string_view>

namespace velmora::host {

// ── 1. Capability set ────────────────────────────────────────────────────────────────────────
// True exactly for the commands the capability table grants; an unknown group grants nothing.
bool isCommandPermitted(std::string_view command);
// True for any command name under a plugin the host brings itself (store, opener, pnc-shell). Each
// grants all its commands, so a name such a plugin does not handle is not a matter of permission:
// it is answered as an unrecognised command.
bool isOwnPluginCommand(std::string_view command);

// ── 2. URL allow-list ────────────────────────────────────────────────────────────────────────
// True when the URL, parsed, is one of the addresses of kOpenUrlAllowList. A URL with characters
// outside printable ASCII, a backslash, user info, or a ".." above its root is never allowed.
bool isUrlAllowed(std::string_view url);

// ── 3. Link clicks ───────────────────────────────────────────────────────────────────────────
struct LinkClick {
  std::string url;
  bool newWindow = false;  // the anchor's target is "_blank"
  int button = 1;          // 1 = primary; 0 = no mouse (keyboard or script), also primary in the page
  bool ctrl = false, shift = false, alt = false, meta = false;
};

enum class LinkDecision {
  Navigate,      // let the web view handle it as it would
  OpenExternal,  // cancel it and hand the URL to open_url
  Ignore,        // cancel it: a second window, or a file dropped onto the page
};

// A primary click without Meta or Alt on a "_blank" anchor, or any anchor with Ctrl or Shift, of
// an http, https, mailto or tel link goes out to the system; everything else stays in the page.
LinkDecision decideLinkClick(const LinkClick& click);

// Any navigation of the web view: link clicks as above; otherwise new windows are never opened
// and file URLs (a file dragged onto the window) never replace the game.
LinkDecision decideNavigation(const LinkClick& request, bool linkClicked);

}  // namespace velmora::host
