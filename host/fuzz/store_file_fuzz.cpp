// One store file as found on disk: opening it never fails, a damaged file is kept aside intact,
// and a file that reads is written back with everything it held.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "velmora/host/store.hpp"
#include "scratch.hpp"

namespace fs = std::filesystem;

namespace {

using velmora::fuzz::readAll;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora::host;
  static const fs::path dir = velmora::fuzz::scratchFolder("store");
  static const TimerFactory noTimers = [](std::function<void()>) { return nullptr; };
  fs::remove_all(dir);
  fs::create_directories(dir);
  const auto file = dir / "game.json";
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::ofstream(file, std::ios::binary) << bytes;

  const auto before = readStoreFile(file);
  Store store(file, noTimers);
  if (before) {
    if (store.entries() != *before) __builtin_trap();
    if (store.save()) __builtin_trap();
    if (readStoreFile(file) != before) __builtin_trap();  // written back with less
  } else {
    // Moved aside intact, under the one name it was given.
    bool kept = false;
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.path().filename().string().starts_with("game.json.damaged-")) kept = readAll(entry.path()) == bytes;
    if (!kept || !store.entries().empty()) __builtin_trap();
  }
  return 0;
}
