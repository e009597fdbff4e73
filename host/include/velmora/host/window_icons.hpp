// The window's icons: the game's emblem as PNG files of several sizes, compiled into the host.
#pragma once

#include <cstddef>
#include <span>

namespace velmora::host {

struct EmbeddedIcon {
  const unsigned char* bytes;
  std::size_t size;
};

// Every size rendered for the window, smallest first.
std::span<const EmbeddedIcon> windowIcons();

}  // namespace velmora::host
