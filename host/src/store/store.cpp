#include "velmora/host/store.hpp"

#include <condition_variable>
#include <fstream>
#include <sstream>
#include <thread>

namespace velmora::host {

// ── File format ──────────────────────────────────────────────────────────────────────────────
std::string serializeStore(const StoreMap& map) {
  Json object = Json::object();
  for (const auto& [key, value] : map) object[key] = value;
  // Invalid UTF-8 in a value is replaced rather than failing the whole write.
  return object.dump(2, ' ', false, Json::error_handler_t::replace);
}

StoreMap readStoreFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::stringstream text;
  text << in.rdbuf();
  const auto parsed = Json::parse(text.str(), nullptr, false);
  if (!parsed.is_object()) return {};
  StoreMap map;
  for (const auto& [key, value] : parsed.items()) map[key] = value;
  return map;
}

// ── Timer ────────────────────────────────────────────────────────────────────────────────────
namespace {

class ThreadTimer final : public RestartableTimer {
 public:
  explicit ThreadTimer(std::function<void()> action)
      : action_(std::move(action)), thread_([this] { loop(); }) {}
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
      if (wake_.wait_until(lock, *deadline_) == std::cv_status::no_timeout) continue;
      if (!deadline_ || std::chrono::steady_clock::now() < *deadline_) continue;
      deadline_.reset();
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
    : path_(std::move(path)), probe_(std::move(probe)), map_(readStoreFile(path_)) {
  // A failed auto-save is reported to no one; the next change or save tries again.
  timer_ = timers([this] { (void)save(); });
}

std::optional<Json> Store::get(const std::string& key) const {
  std::lock_guard lock(mutex_);
  const auto it = map_.find(key);
  if (it == map_.end()) return std::nullopt;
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
  auto fresh = readStoreFile(path_);
  std::lock_guard lock(mutex_);
  map_ = std::move(fresh);
}

std::optional<std::string> Store::save() {
  std::lock_guard write(writeMutex_);
  const auto bytes = serializeStore(entries());
  return replaceFileAtomically(path_, bytes, probe_);
}

void Store::scheduleAutoSave() {
  if (timer_) timer_->restart(kAutoSaveDelay);
}

std::filesystem::path appDataDir(const char* xdgDataHome, const char* home, std::string_view appId) {
  // An XDG variable must hold an absolute path to count; otherwise the default applies.
  std::filesystem::path base;
  if (xdgDataHome && xdgDataHome[0] == '/') base = xdgDataHome;
  else base = std::filesystem::path(home ? home : "") / ".local" / "share";
  return base / std::string(appId);
}

}  // namespace velmora::host
