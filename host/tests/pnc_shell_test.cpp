/*
 * Tests the shell plugin from the payload to the window calls: colour parsing, the appearance
 * request in its two JSON forms, the distribution channel, review requests and the appearance
 * command. A fake window system records calls as text, so that the tests can compare both their
 * content and their order. The channel tests change a process-wide environment variable and put it
 * back after each case.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "commands/commands.hpp"
#include "lib/pnc_shell.hpp"
#include "velmora/host/ipc.hpp"

namespace velmora::pnc_shell {
namespace {

using host::Json;

// ── parse_color ──────────────────────────────────────────────────────────────────────────────
TEST(ParseColor, OnlySixDigitHashForm) {
  // After trimming white space, Unicode kinds included, the text must be # and six bytes, read as
  // three hexadecimal pairs. #efebe3 gives ef = 239, eb = 235 and e3 = 227, with alpha fixed at
  // 255. A pair may start with a plus sign: #+0aB+c splits into +0, aB and +c, or 0, 171 and 12.
  // #f+0000 fails because its first pair is f+.
  const struct {
    const char* text;
    // Some literals in the table are split after \xA9 because a hexadecimal escape takes in all
    // hex digits that follow; the letters a would otherwise become part of it.
    std::optional<Rgba> expected;
  } cases[] = {
      {"#121214", Rgba{18, 18, 20, 255}},
      {"#efebe3", Rgba{239, 235, 227, 255}},
      {"  #EFEBE3 \n", Rgba{239, 235, 227, 255}},
      {"\t#000000\r", Rgba{0, 0, 0, 255}},
      {"\xC2\xA0#ffffff\xE2\x80\x83", Rgba{255, 255, 255, 255}},  // no-break space, em space
      {"\xE3\x80\x80#010203", Rgba{1, 2, 3, 255}},                  // ideographic space
      {"#+f+f+f", Rgba{15, 15, 15, 255}},
      {"#+0aB+c", Rgba{0, 171, 12, 255}},
      {"#efebe", std::nullopt},
      {"#efebe3ff", std::nullopt},
      {"#fff", std::nullopt},
      {"efebe3", std::nullopt},
      {"efebe3#", std::nullopt},
      {"#efeb g", std::nullopt},
      {"#-f0000", std::nullopt},
      {"#f+0000", std::nullopt},
      {"#++0000", std::nullopt},
      {"# 0ffff", std::nullopt},
      {"rgb(1,2,3)", std::nullopt},
      {"black", std::nullopt},
      {"", std::nullopt},
      {"#\xC3\xA9" "aaaa", std::nullopt},  // 7 bytes; the first pair is "é"
      {"#a\xC3\xA9" "aaa", std::nullopt},  // 7 bytes; the second pair starts inside "é"
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parse_color(c.text), c.expected);
  }
}

// ── Payload forms ────────────────────────────────────────────────────────────────────────────
TEST(AppearancePayload, ObjectAndArrayForms) {
  // The array form is positional, appearance first and background second. In both forms a missing
  // background becomes an empty string; in the object form key order does not matter and unknown
  // keys are ignored.
  const struct {
    const char* json;
    Appearance appearance;
    const char* background;
  } cases[] = {
      {R"({"appearance": "dark", "background": "#121214"})", Appearance::Dark, "#121214"},
      {R"({"appearance": "light"})", Appearance::Light, ""},
      {R"({"appearance": "system", "extra": 1})", Appearance::System, ""},
      {R"({"background": "#efebe3", "appearance": "light"})", Appearance::Light, "#efebe3"},
      {R"(["dark"])", Appearance::Dark, ""},
      {R"(["light", "#efebe3"])", Appearance::Light, "#efebe3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    const auto request = readAppearanceRequest(host::parseJsonStrict(c.json));
    EXPECT_EQ(request.appearance, c.appearance);
    EXPECT_EQ(request.background, c.background);
  }
}

TEST(AppearancePayload, ReaderErrors) {
  // A background that is present must be a string, so null is an error although leaving the field
  // out is allowed. An array may hold one or two elements; none or three is a length error.
  const struct {
    const char* json;
    const char* message;
  } cases[] = {
      {R"({"background": "#121214"})", "missing field `appearance`"},
      {R"({"appearance": "sepia"})", "unknown variant `sepia`, expected one of `system`, `light`, `dark`"},
      {R"({"appearance": 1})", "invalid type: integer, expected one of `system`, `light`, `dark`"},
      {R"({"appearance": "dark", "background": 5})", "invalid type: integer, expected a string for `background`"},
      {R"({"appearance": "dark", "background": null})", "invalid type: null, expected a string for `background`"},
      {R"(["dark", "#121214", "x"])", "invalid length 3, expected struct AppearanceRequest with 2 elements"},
      {R"([])", "invalid length 0, expected struct AppearanceRequest with 2 elements"},
      {R"("dark")", "invalid type: string, expected struct AppearanceRequest"},
      {R"({"appearance": "dark", "appearance": "light"})", "duplicate field `appearance`"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    // Parsing and reading share one try block, since the duplicate-field error already comes from
    // the strict parser and the others from the reader.
    try {
      (void)readAppearanceRequest(host::parseJsonStrict(c.json));
      ADD_FAILURE() << "accepted";
    } catch (const host::CommandError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

// ── Channel and review ───────────────────────────────────────────────────────────────────────
// Records what the plugin asks of the window system; fails from a chosen call on.
class FakeWindows final : public WindowSystem {
 public:
  std::vector<std::string> calls;
  // Index of the first call to fail, counted from 0; -1 matches no call.
  int failAt = -1;
  std::vector<std::string> webviews() override { return {"main"}; }
  std::optional<std::string> setTheme(const std::string& w, std::optional<Theme> t) override {
    return record(w + " theme " + (!t ? "none" : *t == Theme::Dark ? "dark" : "light"));
  }
  std::optional<std::string> setWindowBackground(const std::string& w, Rgba c) override {
    return record(w + " window " + colour(c));
  }
  std::optional<std::string> setWebviewBackground(const std::string& w, Rgba c) override {
    return record(w + " webview " + colour(c));
  }
  std::optional<std::string> postToMain(std::function<void()> task) override {
    // A failed post returns before the task runs. Otherwise the task runs at once on the calling
    // thread, so its effects are visible as soon as the plugin call returns.
    if (auto e = record("post")) return e;
    task();
    return std::nullopt;
  }

 private:
  static std::string colour(Rgba c) {
    return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue) + "," +
           std::to_string(c.alpha);
  }
  std::optional<std::string> record(std::string call) {
    // A failing call is not recorded, so the count stays equal to failAt and the calls after it
    // fail as well.
    if (static_cast<int>(calls.size()) == failAt) return "the event loop has already closed";
    calls.push_back(std::move(call));
    return std::nullopt;
  }
};

class CountingReview final : public ReviewPrompt {
 public:
  // Keeps a reference because the shell takes ownership of the prompt; the test reads the count
  // from its own variable, which must outlive the shell.
  explicit CountingReview(int& n) : n_(n) {}
  void request() override { ++n_; }

 private:
  int& n_;
};

// Sets or clears the sandbox variable for one test and restores it afterwards.
class SandboxVariable {
 public:
  explicit SandboxVariable(const char* value) {
    // Copies the old text before changing the variable, as the pointer from getenv may not survive
    // setenv. The optional keeps an unset variable apart from an empty one, so the destructor can
    // restore either state.
    if (const char* old = std::getenv(kName)) saved_ = old;
    if (value) ::setenv(kName, value, 1);
    else ::unsetenv(kName);
  }
  ~SandboxVariable() {
    if (saved_) ::setenv(kName, saved_->c_str(), 1);
    else ::unsetenv(kName);
  }

 private:
  static constexpr const char* kName = "APP_SANDBOX_CONTAINER_ID";
  std::optional<std::string> saved_;
};

TEST(Channel, FollowsTheSandboxVariable) {
  // Being set is what counts, not the value: an empty variable already means mac-app-store. On the
  // direct channel a review request succeeds without posting a task or prompting.
  const struct {
    const char* value;
    const char* channel;
    int reviews;
  } cases[] = {
      {nullptr, "direct", 0},
      {"", "mac-app-store", 1},
      {"com.velmora.game", "mac-app-store", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "(unset)");
    SandboxVariable variable(c.value);
    EXPECT_EQ(channel(), c.channel);
    int reviews = 0;
    // Declared before the shell, which uses it by reference, so that it is destroyed after the
    // shell.
    FakeWindows windows;
    PncShell shell(windows, std::make_unique<CountingReview>(reviews));
    EXPECT_EQ(shell.request_review(), std::nullopt);
    EXPECT_EQ(reviews, c.reviews);
    EXPECT_EQ(windows.calls.size(), static_cast<std::size_t>(c.reviews));  // one posted task, or none
  }
}

// ── appearance ───────────────────────────────────────────────────────────────────────────────
TEST(Appearance, ThemeAndBackgroundsInOrder) {
  // The theme goes first, then the window colour, then the webview colour. An empty or unreadable
  // colour skips both background calls without an error, and the system appearance clears the
  // theme override instead of choosing one.
  const struct {
    const char* name;
    AppearanceRequest request;
    std::vector<std::string> calls;
  } cases[] = {
      {"dark with colour", {Appearance::Dark, "#121214"},
       {"main theme dark", "main window 18,18,20,255", "main webview 18,18,20,255"}},
      {"system without colour", {Appearance::System, ""}, {"main theme none"}},
      {"light with bad colour", {Appearance::Light, "#efebe3ff"}, {"main theme light"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeWindows windows;
    PncShell shell(windows, makeSystemReviewPrompt());
    EXPECT_EQ(shell.appearance(c.request), std::nullopt);
    EXPECT_EQ(windows.calls, c.calls);
  }
}

TEST(Appearance, FirstUndeliverableChangeIsTheErrorAndEarlierOnesStay) {
  FakeWindows windows;
  // Call 0, the theme, succeeds and is recorded; call 1, the window background, fails. Its error
  // is returned and the theme is not rolled back.
  windows.failAt = 1;
  PncShell shell(windows, makeSystemReviewPrompt());
  EXPECT_EQ(shell.appearance({Appearance::Dark, "#121214"}), "the event loop has already closed");
  EXPECT_EQ(windows.calls, std::vector<std::string>{"main theme dark"});
}

TEST(Appearance, CommandRejectsMalformedPayloadBeforeRunning) {
  FakeWindows windows;
  PncShell shell(windows, makeSystemReviewPrompt());
  host::CommandRouter router([](std::function<void()> task) { task(); });
  addCommands(router, shell);
  // Starts as true so that the expected false must come from the reply.
  bool ok = true;
  Json value;
  router.dispatch({"plugin:pnc-shell|appearance", {{"payload", {{"appearance", "sepia"}}}}, "main"},
                  [&](bool o, Json v) { ok = o, value = v; });
  EXPECT_FALSE(ok);
  EXPECT_TRUE(value.is_string());
  // An unknown appearance is refused while the payload is read, before the window system is asked
  // for anything. The valid request that follows shows that the same router and shell still work,
  // and that success replies with null.
  EXPECT_TRUE(windows.calls.empty());
  router.dispatch({"plugin:pnc-shell|appearance", {{"payload", {{"appearance", "dark"}}}}, "main"},
                  [&](bool o, Json v) { ok = o, value = v; });
  EXPECT_TRUE(ok);
  EXPECT_TRUE(value.is_null());
}

}  // namespace
}  // namespace velmora::pnc_shell
