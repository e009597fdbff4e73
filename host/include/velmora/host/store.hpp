// The key-value store plugin: named JSON files in the per-user data directory.
//
//   1. File format   indented JSON object, reader that drops a damaged file
//   2. Timer         the restartable auto-save wait, injectable for tests
//   3. Store         one file's map, its lock and its auto-save
//   4. Plugin        the table of open stores and the "plugin:store|…" commands
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "velmora/host/atomic_file.hpp"
#include "velmora/host/ipc.hpp"

namespace velmora::host {

// ── 1. File format ───────────────────────────────────────────────────────────────────────────
using StoreMap = std::map<std::string, Json>;

// "{", one member per line indented by two spaces, "}"; "{}" when empty; no final line feed.
std::string serializeStore(const StoreMap& map);
// A missing or empty file gives an empty map; a file that cannot be read, is no JSON object or
// nests deeper than kMaxJsonDepth gives nothing. A symbolic link is not followed.
std::optional<StoreMap> readStoreFile(const std::filesystem::path& path);

// ── 2. Timer ─────────────────────────────────────────────────────────────────────────────────
// A one-shot wait that calls its action when the delay passes; `restart` starts it again from
// now, whether or not it is already running.
class RestartableTimer {
 public:
  virtual ~RestartableTimer() = default;
  virtual void restart(std::chrono::milliseconds delay) = 0;
};
using TimerFactory = std::function<std::unique_ptr<RestartableTimer>(std::function<void()> action)>;

// The real timer: one waiting thread per store, joined on destruction.
std::unique_ptr<RestartableTimer> makeThreadTimer(std::function<void()> action);

// ── 3. Store ─────────────────────────────────────────────────────────────────────────────────
class Store {
 public:
  static constexpr std::chrono::milliseconds kAutoSaveDelay{100};
  // A damaged file is moved aside as "<name>.damaged-<UTC time>" before anything replaces it;
  // this many of the newest such copies are kept.
  static constexpr int kDamagedCopiesKept = 3;

  // Opening removes the temporary files that interrupted writes of this file left in its
  // directory, and moves a damaged file aside (the store then starts empty).

  Store(std::filesystem::path path, const TimerFactory& timers, WriteProbe probe = {});
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::optional<Json> get(const std::string& key) const;
  void set(const std::string& key, Json value);  // schedules an auto-save
  bool remove(const std::string& key);           // schedules one only when the key existed
  StoreMap entries() const;
  void clear();  // schedules an auto-save
  void reload();  // replaces the map by the file's content (empty when missing; a damaged file is moved aside)
  // Writes the file now; returns the error text on failure (the map keeps its values).
  std::optional<std::string> save();

 private:
  void scheduleAutoSave();

  std::filesystem::path path_;
  WriteProbe probe_;
  mutable std::mutex mutex_;  // guards map_
  std::mutex writeMutex_;     // writes of one store never interleave
  StoreMap map_;
  std::unique_ptr<RestartableTimer> timer_;
};

// ── 4. Plugin ────────────────────────────────────────────────────────────────────────────────
class StorePlugin {
 public:
  StorePlugin(std::filesystem::path dataDir, TimerFactory timers, EventBus& events);

  // Opens the store for a path relative to the data directory; the same path gives the same id.
  // A path that could reach outside the directory throws CommandError (see resolveStorePath).
  std::uint64_t load(const std::string& relative);
  std::shared_ptr<Store> find(std::uint64_t rid) const;
  void close(std::uint64_t rid);
  // Writes every open store; failures go unreported (used at exit).
  void saveAll();
  // Announces a change as "store://change".
  void announce(std::uint64_t rid, const std::string& key, const Json& value, bool exists);

  void addCommands(CommandRouter& router);

 private:
  std::filesystem::path dataDir_;
  TimerFactory timers_;
  EventBus& events_;
  mutable std::mutex mutex_;  // guards the two tables
  std::uint64_t nextRid_ = 1;
  std::map<std::filesystem::path, std::uint64_t> byPath_;
  std::map<std::uint64_t, std::shared_ptr<Store>> byRid_;
};

// The file that a store path given by the page names: a relative path without ".." components
// whose resolved location, symbolic links followed, is a file inside the data directory. Anything
// else throws CommandError naming the path.
std::filesystem::path resolveStorePath(const std::filesystem::path& dataDir, const std::string& relative);

// "<XDG_DATA_HOME or ~/.local/share>/<application id>".
std::filesystem::path appDataDir(const char* xdgDataHome, const char* home, std::string_view appId);

}  // namespace velmora::host
