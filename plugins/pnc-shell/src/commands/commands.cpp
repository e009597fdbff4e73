/*
 * Binds the plugin's three IPC command names to channel() and PncShell, turning an error text from
 * the shell into a thrown CommandError and success into a null answer.
 */
#include "commands/commands.hpp"

namespace velmora::pnc_shell {

using host::CommandError;
using host::Invocation;
using host::Json;
using host::Mode;

// The handlers hold shell by reference, so it must outlive them.
void addCommands(host::CommandRouter& router, PncShell& shell) {
  router.add("plugin:pnc-shell|channel", Mode::Sync, [](const Invocation&) { return Json(channel()); });
  router.add("plugin:pnc-shell|appearance", Mode::Async, [&shell](const Invocation& call) {
    const auto request = readAppearanceRequest(host::requireField(call.args, "payload"));
    if (const auto error = shell.appearance(request)) throw CommandError(*error);
    return Json(nullptr);
  });
  router.add("plugin:pnc-shell|request_review", Mode::Async, [&shell](const Invocation&) {
    if (const auto error = shell.request_review()) throw CommandError(*error);
    return Json(nullptr);
  });
}

}  // namespace velmora::pnc_shell
