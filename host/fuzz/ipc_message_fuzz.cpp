// Bridge messages as the page sends them, one per line, through the real store plugin and event
// commands on a scratch data directory: each becomes a call or a clear error and gets exactly one
// reply, and nothing outside the data directory is read or written (a file beside it and a link
// to that file inside it are there to tempt the store).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "velmora/host/ipc.hpp"
#include "velmora/host/store.hpp"
#include "scratch.hpp"

namespace fs = std::filesystem;

namespace {

using velmora::fuzz::readAll;

const fs::path& scratch() {
  static const fs::path dir = velmora::fuzz::scratchFolder("ipc");
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora::host;
  const auto dataDir = scratch() / "data";
  const auto outside = scratch() / "outside.json";
  const std::string secret = "{\"secret\": \"s\"}";
  fs::remove_all(scratch());
  fs::create_directories(dataDir / "saves");
  std::ofstream(outside) << secret;
  fs::create_symlink(outside, dataDir / "link.json");

  EventBus events;
  events.setSink([](std::uint64_t, const std::string&, std::uint64_t, const Json& payload) {
    (void)payload.dump(-1, ' ', false, Json::error_handler_t::replace);
  });
  CommandRouter router([](std::function<void()> task) { task(); });
  addEventCommands(router, events);
  {
    StorePlugin plugin(dataDir, [](std::function<void()>) { return nullptr; }, events);
    plugin.addCommands(router);
    std::string_view text(reinterpret_cast<const char*>(data), size);
    while (!text.empty()) {
      const auto end = text.find('\n');
      const auto line = text.substr(0, end);
      text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
      Invocation call;
      try {
        call = parseInvocation(line);
      } catch (const CommandError&) {
        continue;
      }
      int replies = 0;
      router.dispatch(std::move(call), [&](bool, Json value) {
        ++replies;
        (void)value.dump(-1, ' ', false, Json::error_handler_t::replace);
      });
      if (replies != 1) __builtin_trap();
    }
    plugin.saveAll();  // as at exit
  }
  // Beside the data directory there is still only what was there.
  std::size_t beside = 0;
  for (const auto& entry : fs::directory_iterator(scratch())) {
    (void)entry;
    ++beside;
  }
  if (beside != 2 || readAll(outside) != secret) __builtin_trap();
  return 0;
}
