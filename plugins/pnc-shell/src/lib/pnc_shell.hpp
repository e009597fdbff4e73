// "pnc-shell": window appearance, distribution channel and the store review request.
//
//   1. Channel      sandboxed and channel
//   2. Colours      parse_color
//   3. Appearance   the request, its JSON reader, and the theme it maps to
//   4. Platform     what the plugin needs from the window system and the OS
//   5. PncShell     the plugin's managed state and its two asynchronous operations
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "velmora/host/config.hpp"

namespace velmora::pnc_shell {

using host::Rgba;

// ── 1. Channel ───────────────────────────────────────────────────────────────────────────────
// True when "APP_SANDBOX_CONTAINER_ID" is set at all (an empty value counts).
bool sandboxed();
// "mac-app-store" in a sandboxed store build, else "direct".
std::string channel();

// ── 2. Colours ───────────────────────────────────────────────────────────────────────────────
// Only "#rrggbb" (after trimming Unicode white space) is a colour, with alpha 255.
std::optional<Rgba> parse_color(std::string_view text);

// ── 3. Appearance ────────────────────────────────────────────────────────────────────────────
enum class Appearance { System, Light, Dark };

struct AppearanceRequest {
  Appearance appearance = Appearance::System;
  std::string background;
};

// Reads the object form {"appearance", "background"} or the array form [appearance,
// background?]; throws host::CommandError with the reader's message.
AppearanceRequest readAppearanceRequest(const nlohmann::json& payload);

// The window theme: none (follow the system), light or dark.
enum class Theme { Light, Dark };
std::optional<Theme> themeOf(Appearance appearance);

// ── 4. Platform ──────────────────────────────────────────────────────────────────────────────
// Each call posts its change to the main thread and returns at once; an error text means the
// message could not be delivered.
class WindowSystem {
 public:
  virtual ~WindowSystem() = default;
  virtual std::vector<std::string> webviews() = 0;  // labels of the web views' windows
  virtual std::optional<std::string> setTheme(const std::string& window, std::optional<Theme> theme) = 0;
  virtual std::optional<std::string> setWindowBackground(const std::string& window, Rgba colour) = 0;
  virtual std::optional<std::string> setWebviewBackground(const std::string& window, Rgba colour) = 0;
  virtual std::optional<std::string> postToMain(std::function<void()> task) = 0;
};

// The system's store rating prompt. Where the OS has no store review controller, asking does
// nothing.
class ReviewPrompt {
 public:
  virtual ~ReviewPrompt() = default;
  virtual void request() = 0;  // main thread only
};
std::unique_ptr<ReviewPrompt> makeSystemReviewPrompt();

// ── 5. PncShell ──────────────────────────────────────────────────────────────────────────────
class PncShell {
 public:
  PncShell(WindowSystem& windows, std::unique_ptr<ReviewPrompt> review)
      : windows_(windows), review_(std::move(review)) {}

  // Applies theme and, when the background parses, both background colours to every web view's
  // window; the first failure is returned and the changes made before it stay.
  std::optional<std::string> appearance(const AppearanceRequest& request);
  // Outside a sandboxed store build this does nothing.
  std::optional<std::string> request_review();

 private:
  WindowSystem& windows_;
  std::shared_ptr<ReviewPrompt> review_;
};

}  // namespace velmora::pnc_shell
