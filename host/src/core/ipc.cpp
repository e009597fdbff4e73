/*
 * Turns the text of a bridge message into an Invocation, runs the handler registered under its
 * command name and hands the outcome to a Reply; it also carries application events to page
 * callbacks. Handlers check their own arguments with the require functions, and runHandler turns
 * what those throw into a failed reply, while a malformed message throws out of parseInvocation
 * before there is a call to answer. The router's table has no lock, so registration must be over
 * before another thread can dispatch. The event bus guards its state with a mutex.
 */
#include "velmora/host/ipc.hpp"

#include <utility>

#include "velmora/host/permissions.hpp"

namespace velmora::host {

// ── Arguments ────────────────────────────────────────────────────────────────────────────────
Json parseJsonStrict(std::string_view text) {
  // One set of keys per open object; the parser reports keys before their values.
  std::vector<std::vector<std::string>> open;
  auto callback = [&](int depth, Json::parse_event_t event, Json& parsed) {
    const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    // The outermost value opens at depth 0, so 100 nested arrays pass (the last opens at depth 99)
    // and the 101st throws.
    if (opens && depth >= kMaxJsonDepth)
      throw CommandError("JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    if (event == Json::parse_event_t::object_start) open.emplace_back();
    if (event == Json::parse_event_t::object_end && !open.empty()) open.pop_back();
    // Arrays push no key set, so keys are compared within one object: {"a":[{"a":1}]} passes,
    // {"a":1,"a":2} throws. Without this check the parser would quietly keep one of the two
    // values.
    if (event == Json::parse_event_t::key && !open.empty()) {
      const auto key = parsed.get<std::string>();
      for (const auto& seen : open.back())
        if (seen == key) throw CommandError("duplicate field `" + key + "`");
      open.back().push_back(key);
    }
    return true;
  };
  try {
    // A CommandError thrown by the callback is no Json::exception, so it leaves with its own
    // message.
    return Json::parse(text.begin(), text.end(), callback);
  } catch (const Json::exception& e) {
    // parse errors, and numbers beyond double range
    throw CommandError(e.what());
  }
}

Invocation parseInvocation(std::string_view text) {
  const auto parsed = parseJsonStrict(text);
  Invocation call;
  call.command = requireString(parsed, "cmd");
  // requireString has already refused anything but an object, on which value() would throw the
  // library's own exception type. Missing args become an empty object; args of another type pass
  // through and fail later in requireField.
  call.args = parsed.value("args", Json::object());
  return call;
}

std::string jsonKind(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "boolean";
    case Json::value_t::string: return "string";
    case Json::value_t::array: return "sequence";
    case Json::value_t::object: return "map";
    case Json::value_t::number_float: return "floating point";
    default: return "integer";
  }
}

// The reference points into args and is valid only as long as args is.
const Json& requireField(const Json& args, std::string_view name) {
  if (!args.is_object()) throw CommandError("invalid type: " + jsonKind(args) + ", expected a map");
  const auto it = args.find(name);
  if (it == args.end()) throw CommandError("missing field `" + std::string(name) + "`");
  return *it;
}

namespace {

CommandError wrongType(const Json& value, std::string_view expected, std::string_view name) {
  return CommandError("invalid type: " + jsonKind(value) + ", expected " + std::string(expected) +
                      " for `" + std::string(name) + "`");
}

}  // namespace

std::string requireString(const Json& args, std::string_view name) {
  const auto& value = requireField(args, name);
  if (!value.is_string()) throw wrongType(value, "a string", name);
  return value.get<std::string>();
}

std::uint64_t requireUnsigned(const Json& args, std::string_view name) {
  const auto& value = requireField(args, name);
  // Code may build a non-negative number as a signed integer, so the sign is tested, not just the
  // type. 3.0 is refused as floating point, and so is an integer too large for 64 bits, which the
  // parser stores as a double.
  if (!value.is_number_unsigned() && !(value.is_number_integer() && value.get<std::int64_t>() >= 0))
    throw wrongType(value, "an unsigned integer", name);
  return value.get<std::uint64_t>();
}

bool requireBool(const Json& args, std::string_view name) {
  const auto& value = requireField(args, name);
  if (!value.is_boolean()) throw wrongType(value, "a boolean", name);
  return value.get<bool>();
}

// ── Router ───────────────────────────────────────────────────────────────────────────────────
void CommandRouter::add(std::string command, Mode mode, Handler handler) {
  // Adding a name again replaces its earlier handler.
  commands_[std::move(command)] = Entry{mode, std::move(handler)};
}

void runHandler(const Handler& handler, const Invocation& call, const Reply& reply) {
  Json result;
  try {
    result = handler(call);
  } catch (const std::exception& e) {
    reply(false, Json(e.what()));
    return;
  }
  // Kept outside the try block: if the reply itself threw inside it, the catch would answer the
  // same call a second time.
  reply(true, std::move(result));
}

void CommandRouter::dispatch(Invocation call, Reply reply) const {
  if (!isCommandPermitted(call.command) && !isOwnPluginCommand(call.command)) {
    reply(false, Json(call.command + " not allowed by the window's capabilities"));
    return;
  }
  const auto it = commands_.find(call.command);
  if (it == commands_.end()) {
    reply(false, Json("command " + call.command + " not found"));
    return;
  }
  if (it->second.mode == Mode::Sync) {
    runHandler(it->second.handler, call, reply);
    return;
  }
  // The task may run after dispatch has returned, so it owns its handler, call and reply.
  async_([handler = it->second.handler, call = std::move(call), reply = std::move(reply)] {
    runHandler(handler, call, reply);
  });
}

// ── Events ───────────────────────────────────────────────────────────────────────────────────
void EventBus::setSink(EventSink sink) {
  std::lock_guard lock(mutex_);
  sink_ = std::move(sink);
}

std::uint64_t EventBus::listen(const std::string& event, std::uint64_t callback) {
  std::lock_guard lock(mutex_);
  // One counter serves all events, so an id is never shared between two event names.
  const auto id = nextId_++;
  listeners_[event].push_back({id, callback});
  return id;
}

void EventBus::unlisten(const std::string& event, std::uint64_t eventId) {
  std::lock_guard lock(mutex_);
  auto& list = listeners_[event];
  std::erase_if(list, [&](const Listener& l) { return l.id == eventId; });
}

void EventBus::emit(const std::string& event, const Json& payload) {
  // Listeners and sink are copied under the lock and called after it is released, so a sink may
  // call listen or unlisten without deadlock. A listener removed in between can still get this
  // event.
  std::vector<Listener> targets;
  EventSink sink;
  {
    std::lock_guard lock(mutex_);
    if (const auto it = listeners_.find(event); it != listeners_.end()) targets = it->second;
    sink = sink_;
  }
  if (!sink) return;
  for (const auto& l : targets) sink(l.callback, event, l.id, payload);
}

// The handlers keep a reference to the bus, which must outlive the router's use of them.
void addEventCommands(CommandRouter& router, EventBus& bus) {
  router.add("plugin:event|listen", Mode::Sync, [&bus](const Invocation& call) {
    return Json(bus.listen(requireString(call.args, "event"), requireUnsigned(call.args, "handler")));
  });
  router.add("plugin:event|unlisten", Mode::Sync, [&bus](const Invocation& call) {
    bus.unlisten(requireString(call.args, "event"), requireUnsigned(call.args, "eventId"));
    return Json(nullptr);
  });
  auto emit = [&bus](const Invocation& call) {
    const auto payload = call.args.is_object() ? call.args.value("payload", Json(nullptr)) : Json();
    bus.emit(requireString(call.args, "event"), payload);
    return Json(nullptr);
  };
  // One window holds every listener, so emitting to a target reaches the same listeners.
  router.add("plugin:event|emit", Mode::Sync, emit);
  router.add("plugin:event|emit_to", Mode::Sync, emit);
}

}  // namespace velmora::host
