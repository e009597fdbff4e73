// How WebKit paints the page on this machine.
#pragma once

#include <filesystem>

namespace velmora::host {

// True when the folder of DRM devices holds a render node ("renderD128" and on): a GPU that
// WebKit's GPU painting can use. Without one, Mesa's software rasteriser stands in for it.
bool hasGpuRenderNode(const std::filesystem::path& dri = "/dev/dri");

}  // namespace velmora::host
