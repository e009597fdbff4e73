// What the host's fuzz targets that work on disk share: a scratch folder of this process's own and
// reading a file back whole.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace velmora::fuzz {

// A folder under the temporary directory named for the target and this process.
inline std::filesystem::path scratchFolder(const std::string& target) {
  return std::filesystem::temp_directory_path() / ("velmora-" + target + "-fuzz-" + std::to_string(::getpid()));
}

inline std::string readAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace velmora::fuzz
