// The platform's own command groups that need no window: app and path.
#pragma once

#include <functional>
#include <map>
#include <mutex>

#include "velmora/host/ipc.hpp"

namespace velmora::host {

// The app group's state: the exit hook and the page's listeners for system requests such as
// "back-button" (which the desktop never sends).
class AppCommands {
 public:
  explicit AppCommands(std::function<void(int)> exit) : exit_(std::move(exit)) {}
  void addTo(CommandRouter& router);
  // Page callbacks registered for `event`.
  std::vector<std::uint64_t> listeners(const std::string& event) const;

 private:
  std::function<void(int)> exit_;
  mutable std::mutex mutex_;
  std::map<std::string, std::vector<std::uint64_t>> listeners_;
};

// basename, dirname, extname, is_absolute, join, normalize, resolve, resolve_directory.
void addPathCommands(CommandRouter& router, std::function<std::string(int directory)> baseDirectory);

}  // namespace velmora::host
