// The desktop host's entry point.
#pragma once

#include <string>

namespace velmora::host {

struct RunOptions {
  // Test builds only: a script run in the game page after it loads, and a "velmoraTest" message
  // handler whose messages go to standard output one per line. Empty in the shipped executable.
  std::string testScript;
};

// Starts the host, runs its event loop until the window closes or an exit is requested, writes
// every store and returns the process's exit status. Start-up failures end the process.
int run(const RunOptions& options = {});

}  // namespace velmora::host
