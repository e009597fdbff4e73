// One bridge message as the page sends it: it becomes a call or a clear error, never a crash, and
// a call goes through the router's permission check and typed argument readers.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "velmora/host/ipc.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora::host;
  static const CommandRouter router = [] {
    CommandRouter r([](std::function<void()> task) { task(); });
    r.add("plugin:store|get", Mode::Sync, [](const Invocation& c) {
      return Json::array({requireUnsigned(c.args, "rid"), requireString(c.args, "key")});
    });
    r.add("plugin:store|set", Mode::Sync, [](const Invocation& c) { return requireField(c.args, "value"); });
    r.add("plugin:window|set_fullscreen", Mode::Sync,
          [](const Invocation& c) { return Json(requireBool(c.args, "value")); });
    return r;
  }();
  Invocation call;
  try {
    call = parseInvocation(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const CommandError&) {
    return 0;
  }
  int replies = 0;
  router.dispatch(std::move(call), [&](bool, Json value) {
    ++replies;
    (void)value.dump(-1, ' ', false, Json::error_handler_t::replace);
  });
  if (replies != 1) __builtin_trap();
  return 0;
}
