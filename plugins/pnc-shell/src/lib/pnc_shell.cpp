/*
 * Turns a JSON appearance request into theme and background changes on the windows, and passes
 * review requests to the main thread in a sandboxed build. readAppearanceRequest checks the
 * payload's shape and throws before any window is touched; PncShell::appearance then applies the
 * result window by window. A background that is no colour is not an error: it passes the reader as
 * plain text, and only the theme is applied. Failures of the window system come back as text, not
 * as exceptions.
 */
#include "lib/pnc_shell.hpp"

#include <cstdlib>

#include "velmora/host/ipc.hpp"

namespace velmora::pnc_shell {

using host::CommandError;
using host::jsonKind;
using Json = nlohmann::json;

// ── Channel ──────────────────────────────────────────────────────────────────────────────────
bool sandboxed() { return std::getenv("APP_SANDBOX_CONTAINER_ID") != nullptr; }

std::string channel() { return sandboxed() ? "mac-app-store" : "direct"; }

// ── Colours ──────────────────────────────────────────────────────────────────────────────────
namespace {

// Length in bytes of a Unicode White_Space character starting at `s`, or 0.
std::size_t whiteSpaceAt(std::string_view s) {
  // Entries are two or three bytes long, which is why whiteSpaceBefore looks back no further than
  // three.
  static constexpr std::string_view kMultiByte[] = {
      "\xC2\x85", "\xC2\xA0", "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82",
      "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87",
      "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8", "\xE2\x80\xA9",
      "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80"};
  if (s.empty()) return 0;
  const char c = s.front();
  if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
  for (const auto ws : kMultiByte)
    if (s.starts_with(ws)) return ws.size();
  return 0;
}

// Tries the last one, two and three bytes and accepts a length only if the character fills it.
// With the ending C2 A0, A0 alone is no match, but both bytes together give 2.
std::size_t whiteSpaceBefore(std::string_view s) {
  for (std::size_t n = 1; n <= 3 && n <= s.size(); ++n)
    if (whiteSpaceAt(s.substr(s.size() - n)) == n) return n;
  return 0;
}

// Both loops stop on an empty view, for which the helpers return 0. The result still points into
// the caller's text.
std::string_view trimWhiteSpace(std::string_view s) {
  while (const auto n = whiteSpaceAt(s)) s.remove_prefix(n);
  while (const auto n = whiteSpaceBefore(s)) s.remove_suffix(n);
  return s;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Two hex digits, or "+" and one hex digit (an explicit sign is allowed in unsigned parsing).
std::optional<std::uint8_t> readPair(std::string_view pair) {
  const int first = pair[0] == '+' ? 0 : hexDigit(pair[0]);
  const int second = hexDigit(pair[1]);
  if (first < 0 || second < 0) return std::nullopt;
  if (pair[0] == '+') return static_cast<std::uint8_t>(second);
  return static_cast<std::uint8_t>(first * 16 + second);
}

}  // namespace

// The pairs start at offsets 1, 3 and 5, so " #1a2B03 " is trimmed and gives 26, 43, 3 with alpha
// 255.
std::optional<Rgba> parse_color(std::string_view text) {
  const auto s = trimWhiteSpace(text);
  if (s.size() != 7 || s[0] != '#') return std::nullopt;
  std::uint8_t channels[3];
  for (std::size_t i = 0; i < 3; ++i) {
    const auto at = 1 + 2 * i;
    if (isContinuationByte(s[at])) return std::nullopt;
    const auto value = readPair(s.substr(at, 2));
    if (!value) return std::nullopt;
    channels[i] = *value;
  }
  return Rgba{channels[0], channels[1], channels[2], 255};
}

// ── Appearance ───────────────────────────────────────────────────────────────────────────────
namespace {

// Matches the exact lower-case words, so "Dark" is rejected. Checking the type first keeps the
// JSON library's own exception from replacing this message.
Appearance readAppearance(const Json& value) {
  if (!value.is_string())
    throw CommandError("invalid type: " + jsonKind(value) + ", expected one of `system`, `light`, `dark`");
  const auto word = value.get<std::string>();
  if (word == "system") return Appearance::System;
  if (word == "light") return Appearance::Light;
  if (word == "dark") return Appearance::Dark;
  throw CommandError("unknown variant `" + word + "`, expected one of `system`, `light`, `dark`");
}

// Any string passes, even one that is no colour; parse_color decides that later.
std::string readBackground(const Json& value) {
  if (!value.is_string())
    throw CommandError("invalid type: " + jsonKind(value) + ", expected a string for `background`");
  return value.get<std::string>();
}

}  // namespace

// In the array form position decides, and ["dark"] leaves the background empty; a third element is
// an error. In the object form unknown members are ignored, but a background of null is rejected,
// since only leaving it out means none.
AppearanceRequest readAppearanceRequest(const Json& payload) {
  if (payload.is_array()) {
    if (payload.empty() || payload.size() > 2)
      throw CommandError("invalid length " + std::to_string(payload.size()) +
                         ", expected struct AppearanceRequest with 2 elements");
    AppearanceRequest request{readAppearance(payload[0]), ""};
    if (payload.size() == 2) request.background = readBackground(payload[1]);
    return request;
  }
  if (!payload.is_object())
    throw CommandError("invalid type: " + jsonKind(payload) + ", expected struct AppearanceRequest");
  const auto appearance = payload.find("appearance");
  if (appearance == payload.end()) throw CommandError("missing field `appearance`");
  AppearanceRequest request{readAppearance(*appearance), ""};
  if (const auto bg = payload.find("background"); bg != payload.end()) request.background = readBackground(*bg);
  return request;
}

std::optional<Theme> themeOf(Appearance appearance) {
  switch (appearance) {
    case Appearance::Light: return Theme::Light;
    case Appearance::Dark: return Theme::Dark;
    // System has no theme value; the empty result is still handed to setTheme.
    default: return std::nullopt;
  }
}

// ── PncShell ─────────────────────────────────────────────────────────────────────────────────
std::optional<std::string> PncShell::appearance(const AppearanceRequest& request) {
  const auto theme = themeOf(request.appearance);
  // Parsed once for all windows; an empty or unreadable background gives no colour.
  const auto colour = parse_color(request.background);
  for (const auto& window : windows_.webviews()) {
    // Returning here also leaves the remaining windows unchanged.
    if (auto error = windows_.setTheme(window, theme)) return error;
    if (!colour) continue;
    if (auto error = windows_.setWindowBackground(window, *colour)) return error;
    if (auto error = windows_.setWebviewBackground(window, *colour)) return error;
  }
  return std::nullopt;
}

std::optional<std::string> PncShell::request_review() {
  // Doing nothing counts as success, so the caller gets no error.
  if (!sandboxed()) return std::nullopt;
  // The task holds its own share of the prompt, which stays alive until the task has run even if
  // this PncShell is gone by then.
  return windows_.postToMain([review = review_] { review->request(); });
}

}  // namespace velmora::pnc_shell
