// The host's build-time configuration: product, window table and the open_url allow-list.
//
//   1. Application    product name, version, identifier, entry page, asset scheme
//   2. Window table   the one window "main"
//   3. Allow-list     the five URL patterns open_url accepts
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
// Each pattern ends in "*", which matches any rest of the URL (the empty rest included).
inline constexpr std::array<std::string_view, 5> kOpenUrlAllowList{
    VELMORA_SITE_URL "/*",
    "https://play.google.com/store/apps/details?id=" VELMORA_APP_ID "*",
    "https://apps.apple.com/app/id" VELMORA_APPLE_STORE_ID "*",
    "macappstore://apps.apple.com/app/id" VELMORA_APPLE_STORE_ID "*",
    "ms-windows-store://review/?ProductId=" VELMORA_MICROSOFT_STORE_ID "*",
};

}  // namespace velmora::host
