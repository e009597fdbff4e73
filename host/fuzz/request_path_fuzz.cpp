// One request path of the asset scheme over a small packed site: every path is answered, from the
// table only, with a name that is valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "velmora/host/asset_rules.hpp"
#include "velmora/host/asset_server.hpp"

namespace velmora::host {
const AssetTable& fuzzSiteAssets();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora::host;
  const std::string_view path(reinterpret_cast<const char*>(data), size);
  const auto name = requestedName(path);
  if (name.empty() || validUtf8(name) != name) __builtin_trap();
  const auto response = serveAsset(fuzzSiteAssets(), path);
  if (response.status != 200 || response.mediaType.empty()) __builtin_trap();
  return 0;
}
