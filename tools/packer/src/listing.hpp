// The fingerprint of a web build, so that the build system repacks only when a file changed.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velmora::packer {

// One line per file: key, size and a 64-bit hash of the content; a line "absent" when the
// directory does not exist. The content hash (not the modification time) matters because every
// web build rewrites all its files, usually with the same bytes.
std::string listing(const std::filesystem::path& webDir);

// Writes `content` to `path` unless the file already holds exactly that, so that its time stamp
// moves only on a change. Returns whether it wrote. Throws std::runtime_error when it cannot.
bool writeIfChanged(const std::filesystem::path& path, std::string_view content);

}  // namespace velmora::packer
