// Replacing a file so that it always holds either its old or its new content.
//
// The bytes go to a fresh temporary file in the same directory, are flushed to the disk, and the
// temporary file is renamed over the old one; the directory is flushed last so that the rename
// itself survives a power cut. A crash at any point leaves the old file as it was.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::host {

enum class WriteStep {
  CreateDirectories,
  CreateTemporary,
  WriteHalf,  // half of the bytes are in the temporary file
  WriteRest,
  SyncFile,
  Rename,
  SyncDirectory,
};

// Called before each step; returning false stops the write there, as a crash would (the
// temporary file is left behind). Tests use it; normal runs pass none.
using WriteProbe = std::function<bool(WriteStep)>;

// Returns the error text, or nothing on success.
std::optional<std::string> replaceFileAtomically(const std::filesystem::path& path,
                                                 std::string_view bytes,
                                                 const WriteProbe& probe = {});

}  // namespace velmora::host
