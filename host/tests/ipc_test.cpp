/*
 * Tests the path of a page message through the host: strict JSON parsing, conversion to an
 * invocation, dispatch to a handler, and the reply. Further tests drive the event and app command
 * groups through a router. Dispatch refuses names outside the capability set even when a handler
 * is registered, so the tests register handlers under granted names such as plugin:store|get.
 */
#include <gtest/gtest.h>

#include "velmora/host/core_commands.hpp"
#include "velmora/host/ipc.hpp"

namespace velmora::host {
namespace {

struct Outcome {
  bool ok = false;
  Json value;
};

// The reply callback writes to a local by reference, so the reply must arrive before dispatch
// returns. That holds for Sync handlers and for routers whose executor runs the task at once, but
// not for one that queues tasks.
Outcome call(const CommandRouter& router, std::string command, Json args = Json::object()) {
  Outcome out;
  router.dispatch({std::move(command), std::move(args), "main"}, [&](bool ok, Json v) { out = {ok, std::move(v)}; });
  return out;
}

TEST(Router, AsyncCommandsRunOnTheExecutor) {
  std::vector<std::function<void()>> queued;
  // This executor only stores the task, which lets the test look at the state between dispatch and
  // execution. The Sync command replies without the queue; the Async one leaves exactly one task
  // there.
  CommandRouter router([&](std::function<void()> task) { queued.push_back(std::move(task)); });
  router.add("plugin:store|get", Mode::Async, [](const Invocation&) { return Json(7); });
  router.add("plugin:store|set", Mode::Sync, [](const Invocation&) { return Json(8); });
  Outcome async, sync;
  router.dispatch({"plugin:store|get", {}, "main"}, [&](bool ok, Json v) { async = {ok, v}; });
  router.dispatch({"plugin:store|set", {}, "main"}, [&](bool ok, Json v) { sync = {ok, v}; });
  EXPECT_EQ(sync.value, 8);
  ASSERT_EQ(queued.size(), 1u);
  // Still the default null, which shows that the handler has not run before its task is called.
  EXPECT_TRUE(async.value.is_null());
  queued[0]();
  EXPECT_TRUE(async.ok);
  EXPECT_EQ(async.value, 7);
}

// A handler reports bad arguments by throwing; the router turns that into a reply with ok false
// and the message as a plain string.
TEST(Router, HandlerErrorsBecomeStrings) {
  CommandRouter router([](std::function<void()> task) { task(); });
  router.add("plugin:store|get", Mode::Sync, [](const Invocation& c) { return Json(requireString(c.args, "key")); });
  const auto missing = call(router, "plugin:store|get");
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.value, "missing field `key`");
  const auto wrong = call(router, "plugin:store|get", {{"key", 3}});
  EXPECT_EQ(wrong.value, "invalid type: integer, expected a string for `key`");
}

TEST(StrictJson, RejectsKeysGivenTwiceAtAnyDepth) {
  // A key may recur in separate objects, such as siblings or array elements, but not within one
  // object at any level. The last two texts fail for other reasons: one is cut short, and 1e400 is
  // beyond the range of a double, about 1.8e308.
  const struct {
    const char* text;
    bool ok;
  } cases[] = {
      {R"({"a": 1, "b": 2})", true},
      {R"({"a": {"x": 1}, "b": {"x": 2}})", true},
      {R"({"a": 1, "a": 2})", false},
      {R"({"p": {"appearance": "dark", "appearance": "light"}})", false},
      {R"([{"a": 1}, {"a": 1}])", true},
      {R"({"a": )", false},
      {R"({"n": 1e400})", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    if (c.ok) EXPECT_NO_THROW(parseJsonStrict(c.text));
    else EXPECT_THROW(parseJsonStrict(c.text), CommandError);
  }
}

TEST(StrictJson, RefusesNestingBeyondTheLimitBeforeWalkingIt) {
  auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_NO_THROW(parseJsonStrict(nested(kMaxJsonDepth)));
  // Brackets inside a string are not nesting: 50000 of them in a value leave the real depth at one
  // object.
  EXPECT_NO_THROW(parseJsonStrict(R"({"cmd": ")" + nested(50000) + R"("})"));
  for (const std::string& text : {nested(kMaxJsonDepth + 1), R"({"cmd": "x", "args": {"v": )" + nested(30000) + "}}"}) {
    try {
      parseJsonStrict(text);
      ADD_FAILURE() << "parsed " << text.size() << " bytes";
    } catch (const CommandError& e) {
      // Checks the message too, so that a CommandError with another cause does not pass for the
      // depth limit.
      EXPECT_NE(std::string(e.what()).find("nested deeper than"), std::string::npos) << e.what();
    }
  }
}

TEST(Invocations, MessagesBecomeCallsOrClearErrors) {
  const auto call = parseInvocation(R"({"cmd": "plugin:store|get", "args": {"rid": 1, "key": "k"}, "id": 3})");
  EXPECT_EQ(call.command, "plugin:store|get");
  EXPECT_EQ(call.args, (Json{{"rid", 1}, {"key", "k"}}));
  // A message without args gets an empty object, so handlers can look up fields without a null
  // check.
  EXPECT_EQ(parseInvocation(R"({"cmd": "plugin:store|save"})").args, Json::object());
  const struct {
    const char* text;
    const char* error;
  } bad[] = {
      {"null", "invalid type: null, expected a map"},
      {R"({"args": {}})", "missing field `cmd`"},
      {R"({"cmd": 7})", "invalid type: integer, expected a string for `cmd`"},
      {R"({"cmd": "x", "cmd": "y"})", "duplicate field `cmd`"},
  };
  for (const auto& c : bad) {
    SCOPED_TRACE(c.text);
    // The inner catch compares the text and rethrows, so that EXPECT_THROW also sees the type.
    // Without the rethrow the check would fail.
    EXPECT_THROW(
        {
          try {
            parseInvocation(c.text);
          } catch (const CommandError& e) {
            EXPECT_STREQ(e.what(), c.error);
            throw;
          }
        },
        CommandError);
  }
}

TEST(Events, ListenersReceiveUntilRemoved) {
  EventBus bus;
  std::vector<std::pair<std::uint64_t, Json>> delivered;
  bus.setSink([&](std::uint64_t cb, const std::string&, std::uint64_t, const Json& p) { delivered.emplace_back(cb, p); });
  CommandRouter router([](std::function<void()> task) { task(); });
  addEventCommands(router, bus);
  // The value returned by listen is the event id that unlisten needs; it is not the handler number
  // 41. Of the two pings only the first is delivered, as the second comes after the removal, and
  // handler 42 listens to another event.
  const auto id = call(router, "plugin:event|listen", {{"event", "ping"}, {"handler", 41}}).value;
  call(router, "plugin:event|listen", {{"event", "other"}, {"handler", 42}});
  call(router, "plugin:event|emit", {{"event", "ping"}, {"payload", {{"n", 1}}}});
  call(router, "plugin:event|unlisten", {{"event", "ping"}, {"eventId", id}});
  call(router, "plugin:event|emit", {{"event", "ping"}, {"payload", 2}});
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0].first, 41u);
  EXPECT_EQ(delivered[0].second, Json({{"n", 1}}));
}

TEST(AppGroup, ExitPassesTheCodeAndBackButtonListenersAreKept) {
  // Starts at -1 so that the expected 0 can only come from the exit callback, which here records
  // the code instead of ending the process.
  int exitCode = -1;
  AppCommands app([&](int code) { exitCode = code; });
  CommandRouter router([](std::function<void()> task) { task(); });
  app.addTo(router);
  EXPECT_TRUE(call(router, "plugin:app|exit", {{"code", 0}}).ok);
  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(call(router, "plugin:app|register_listener", {{"event", "back-button"}, {"handler", 5}}).ok);
  EXPECT_EQ(app.listeners("back-button"), std::vector<std::uint64_t>{5});
  // Here the id is the handler number given at registration, unlike the event group, where listen
  // returns a separate id.
  call(router, "plugin:app|remove_listener", {{"event", "back-button"}, {"id", 5}});
  EXPECT_TRUE(app.listeners("back-button").empty());
  EXPECT_EQ(call(router, "plugin:app|name").value, "Velmora");
  EXPECT_EQ(call(router, "plugin:app|version").value, VELMORA_VERSION);
}

}  // namespace
}  // namespace velmora::host
