// The native side of the IPC bridge: named commands, the permission check in front of them, and
// the application events the web content listens to.
//
//   1. Arguments   the JSON reader for a call's text, and typed field access
//   2. Router      registration, permission check, synchronous and asynchronous dispatch
//   3. Events      listeners by event name and the sink that delivers to the page
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::host {

using Json = nlohmann::json;

// A rejected call; the message reaches the page as a JSON string.
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// ── 1. Arguments ─────────────────────────────────────────────────────────────────────────────
// JSON from the page or from disk nests at most this many arrays and objects deep: copying and
// writing a value recurse once per level, so deeper text is refused while it is being parsed.
inline constexpr int kMaxJsonDepth = 100;

// Parses JSON text; a malformed text, a number beyond double range, nesting deeper than
// kMaxJsonDepth or a key given twice in one object throws CommandError.
Json parseJsonStrict(std::string_view text);

// Reads a named argument of an object, with the reader's messages ("missing field `rid`").
const Json& requireField(const Json& args, std::string_view name);
std::string requireString(const Json& args, std::string_view name);
std::uint64_t requireUnsigned(const Json& args, std::string_view name);
bool requireBool(const Json& args, std::string_view name);
// The JSON type name the reader uses in its messages ("string", "number", "map", …).
std::string jsonKind(const Json& value);

// ── 2. Router ────────────────────────────────────────────────────────────────────────────────
struct Invocation {
  std::string command;  // "plugin:" + group + "|" + command
  Json args = Json::object();
  std::string window = "main";  // label of the calling window
};

// The call of one bridge message {cmd, args, id}; a message that is no such record throws CommandError.
Invocation parseInvocation(std::string_view text);

// Called exactly once per call: ok with the result, or not ok with the error value.
using Reply = std::function<void(bool ok, Json value)>;
using Handler = std::function<Json(const Invocation&)>;
using Executor = std::function<void(std::function<void()>)>;

enum class Mode {
  Sync,   // runs on the dispatching (main) thread as the call arrives
  Async,  // runs as a task of the worker pool
};

class CommandRouter {
 public:
  explicit CommandRouter(Executor async) : async_(std::move(async)) {}

  void add(std::string command, Mode mode, Handler handler);
  // Refuses commands outside the capability set before anything runs, then unknown ones (a name
  // under one of the host's own plugins that the plugin does not handle is only unknown).
  void dispatch(Invocation call, Reply reply) const;

 private:
  struct Entry {
    Mode mode;
    Handler handler;
  };
  Executor async_;
  std::map<std::string, Entry, std::less<>> commands_;
};

// Runs `handler` and turns its outcome into one reply; exceptions become error strings.
void runHandler(const Handler& handler, const Invocation& call, const Reply& reply);

// ── 3. Events ────────────────────────────────────────────────────────────────────────────────
// Delivers one event to one page callback: (callback id, event name, event id, payload).
using EventSink = std::function<void(std::uint64_t, const std::string&, std::uint64_t, const Json&)>;

class EventBus {
 public:
  void setSink(EventSink sink);
  // Returns the event id by which the listener is later removed.
  std::uint64_t listen(const std::string& event, std::uint64_t callback);
  void unlisten(const std::string& event, std::uint64_t eventId);
  // Delivers to every listener of `event`; safe from any thread.
  void emit(const std::string& event, const Json& payload);

 private:
  struct Listener {
    std::uint64_t id, callback;
  };
  std::mutex mutex_;
  EventSink sink_;
  std::uint64_t nextId_ = 1;
  std::map<std::string, std::vector<Listener>> listeners_;
};

// Registers "plugin:event|listen", "unlisten", "emit" and "emit_to" on `bus`.
void addEventCommands(CommandRouter& router, EventBus& bus);

}  // namespace velmora::host
