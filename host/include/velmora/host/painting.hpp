// How WebKit paints the page on this machine.
#pragma once

#include <filesystem>

namespace velmora::host {

// True when the folder of DRM devices holds a render node ("renderD128" and on): a GPU that
// WebKit's GPU painting can use. Without one, Mesa's software rasteriser stands in for it.
bool hasGpuRenderNode(const std::filesystem::path& dri = "/dev/dri");

// Whether the web process paints on the CPU: as WEBKIT_SKIA_ENABLE_CPU_RENDERING says when the
// environment sets it (`cpuRendering`; WebKit takes any value but "0" for yes), else when the
// machine has no GPU.
bool paintsOnTheCpu(const char* cpuRendering, bool gpu);

// The C library's settings the host hands its web process (GLIBC_TUNABLES): buffers of 256 KiB and
// more (canvases, painted tiles, decoded frames) get pages of their own, which go back to the
// system when freed. With the library's default the threshold climbs after the first large free,
// and the freed canvases of every opened document stay in the heaps of the threads that painted
// them (120 to 270 MiB of the web process once every scene and document of the case was shown).
inline constexpr const char* kWebProcessMalloc = "glibc.malloc.mmap_threshold=262144";

// How many background threads the web process's JavaScript engine compiles the core's busiest
// functions on, again and optimised (JSC_numberOfWasmCompilerThreads). By default it takes about
// one a processor, and until the compiles end each thread holds what it compiled: on a machine of
// 15 processors the web process held 190 MiB more at the title screen than with two threads. Two
// draw the title as soon as the default does; one draws it 230 ms later.
inline constexpr const char* kWasmCompilerThreads = "2";

// The variables the host sets for its web process, with the values it sets; the system's link
// handler starts without those that still hold them.
struct WebProcessVariable {
  const char* name;
  const char* value;
};
inline constexpr WebProcessVariable kWebProcessVariables[] = {
    {"GLIBC_TUNABLES", kWebProcessMalloc},
    {"JSC_numberOfWasmCompilerThreads", kWasmCompilerThreads},
};

}  // namespace velmora::host
