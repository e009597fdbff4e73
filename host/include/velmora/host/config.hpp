// The host's build-time configuration: product, window table and the open_url allow-list.
//
//   1. Application    product name, version, identifier, entry page, asset scheme
//   2. Window table   the one window "main"
//   3. Allow-list     the five addresses open_url accepts
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#ifndef VELMORA_APP_ID
#define VELMORA_APP_ID "com.velmora.game"
#endif
#ifndef VELMORA_SITE_URL
#define VELMORA_SITE_URL "https://velmora.game"
#endif
#ifndef VELMORA_APPLE_STORE_ID
#define VELMORA_APPLE_STORE_ID "6470000000"
#endif
#ifndef VELMORA_MICROSOFT_STORE_ID
#define VELMORA_MICROSOFT_STORE_ID "9NVELMORA000"
#endif

namespace velmora::host {

// ── 1. Application ───────────────────────────────────────────────────────────────────────────
inline constexpr std::string_view kProductName = "Velmora";
inline constexpr std::string_view kVersion = VELMORA_VERSION;
// Names the per-user data directory of the store file and the desktop application id.
inline constexpr std::string_view kAppId = VELMORA_APP_ID;
inline constexpr std::string_view kEntryPage = "game/index.html";
// Every front-end file is requested as velmora://localhost/<path>.
inline constexpr std::string_view kAssetScheme = "velmora";
inline constexpr std::string_view kAssetOrigin = "velmora://localhost";

// ── 2. Window table ──────────────────────────────────────────────────────────────────────────
struct Rgba {
  std::uint8_t red = 0, green = 0, blue = 0, alpha = 255;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

struct WindowConfig {
  std::string_view label;
  std::string_view title;
  int width, height;        // restored size, logical pixels
  int minWidth, minHeight;  // no maximum
  bool maximized;
  bool fullscreen;
  Rgba background;  // window and web view, until the page paints
};

inline constexpr WindowConfig kMainWindow{"main", kProductName, 1600, 900, 900, 560,
                                          true,   false,        {18, 18, 20, 255}};

// ── 3. Allow-list ────────────────────────────────────────────────────────────────────────────
// An address open_url accepts: scheme and host (compared without case), no user info, no port
// other than the scheme's default, and the path after resolving "." and "..". `below` admits any
// path under `path` (which then ends in "/"); `queries` lists the queries admitted, "" for none,
// and `anyQuery` admits every query and fragment.
struct AllowedUrl {
  std::string_view scheme, host, path;
  bool below = false;
  std::array<std::string_view, 2> queries{"", ""};
  bool anyQuery = false;
};

inline constexpr std::array<AllowedUrl, 5> kOpenUrlAllowList{{
    // the maker's web site, any page (VELMORA_SITE_URL is "https://" + host)
    {"https", std::string_view(VELMORA_SITE_URL).substr(8), "/", true, {"", ""}, true},
    {"https", "play.google.com", "/store/apps/details", false, {"id=" VELMORA_APP_ID, "id=" VELMORA_APP_ID}},
    {"https", "apps.apple.com", "/app/id" VELMORA_APPLE_STORE_ID, false, {"", "action=write-review"}},
    {"macappstore", "apps.apple.com", "/app/id" VELMORA_APPLE_STORE_ID, false, {"", "action=write-review"}},
    {"ms-windows-store", "review", "/", false,
     {"ProductId=" VELMORA_MICROSOFT_STORE_ID, "ProductId=" VELMORA_MICROSOFT_STORE_ID}},
}};

}  // namespace velmora::host
