/*
 * Keeps a key-value map in memory and mirrors it to a JSON file. Opening clears leftover temporary
 * files and reads the map, moving a damaged file aside and starting empty. Each set or clear, and
 * each remove that finds its key, restarts a timer whose thread later calls save(), so a burst of
 * changes ends in one write. One mutex guards the map and another puts the writes in order. The
 * path functions at the end choose the data directory and confine store paths to it.
 */
#include "velmora/host/store.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <thread>

namespace velmora::host {

// ── File format ──────────────────────────────────────────────────────────────────────────────
std::string serializeStore(const StoreMap& map) {
  Json object = Json::object();
  for (const auto& [key, value] : map) object[key] = value;
  // Invalid UTF-8 in a value is replaced rather than failing the whole write.
  return object.dump(2, ' ', false, Json::error_handler_t::replace);
}

// A missing or empty file gives an empty map; nullopt means the file is there but unusable, which
// makes openStoreFile move it aside.
std::optional<StoreMap> readStoreFile(const std::filesystem::path& path) {
  // O_NOFOLLOW makes the open fail when the path itself is a symbolic link, and that failure ends
  // in nullopt below.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return StoreMap{};
    return std::nullopt;
  }
  std::string text;
  char buffer[65536];
  ssize_t n;
  while ((n = ::read(fd, buffer, sizeof buffer)) != 0) {
    if (n < 0 && errno == EINTR) continue;
    // Leaves n negative, which tells a read error from the end of the file (n == 0) once the
    // descriptor is closed.
    if (n < 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (n < 0) return std::nullopt;
  if (text.empty()) return StoreMap{};
  // Values nested too deep are cut short while parsing; the file then counts as damaged.
  bool tooDeep = false;
  auto limit = [&](int depth, Json::parse_event_t event, Json&) {
    const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    // The outermost object opens at depth 0, so exactly kMaxJsonDepth nested levels pass and the
    // next one sets the flag.
    if (opens && depth >= kMaxJsonDepth) tooDeep = true;
    return !tooDeep;
  };
  Json parsed;
  try {
    // With exceptions off, a syntax error gives a discarded value, which is not an object and so
    // fails the check below.
    parsed = Json::parse(text, limit, false);
  } catch (const Json::exception&) {
    return std::nullopt;  // a callback that discards can still meet a number beyond double range
  }
  if (tooDeep || !parsed.is_object()) return std::nullopt;
  StoreMap map;
  for (const auto& [key, value] : parsed.items()) map[key] = value;
  return map;
}

namespace {

bool isLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// The temporary files of replaceFileAtomically for this file: "." + name + "." + six letters or digits.
void removeLeftovers(const std::filesystem::path& path) {
  const std::string prefix = "." + path.filename().string() + ".";
  // With an error code, a directory that does not exist yet gives an empty loop instead of an
  // exception.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), ec)) {
    const auto name = entry.path().filename().string();
    // For "a.json" the prefix ".a.json." has 8 characters, so only names of 14 match. The length
    // test also keeps the iterator arithmetic below within the name.
    if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) continue;
    if (!std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(), isLetterOrDigit)) continue;
    // is_regular_file follows links, so links need their own test to be left alone.
    if (entry.is_regular_file(ec) && !entry.is_symlink(ec)) std::filesystem::remove(entry.path(), ec);
  }
}

// The fixed width, 16 characters for a four-digit year, makes text order equal time order.
std::string utcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// A copy's name after the prefix is "<UTC time>" or "<UTC time>-<n>" for the n-th copy made within
// one second; copies order by time, then by n.
std::pair<std::string, long> copyOrder(const std::string& suffix) {
  const auto z = suffix.find('Z');
  // A suffix ending in Z is the first copy of its second and counts as 1. For one ending in "Z-3",
  // z + 2 skips the hyphen and yields 3; comparing numbers puts 10 after 9, which text order would
  // not.
  if (z == std::string::npos || z + 1 == suffix.size()) return {suffix, 1};
  return {suffix.substr(0, z + 1), std::strtol(suffix.c_str() + z + 2, nullptr, 10)};
}

// Moves the damaged file to a fresh "<name>.damaged-<UTC time>" and drops the oldest copies
// beyond the kept number.
void moveAside(const std::filesystem::path& path, int kept) {
  namespace fs = std::filesystem;
  const auto dir = path.parent_path();
  const std::string prefix = path.filename().string() + ".damaged-";
  std::vector<std::string> copies;  // suffixes after the prefix
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (const auto name = entry.path().filename().string(); name.starts_with(prefix))
      copies.push_back(name.substr(prefix.size()));
  const auto stamp = utcStamp();
  // The highest number already used within this second, or 0 when there is none.
  long n = 0;
  for (const auto& copy : copies)
    if (const auto [time, index] = copyOrder(copy); time == stamp) n = std::max(n, index);
  // With no copy the plain stamp is used; with the plain one present n is 1 and the new name ends
  // in "-2". Going past the highest number matters because rename would silently replace an
  // existing copy.
  const auto suffix = n == 0 ? stamp : stamp + "-" + std::to_string(n + 1);
  const auto target = dir / (prefix + suffix);
  if (::rename(path.c_str(), target.c_str()) != 0) {
    std::fprintf(stderr, "velmora: store file %s is damaged and could not be moved aside: %s\n", path.c_str(),
                 std::strerror(errno));
    return;
  }
  std::fprintf(stderr, "velmora: store file %s is damaged; moved aside as %s, the store starts empty\n",
               path.c_str(), target.c_str());
  copies.push_back(suffix);
  std::sort(copies.begin(), copies.end(),
            [](const std::string& a, const std::string& b) { return copyOrder(a) < copyOrder(b); });
  // Adding kept to i avoids the unsigned wrap-around that subtracting it from a smaller size would
  // cause. With 5 copies and 3 kept, indexes 0 and 1 go, the oldest ones.
  for (std::size_t i = 0; i + static_cast<std::size_t>(kept) < copies.size(); ++i)
    fs::remove(dir / (prefix + copies[i]), ec);
}

// The file's map; a damaged file is moved aside first so that no later write replaces it.
StoreMap openStoreFile(const std::filesystem::path& path, int kept) {
  if (auto map = readStoreFile(path)) return std::move(*map);
  moveAside(path, kept);
  return {};
}

}  // namespace

// ── Timer ────────────────────────────────────────────────────────────────────────────────────
namespace {

// One thread sleeps until the deadline and then runs the action itself, so the action must cope
// with being called off the caller's thread.
class ThreadTimer final : public RestartableTimer {
 public:
  explicit ThreadTimer(std::function<void()> action)
      : action_(std::move(action)), thread_([this] { loop(); }) {}
  // Waits for a running action to finish, while a deadline not yet reached is dropped without
  // running it. The action must not destroy its own timer, as the thread would then join itself.
  ~ThreadTimer() override {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  void restart(std::chrono::milliseconds delay) override {
    {
      std::lock_guard lock(mutex_);
      // Replaces any earlier deadline: with a delay of 500 ms, restarts at 0 and 300 ms fire once,
      // at 800 ms.
      deadline_ = std::chrono::steady_clock::now() + delay;
    }
    wake_.notify_all();
  }

 private:
  void loop() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
      if (!deadline_) {
        wake_.wait(lock);
        continue;
      }
      // A wake-up without timeout may be a restart, a stop or spurious, so the loop looks at the
      // state afresh.
      if (wake_.wait_until(lock, *deadline_) == std::cv_status::no_timeout) continue;
      // A restart can move the deadline just as the wait times out, before the lock is held again.
      if (!deadline_ || std::chrono::steady_clock::now() < *deadline_) continue;
      // Cleared before the action runs, so a restart made during the action sets a new deadline
      // that survives.
      deadline_.reset();
      // Without the lock, restart() does not block while the action runs, and the action may call
      // it too.
      lock.unlock();
      action_();
      lock.lock();
    }
  }

  std::function<void()> action_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<std::chrono::steady_clock::time_point> deadline_;
  bool stopping_ = false;
  std::thread thread_;  // last: starts after the other members exist
};

}  // namespace

std::unique_ptr<RestartableTimer> makeThreadTimer(std::function<void()> action) {
  return std::make_unique<ThreadTimer>(std::move(action));
}

// ── Store ────────────────────────────────────────────────────────────────────────────────────
Store::Store(std::filesystem::path path, const TimerFactory& timers, WriteProbe probe)
    : path_(std::move(path)), probe_(std::move(probe)) {
  // Runs before the timer exists, so no save of this store can have a temporary file in use.
  removeLeftovers(path_);
  map_ = openStoreFile(path_, kDamagedCopiesKept);
  // A failed auto-save is reported to no one; the next change or save tries again.
  timer_ = timers([this] { (void)save(); });
}

std::optional<Json> Store::get(const std::string& key) const {
  std::lock_guard lock(mutex_);
  const auto it = map_.find(key);
  if (it == map_.end()) return std::nullopt;
  // A copy, so it stays valid after the lock is released; a stored JSON null is returned as a
  // value, unlike a missing key.
  return it->second;
}

void Store::set(const std::string& key, Json value) {
  {
    std::lock_guard lock(mutex_);
    map_[key] = std::move(value);
  }
  scheduleAutoSave();
}

bool Store::remove(const std::string& key) {
  bool existed;
  {
    std::lock_guard lock(mutex_);
    existed = map_.erase(key) > 0;
  }
  if (existed) scheduleAutoSave();
  return existed;
}

StoreMap Store::entries() const {
  std::lock_guard lock(mutex_);
  return map_;
}

void Store::clear() {
  {
    std::lock_guard lock(mutex_);
    map_.clear();
  }
  scheduleAutoSave();
}

void Store::reload() {
  // Read outside the lock so other calls are not held up by the disk. The result replaces the
  // whole map, unsaved changes included.
  auto fresh = openStoreFile(path_, kDamagedCopiesKept);
  std::lock_guard lock(mutex_);
  map_ = std::move(fresh);
}

std::optional<std::string> Store::save() {
  // Taken before the map is copied; otherwise two saves could write in the wrong order and leave
  // the older copy on disk. mutex_ is held only inside entries(), so reads and changes go on
  // during the write.
  std::lock_guard write(writeMutex_);
  const auto bytes = serializeStore(entries());
  return replaceFileAtomically(path_, bytes, probe_);
}

void Store::scheduleAutoSave() {
  // Without a timer, changes stay in memory until save() is called.
  if (timer_) timer_->restart(kAutoSaveDelay);
}

std::filesystem::path resolveStorePath(const std::filesystem::path& dataDir, const std::string& relative) {
  namespace fs = std::filesystem;
  // Throws, so no check below runs on a path already refused.
  auto refuse = [&](const std::string& why) {
    throw CommandError("store path \"" + relative + "\" is refused: " + why);
  };
  const fs::path given(relative);
  if (relative.empty()) refuse("it is empty");
  if (given.is_absolute()) refuse("it is absolute");
  for (const auto& part : given)
    if (part == "..") refuse("it holds a \"..\" component");
  std::error_code ec;
  // Resolves links in the part that exists and accepts a missing rest, as the store file may not
  // have been written yet.
  const auto base = fs::weakly_canonical(dataDir, ec);
  if (ec) refuse(ec.message());
  const auto full = fs::weakly_canonical(dataDir / given, ec);
  if (ec) refuse(ec.message());
  // Compares whole components: with base /d/app, the path /d/app2/x differs at the second one,
  // though a plain text prefix would match. If f reaches the end, the path is the data directory
  // itself.
  const auto [b, f] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
  if (b != base.end() || f == full.end()) refuse("it resolves outside " + dataDir.string());
  if (fs::is_directory(full, ec)) refuse("it names a directory");
  return full;
}

std::filesystem::path appDataDir(const char* xdgDataHome, const char* home, std::string_view appId) {
  // An XDG variable must hold an absolute path to count; otherwise the default applies.
  std::filesystem::path base;
  // An empty value fails this test as well as a relative one.
  if (xdgDataHome && xdgDataHome[0] == '/') base = xdgDataHome;
  else base = std::filesystem::path(home ? home : "") / ".local" / "share";
  return base / std::string(appId);
}

}  // namespace velmora::host
