// The opener plugin: open_url within the allow-list, and link clicks handed to it.
#include <string_view>

#include "shell.hpp"
#include "velmora/host/painting.hpp"
#include "velmora/host/permissions.hpp"

namespace velmora::host {

namespace {

// The system's handler starts with the player's own environment, without the allocator settings
// the host gave its web process.
void openInSystem(const std::string& url) {
  GError* error = nullptr;
  GAppLaunchContext* context = g_app_launch_context_new();
  // Only a value equal to the host's own is dropped, and just for the launched program; any other
  // value is passed on as it stands.
  const char* tunables = g_getenv("GLIBC_TUNABLES");
  if (tunables && std::string_view(tunables) == kWebProcessMalloc) g_app_launch_context_unsetenv(context, "GLIBC_TUNABLES");
  const bool opened = g_app_info_launch_default_for_uri(url.c_str(), context, &error);
  g_object_unref(context);
  // The text is copied before g_clear_error frees it; the fallback covers a failure that set no
  // error.
  if (!opened) {
    std::string message = error ? error->message : "cannot open " + url;
    g_clear_error(&error);
    throw CommandError(message);
  }
}

LinkClick linkClickOf(WebKitNavigationAction* action, bool newWindow) {
  LinkClick click;
  click.url = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  click.newWindow = newWindow;
  click.button = static_cast<int>(webkit_navigation_action_get_mouse_button(action));
  const auto modifiers = webkit_navigation_action_get_modifiers(action);
  click.ctrl = (modifiers & GDK_CONTROL_MASK) != 0;
  click.shift = (modifiers & GDK_SHIFT_MASK) != 0;
  click.alt = (modifiers & GDK_MOD1_MASK) != 0;
  // Either Meta or Super counts as meta.
  click.meta = (modifiers & (GDK_META_MASK | GDK_SUPER_MASK)) != 0;
  return click;
}

gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer data) {
  auto& shell = *static_cast<Shell*>(data);
  // A response decision is not a navigation decision and has no action to read, so it must leave
  // before the cast below. FALSE hands it to WebKit's own handling.
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
  auto* action = webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const bool newWindow = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION;
  const auto kind = webkit_navigation_action_get_navigation_type(action);
  const auto click = linkClickOf(action, newWindow);
  switch (decideNavigation(click, kind == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED)) {
    case LinkDecision::OpenExternal:
      // The navigation is cancelled first, so the web view stays on its page even when the
      // dispatch is refused; the empty callback drops the result.
      webkit_policy_decision_ignore(decision);
      // Through the router, so the permission check and the allow-list decide as for the page.
      shell.router.dispatch({"plugin:opener|open_url", Json{{"url", click.url}}, "main"}, [](bool, Json) {});
      return TRUE;
    case LinkDecision::Ignore:
      webkit_policy_decision_ignore(decision);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

void addOpenerCommands(Shell& shell) {
  shell.router.add("plugin:opener|open_url", Mode::Sync, [](const Invocation& call) {
    const auto url = requireString(call.args, "url");
    // Page calls and link clicks both pass this check, which has to come before the launch because
    // openInSystem does not look at the address itself.
    if (!isUrlAllowed(url)) throw CommandError("Not allowed to open url " + url);
    openInSystem(url);
    return Json(nullptr);
  });
}

void connectLinkInterception(Shell& shell) {
  // The web view must exist already. The handler keeps a raw pointer to shell, so shell has to
  // outlive the web view.
  g_signal_connect(shell.webview, "decide-policy", G_CALLBACK(onDecidePolicy), &shell);
}

}  // namespace velmora::host
