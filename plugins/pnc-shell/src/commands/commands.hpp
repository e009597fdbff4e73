// The IPC commands of "pnc-shell": channel (synchronous), appearance and request_review (tasks).
#pragma once

#include "lib/pnc_shell.hpp"
#include "velmora/host/ipc.hpp"

namespace velmora::pnc_shell {

void addCommands(host::CommandRouter& router, PncShell& shell);

}  // namespace velmora::pnc_shell
