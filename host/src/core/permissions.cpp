/*
 * Answers three separate questions for the shell: whether a page may call a command, whether a URL
 * may be opened, and what becomes of a link click or navigation. Commands are split into group and
 * name and looked up in a constant table. URLs are first parsed into a normal form, with case
 * folded and dot segments resolved, and then compared with the allow-list entries, so the
 * comparison never sees the raw spelling. Click decisions look at button, modifier keys and
 * scheme. Nothing here keeps state between calls, and whatever fails to parse is refused.
 */
#include "velmora/host/permissions.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "velmora/host/config.hpp"

namespace velmora::host {

// ── Capability set ───────────────────────────────────────────────────────────────────────────
namespace {

struct Grant {
  std::string_view group;
  std::initializer_list<std::string_view> commands;
  bool ownPlugin = false;  // a plugin the host brings itself: the group is its alone
};

// Besides read-only queries, only app "exit", window "close" and window "set_fullscreen" change
// anything on the platform side.
const std::array<Grant, 12> kGrants{{
    {"app",
     {"bundle_type", "exit", "identifier", "name", "register_listener", "remove_listener",
      "supports_multiple_windows", "version", "platform_version"}},
    {"event", {"emit", "emit_to", "listen", "unlisten"}},
    {"window",
     {"activity_name", "available_monitors", "close", "current_monitor", "cursor_position",
      "get_all_windows", "inner_position", "inner_size", "internal_toggle_maximize",
      "is_always_on_top", "is_closable", "is_decorated", "is_enabled", "is_focused",
      "is_fullscreen", "is_maximizable", "is_maximized", "is_minimizable", "is_minimized",
      "is_resizable", "is_visible", "monitor_from_point", "outer_position", "outer_size",
      "primary_monitor", "scale_factor", "scene_identifier", "set_fullscreen", "theme", "title"}},
    {"webview", {"get_all_webviews", "internal_toggle_devtools", "webview_position", "webview_size"}},
    {"path",
     {"basename", "dirname", "extname", "is_absolute", "join", "normalize", "resolve",
      "resolve_directory"}},
    {"image", {"from_bytes", "from_path", "new", "rgba", "size"}},
    {"resources", {"close"}},
    {"menu",
     {"append", "create_default", "get", "insert", "is_checked", "is_enabled", "items", "new",
      "popup", "prepend", "remove", "remove_at", "set_accelerator", "set_as_app_menu",
      "set_as_help_menu_for_nsapp", "set_as_window_menu", "set_as_windows_menu_for_nsapp",
      "set_checked", "set_enabled", "set_icon", "set_text", "text"}},
    {"tray",
     {"get_by_id", "new", "remove_by_id", "set_icon", "set_icon_as_template",
      "set_icon_with_as_template", "set_menu", "set_show_menu_on_left_click", "set_temp_dir_path",
      "set_title", "set_tooltip", "set_visible"}},
    {"store",
     {"clear", "delete", "entries", "get", "get_store", "has", "keys", "length", "load", "reload",
      "reset", "save", "set", "values"},
     true},
    {"opener", {"open_url"}, true},
    {"pnc-shell", {"appearance", "channel", "request_review"}, true},
}};

// "plugin:window|close" → {"window", "close"}; anything else → nothing.
std::pair<std::string_view, std::string_view> splitCommand(std::string_view command) {
  constexpr std::string_view prefix = "plugin:";
  if (!command.starts_with(prefix)) return {};
  command.remove_prefix(prefix.size());
  // The first bar divides, so a second one stays in the name: "plugin:window|close|x" gives
  // "close|x", which no grant lists.
  const auto bar = command.find('|');
  if (bar == std::string_view::npos) return {};
  // Both halves are views into the caller's text and must not outlive it.
  return {command.substr(0, bar), command.substr(bar + 1)};
}

}  // namespace

namespace {

// Gives a pointer into the constant table, or null for an unknown group, which both callers test
// before use.
const Grant* grantOf(std::string_view group) {
  const auto grant = std::find_if(kGrants.begin(), kGrants.end(),
                                  [&](const Grant& g) { return g.group == group; });
  return grant == kGrants.end() ? nullptr : &*grant;
}

}  // namespace

bool isCommandPermitted(std::string_view command) {
  // Plain names rather than a structured binding, which clang 14 (the fuzz build) cannot capture.
  const auto parts = splitCommand(command);
  const std::string_view group = parts.first, name = parts.second;
  // A missing prefix or bar arrives here as two empty views, and "plugin:|close" as an empty
  // group.
  if (group.empty() || name.empty()) return false;
  const auto* grant = grantOf(group);
  // The name must match exactly, including case; a group by itself grants nothing.
  return grant && std::find(grant->commands.begin(), grant->commands.end(), name) != grant->commands.end();
}

// Looks at the group and not at its command list: "plugin:opener|other" is true here, while
// isCommandPermitted refuses it.
bool isOwnPluginCommand(std::string_view command) {
  const auto [group, name] = splitCommand(command);
  const auto* grant = name.empty() ? nullptr : grantOf(group);
  return grant && grant->ownPlugin;
}

// ── URL allow-list ───────────────────────────────────────────────────────────────────────────
namespace {

// The port and query are views into the text given to parseUrl, so that text must live as long as
// the parts do.
struct UrlParts {
  std::string scheme, host, path;  // scheme and host in lower case; path resolved
  std::string_view port, query;
  bool hasQuery = false, hasFragment = false, noPath = false;
};

std::string lower(std::string_view text) {
  std::string out(text);
  // std::tolower is undefined for negative values, hence the unsigned char parameter.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// "." and ".." segments, written plainly or percent-encoded, resolved; nothing when ".." climbs
// above the root.
std::optional<std::string> resolvePath(std::string_view path) {
  // A path that isn't empty begins with "/", because parseUrl ends the authority at "/", "?" or
  // "#" and cuts the last two off. That is why the scan can start at 1.
  if (path.empty()) return "/";
  std::vector<std::string_view> kept;
  std::size_t start = 1;
  // With <= a trailing slash yields one last empty segment: for "/a/" the scan reaches start 3,
  // equal to the size, and keeps "", so the result is "/a/" and not "/a".
  while (start <= path.size()) {
    const auto end = std::min(path.find('/', start), path.size());
    // Lower case serves the dot test alone, so that "%2E" is recognised; the segment kept below
    // has its original spelling.
    const auto segment = lower(path.substr(start, end - start));
    if (segment == ".." || segment == ".%2e" || segment == "%2e." || segment == "%2e%2e") {
      if (kept.empty()) return std::nullopt;
      kept.pop_back();
      if (end == path.size()) kept.emplace_back();  // "/a/.." is "/"
    } else if (segment == "." || segment == "%2e") {
      // A final dot leaves a directory behind, so "/a/." becomes "/a/"; in the middle of a path it
      // just vanishes.
      if (end == path.size()) kept.emplace_back();
    } else {
      kept.push_back(path.substr(start, end - start));
    }
    start = end + 1;
  }
  std::string out;
  for (const auto& segment : kept) out += "/" + std::string(segment);
  return out.empty() ? "/" : out;
}

// scheme "://" host [":" port] [path] ["?" query] ["#" fragment], or nothing.
std::optional<UrlParts> parseUrl(std::string_view url) {
  // Where char is signed, bytes from 0x80 up are negative and fall under the first test; where it
  // is unsigned, the second catches them. Either way only printable ASCII without spaces or
  // backslashes gets through. Browsers read a backslash in web addresses as a slash, which would
  // move the end of the host.
  if (std::any_of(url.begin(), url.end(), [](char c) { return c <= ' ' || c >= 0x7f || c == '\\'; }))
    return std::nullopt;
  const auto colon = url.find("://");
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  UrlParts parts;
  parts.scheme = lower(url.substr(0, colon));
  std::string_view rest = url.substr(colon + 3);
  const auto authorityEnd = std::min(rest.find_first_of("/?#"), rest.size());
  std::string_view authority = rest.substr(0, authorityEnd);
  rest.remove_prefix(authorityEnd);
  if (authority.find_first_of("@[]") != std::string_view::npos) return std::nullopt;
  if (const auto portAt = authority.find(':'); portAt != std::string_view::npos) {
    parts.port = authority.substr(portAt + 1);
    authority = authority.substr(0, portAt);
  }
  parts.host = lower(authority);
  // The fragment goes first, because a "?" after "#" belongs to it: "/a#b?c" has a fragment and no
  // query.
  if (const auto hash = rest.find('#'); hash != std::string_view::npos) {
    parts.hasFragment = true;
    rest = rest.substr(0, hash);
  }
  if (const auto question = rest.find('?'); question != std::string_view::npos) {
    parts.hasQuery = true;
    parts.query = rest.substr(question + 1);
    rest = rest.substr(0, question);
  }
  // Has to be read before resolvePath, which turns an empty path into "/" and so hides the
  // difference.
  parts.noPath = rest.empty();
  auto path = resolvePath(rest);
  if (!path) return std::nullopt;
  parts.path = std::move(*path);
  return parts;
}

bool matches(const AllowedUrl& allowed, const UrlParts& url) {
  // The entry's host is folded here but its scheme is not, so a scheme in the list must be written
  // in lower case.
  if (url.scheme != allowed.scheme || url.host != lower(allowed.host)) return false;
  // A lone colon, as in "host:", leaves the port empty and counts as no port.
  if (!url.port.empty() && !(url.scheme == "https" && url.port == "443")) return false;
  // The site's bare origin, without even "/", names no page.
  if (allowed.below ? url.noPath || !url.path.starts_with(allowed.path) : url.path != allowed.path) return false;
  // This comes before the fragment test, so such an entry accepts any fragment too.
  if (allowed.anyQuery) return true;
  if (url.hasFragment) return false;
  const std::string_view query = url.hasQuery ? url.query : std::string_view();
  // A bare "?" would otherwise look the same as no query in the lookup below.
  if (url.hasQuery && query.empty()) return false;
  // The whole query is compared as text, so "a=1&b=2" and "b=2&a=1" are different entries. A URL
  // without a query needs an empty string in the list.
  return std::find(allowed.queries.begin(), allowed.queries.end(), query) != allowed.queries.end();
}

}  // namespace

bool isUrlAllowed(std::string_view url) {
  const auto parts = parseUrl(url);
  return parts && std::any_of(kOpenUrlAllowList.begin(), kOpenUrlAllowList.end(),
                              [&](const AllowedUrl& allowed) { return matches(allowed, *parts); });
}

// ── Link clicks ──────────────────────────────────────────────────────────────────────────────
namespace {

// Searches for ":" and not "://", since mailto and tel addresses have no slashes. Text without a
// colon, such as a relative link, is not external.
bool hasExternalProtocol(std::string_view url) {
  const auto colon = url.find(':');
  if (colon == std::string_view::npos) return false;
  std::string scheme(url.substr(0, colon));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return scheme == "http" || scheme == "https" || scheme == "mailto" || scheme == "tel";
}

}  // namespace

LinkDecision decideLinkClick(const LinkClick& click) {
  const bool primary = click.button == 0 || click.button == 1;
  if (!primary || click.meta || click.alt) return LinkDecision::Navigate;
  // A plain click stays in the page; it takes a new window, Ctrl or Shift to send a link outside.
  if (!click.newWindow && !click.ctrl && !click.shift) return LinkDecision::Navigate;
  return hasExternalProtocol(click.url) ? LinkDecision::OpenExternal : LinkDecision::Navigate;
}

LinkDecision decideNavigation(const LinkClick& request, bool linkClicked) {
  // Must precede the new-window test: a clicked https link that wants a new window opens
  // externally, whereas the same request without a click is ignored below.
  if (linkClicked && decideLinkClick(request) == LinkDecision::OpenExternal) return LinkDecision::OpenExternal;
  if (request.newWindow) return LinkDecision::Ignore;
  std::string_view url = request.url;
  // The size test keeps std::equal from running past the end of a shorter URL. Just the URL's side
  // is folded, as the literal is already in lower case.
  if (url.size() >= 5 && std::equal(url.begin(), url.begin() + 5, "file:", [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
      }))
    return LinkDecision::Ignore;
  return LinkDecision::Navigate;
}

}  // namespace velmora::host
