/*
 * Keeps key-value stores open under numeric resource ids and offers them to the page as router
 * commands. A page first calls load, which resolves a relative path and returns an id; later
 * commands send that id back as rid, and storeOf turns it into a Store through find. Two maps
 * under mutex_ hold the state, one from path to id and one from id to store, and they must change
 * together. Changes to a single key are also announced on the event bus.
 */
#include <utility>

#include "velmora/host/store.hpp"

namespace velmora::host {

StorePlugin::StorePlugin(std::filesystem::path dataDir, TimerFactory timers, EventBus& events)
    : dataDir_(std::move(dataDir)), timers_(std::move(timers)), events_(events) {}

// Loading the same resolved path again returns the existing id, so two callers share one Store.
// There is no use count: one close ends that id for both callers, and a later load of the path
// hands out a new id.
std::uint64_t StorePlugin::load(const std::string& relative) {
  const auto path = resolveStorePath(dataDir_, relative);
  std::lock_guard lock(mutex_);
  if (const auto it = byPath_.find(path); it != byPath_.end()) return it->second;
  const auto rid = nextRid_++;
  byRid_[rid] = std::make_shared<Store>(path, timers_);
  byPath_[path] = rid;
  return rid;
}

// Returns a shared pointer, so a command that is still working keeps its Store alive even if close
// drops the id meanwhile.
std::shared_ptr<Store> StorePlugin::find(std::uint64_t rid) const {
  std::lock_guard lock(mutex_);
  const auto it = byRid_.find(rid);
  return it == byRid_.end() ? nullptr : it->second;
}

void StorePlugin::close(std::uint64_t rid) {
  std::shared_ptr<Store> store;
  {
    std::lock_guard lock(mutex_);
    const auto it = byRid_.find(rid);
    if (it == byRid_.end()) return;
    store = it->second;
    // The key must equal the path that load stored, or the path would keep pointing at an id that
    // no longer exists. The local pointer keeps the store alive for the save, which runs after the
    // lock is released.
    byPath_.erase(store->path());
    byRid_.erase(it);
  }
  (void)store->save();
}

void StorePlugin::saveAll() {
  std::vector<std::shared_ptr<Store>> stores;
  {
    // Copies the pointers under the lock and saves after it, so load and find need not wait for
    // the saves. Each result is dropped, so an error returned for one store does not stop the
    // rest.
    std::lock_guard lock(mutex_);
    for (const auto& [rid, store] : byRid_) stores.push_back(store);
  }
  for (const auto& store : stores) (void)store->save();
}

void StorePlugin::announce(std::uint64_t rid, const std::string& key, const Json& value, bool exists) {
  events_.emit("store://change",
               Json{{"resourceId", rid}, {"key", key}, {"value", value}, {"exists", exists}});
}

// ── Commands ─────────────────────────────────────────────────────────────────────────────────
namespace {

std::shared_ptr<Store> storeOf(const StorePlugin& plugin, const Json& args) {
  auto store = plugin.find(requireUnsigned(args, "rid"));
  if (!store) throw CommandError("resource id " + std::to_string(requireUnsigned(args, "rid")) + " is invalid");
  return store;
}

}  // namespace

// The handlers capture this, so the plugin must outlive the router's use of them.
void StorePlugin::addCommands(CommandRouter& router) {
  auto add = [&](const char* name, Handler handler) {
    router.add(std::string("plugin:store|") + name, Mode::Async, std::move(handler));
  };
  add("load", [this](const Invocation& c) { return Json(load(requireString(c.args, "path"))); });
  // Looks up without opening: a path that is not loaded gives null, where load would create a
  // store.
  add("get_store", [this](const Invocation& c) {
    std::lock_guard lock(mutex_);
    const auto it = byPath_.find(resolveStorePath(dataDir_, requireString(c.args, "path")));
    return it == byPath_.end() ? Json(nullptr) : Json(it->second);
  });
  add("get", [this](const Invocation& c) {
    const auto value = storeOf(*this, c.args)->get(requireString(c.args, "key"));
    // The flag tells a stored null, [null, true], from a missing key, [null, false].
    return Json::array({value.value_or(Json(nullptr)), value.has_value()});
  });
  add("has", [this](const Invocation& c) {
    return Json(storeOf(*this, c.args)->get(requireString(c.args, "key")).has_value());
  });
  add("set", [this](const Invocation& c) {
    // The fields are read before the store is touched, so a missing one throws with nothing
    // changed or announced.
    const auto rid = requireUnsigned(c.args, "rid");
    const auto key = requireString(c.args, "key");
    const auto value = requireField(c.args, "value");
    storeOf(*this, c.args)->set(key, value);
    announce(rid, key, value, true);
    return Json(nullptr);
  });
  add("delete", [this](const Invocation& c) {
    const auto key = requireString(c.args, "key");
    const bool existed = storeOf(*this, c.args)->remove(key);
    // Deleting an absent key returns false and sends no event.
    if (existed) announce(requireUnsigned(c.args, "rid"), key, nullptr, false);
    return Json(existed);
  });
  add("save", [this](const Invocation& c) {
    if (const auto error = storeOf(*this, c.args)->save()) throw CommandError(*error);
    return Json(nullptr);
  });
  add("keys", [this](const Invocation& c) {
    Json keys = Json::array();
    for (const auto& [k, v] : storeOf(*this, c.args)->entries()) keys.push_back(k);
    return keys;
  });
  add("values", [this](const Invocation& c) {
    Json values = Json::array();
    for (const auto& [k, v] : storeOf(*this, c.args)->entries()) values.push_back(v);
    return values;
  });
  add("entries", [this](const Invocation& c) {
    Json pairs = Json::array();
    for (const auto& [k, v] : storeOf(*this, c.args)->entries()) pairs.push_back({k, v});
    return pairs;
  });
  add("length", [this](const Invocation& c) { return Json(storeOf(*this, c.args)->entries().size()); });
  // No store has default values, so a reset empties it as clear does.
  for (const char* name : {"clear", "reset"})
    add(name, [this](const Invocation& c) {
      storeOf(*this, c.args)->clear();
      return Json(nullptr);
    });
  add("reload", [this](const Invocation& c) {
    storeOf(*this, c.args)->reload();
    return Json(nullptr);
  });
  // Runs as Sync and accepts an unknown or already closed id silently, because close returns
  // early; the store commands throw for such an id.
  router.add("plugin:resources|close", Mode::Sync, [this](const Invocation& c) {
    close(requireUnsigned(c.args, "rid"));
    return Json(nullptr);
  });
}

}  // namespace velmora::host
