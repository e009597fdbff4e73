/*
 * Looks for a GPU render node, and separately settles CPU painting from a setting or, without one,
 * from whether there is a GPU.
 */
#include "velmora/host/painting.hpp"

#include <string>
#include <string_view>
#include <system_error>

namespace velmora::host {

bool hasGpuRenderNode(const std::filesystem::path& dri) {
  std::error_code error;
  for (std::filesystem::directory_iterator entry(dri, error), end; !error && entry != end; entry.increment(error)) {
    if (entry->path().filename().string().starts_with("renderD")) return true;
  }
  return false;
}

bool paintsOnTheCpu(const char* cpuRendering, bool gpu) {
  // Any text but "0", even an empty one, means yes.
  return cpuRendering ? std::string_view(cpuRendering) != "0" : !gpu;
}

}  // namespace velmora::host
