/*
 * Replaces a file's content by writing a temporary file beside it, flushing it and renaming it
 * over the target, so a reader finds either the old content or the new. A guard object closes and
 * deletes the temporary on an early return. Before each step an optional probe may stop the write,
 * which then leaves the disk as a crash at that point would.
 */
#include "velmora/host/atomic_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace velmora::host {

namespace {

std::string errnoText(std::string_view what) {
  return std::string(what) + ": " + std::strerror(errno);
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const auto n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    // A write of 0 bytes counts as a failure too, since retrying it could loop for ever.
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The temporary file; removed again unless the write was stopped as if by a crash.
struct Temporary {
  std::string path;
  int fd = -1;
  bool keep = false;
  ~Temporary() {
    if (fd >= 0) ::close(fd);
    if (!keep && !path.empty()) ::unlink(path.c_str());
  }
};

}  // namespace

std::optional<std::string> replaceFileAtomically(const std::filesystem::path& path,
                                                 std::string_view bytes, const WriteProbe& probe) {
  Temporary temp;
  // No probe, or one that returns true, lets the write go on.
  auto stopped = [&](WriteStep step) {
    if (!probe || probe(step)) return false;
    temp.keep = true;
    return true;
  };
  const auto dir = path.parent_path();
  if (stopped(WriteStep::CreateDirectories)) return "write interrupted";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return "cannot create " + dir.string() + ": " + ec.message();

  if (stopped(WriteStep::CreateTemporary)) return "write interrupted";
  // The same directory means the same file system, which rename needs. For "a.json" mkstemp turns
  // ".a.json.XXXXXX" into a name such as ".a.json.k3Xb9Q"; removeLeftovers in the store relies on
  // this shape.
  std::string pattern = (dir / ("." + path.filename().string() + ".XXXXXX")).string();
  temp.fd = ::mkstemp(pattern.data());
  if (temp.fd < 0) return errnoText("cannot create a file in " + dir.string());
  // Set only once mkstemp has succeeded, so the destructor never unlinks a name that was not
  // created here.
  temp.path = pattern;
  ::fchmod(temp.fd, 0644);

  // Five bytes are written as 2 and 3; empty content writes nothing and still succeeds.
  const auto half = bytes.size() / 2;
  if (stopped(WriteStep::WriteHalf)) return "write interrupted";
  if (!writeAll(temp.fd, bytes.substr(0, half))) return errnoText("cannot write " + temp.path);
  if (stopped(WriteStep::WriteRest)) return "write interrupted";
  if (!writeAll(temp.fd, bytes.substr(half))) return errnoText("cannot write " + temp.path);
  if (stopped(WriteStep::SyncFile)) return "write interrupted";
  // The data must be on disk before the rename, or a crash could leave the new name on incomplete
  // content.
  if (::fsync(temp.fd) != 0) return errnoText("cannot flush " + temp.path);
  ::close(temp.fd);
  // Keeps the destructor from closing a descriptor number that another thread may have been given
  // since.
  temp.fd = -1;

  if (stopped(WriteStep::Rename)) return "write interrupted";
  if (::rename(temp.path.c_str(), path.c_str()) != 0) return errnoText("cannot replace " + path.string());
  // The temporary name no longer exists, so the destructor has nothing to remove.
  temp.path.clear();

  if (stopped(WriteStep::SyncDirectory)) return "write interrupted";
  // The new content is in place now; a failed directory flush only risks the rename's durability.
  if (const int dirFd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY); dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return std::nullopt;
}

}  // namespace velmora::host
