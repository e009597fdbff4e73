/*
 * Fills a CommandRouter with synchronous handlers for the app and path groups. The app part
 * answers fixed facts, passes an exit code to the hook and keeps page callback ids by event name
 * under a mutex, to be read back through listeners(). The path part computes on path text with
 * std::filesystem and does not check whether a path exists. Bad arguments surface as exceptions,
 * which runHandler turns into error replies.
 */
#include "velmora/host/core_commands.hpp"

#include <algorithm>
#include <filesystem>

#include "velmora/host/config.hpp"

namespace velmora::host {

namespace fs = std::filesystem;

// ── app ──────────────────────────────────────────────────────────────────────────────────────
void AppCommands::addTo(CommandRouter& router) {
  // The outer lambda borrows router during this call only; the handler copies value because it
  // runs after addTo has returned.
  auto constant = [&](const char* name, Json value) {
    router.add(std::string("plugin:app|") + name, Mode::Sync, [value](const Invocation&) { return value; });
  };
  constant("name", std::string(kProductName));
  constant("version", std::string(kVersion));
  constant("identifier", std::string(kAppId));
  constant("bundle_type", nullptr);
  constant("supports_multiple_windows", true);
  constant("platform_version", "WebKitGTK");
  // The handlers keep this, so the AppCommands object must outlive the router's use of them.
  router.add("plugin:app|exit", Mode::Sync, [this](const Invocation& c) {
    // A missing code, or arguments that are not an object, give status 0; a code of the wrong
    // type, such as a string, makes value() throw before exit_ is reached.
    const auto code = c.args.is_object() ? c.args.value("code", 0) : 0;
    exit_(code);
    return Json(nullptr);
  });
  router.add("plugin:app|register_listener", Mode::Sync, [this](const Invocation& c) {
    const auto event = requireString(c.args, "event");
    const auto handler = requireUnsigned(c.args, "handler");
    std::lock_guard lock(mutex_);
    listeners_[event].push_back(handler);
    return Json(nullptr);
  });
  router.add("plugin:app|remove_listener", Mode::Sync, [this](const Invocation& c) {
    const auto event = requireString(c.args, "event");
    const auto handler = requireUnsigned(c.args, "id");
    std::lock_guard lock(mutex_);
    // Erases every equal id, so a callback registered twice goes in one call; an unknown id is no
    // error.
    std::erase(listeners_[event], handler);
    return Json(nullptr);
  });
}

std::vector<std::uint64_t> AppCommands::listeners(const std::string& event) const {
  std::lock_guard lock(mutex_);
  // Looks up with find because [] would insert an entry; the caller gets a copy it can walk
  // without the lock.
  const auto it = listeners_.find(event);
  return it == listeners_.end() ? std::vector<std::uint64_t>{} : it->second;
}

// ── path ─────────────────────────────────────────────────────────────────────────────────────
namespace {

fs::path pathArg(const Json& args) { return fs::path(requireString(args, "path")); }

std::string normalized(const fs::path& p) {
  auto text = p.lexically_normal().string();
  // lexically_normal keeps a final slash: "/a/./b/../c/" becomes "/a/c/" and is cut here to
  // "/a/c". The size test preserves the root "/".
  if (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

fs::path joined(const Json& args) {
  const auto& parts = requireField(args, "paths");
  if (!parts.is_array()) throw CommandError("invalid type: " + jsonKind(parts) + ", expected a sequence");
  fs::path out;
  // An absolute part discards what came before it: "a", "/b", "c" give "/b/c".
  for (const auto& part : parts) out /= part.get<std::string>();
  return out;
}

}  // namespace

void addPathCommands(CommandRouter& router, std::function<std::string(int)> baseDirectory) {
  auto add = [&](const char* name, Handler h) { router.add(std::string("plugin:path|") + name, Mode::Sync, std::move(h)); };
  add("basename", [](const Invocation& c) {
    auto name = fs::path(normalized(pathArg(c.args))).filename().string();
    const auto ext = c.args.value("ext", std::string());
    // The extension is compared as a plain suffix: "b.txt" with ".txt" gives "b", with "txt" it
    // gives "b.".
    if (!ext.empty() && name.ends_with(ext)) name.resize(name.size() - ext.size());
    return Json(name);
  });
  // Without normalizing first, the parent of "/a/b/" would be "/a/b" instead of "/a".
  add("dirname", [](const Invocation& c) { return Json(fs::path(normalized(pathArg(c.args))).parent_path().string()); });
  add("extname", [](const Invocation& c) {
    const auto ext = pathArg(c.args).extension().string();
    if (ext.empty()) throw CommandError("path has no extension");
    // Drops the dot, so "a.tar.gz" gives "gz"; a name like ".profile" has no extension and was
    // rejected above.
    return Json(ext.substr(1));
  });
  add("is_absolute", [](const Invocation& c) { return Json(pathArg(c.args).is_absolute()); });
  add("normalize", [](const Invocation& c) { return Json(normalized(pathArg(c.args))); });
  add("join", [](const Invocation& c) { return Json(normalized(joined(c.args))); });
  add("resolve", [](const Invocation& c) { return Json(normalized(fs::current_path() / joined(c.args))); });
  add("resolve_directory", [baseDirectory](const Invocation& c) {
    const auto base = baseDirectory(static_cast<int>(requireUnsigned(c.args, "directory")));
    if (base.empty()) throw CommandError("unknown path");
    const auto rest = c.args.value("path", std::string());
    return Json(normalized(rest.empty() ? fs::path(base) : fs::path(base) / rest));
  });
}

}  // namespace velmora::host
