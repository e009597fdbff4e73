// One asset-scheme request over a small packed site: the request path, then after a line feed
// the Range header. Every request is answered from the table only, with a name that is valid
// UTF-8, and a part of a film or voice is exactly the bytes its Content-Range names.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "velmora/host/asset_rules.hpp"
#include "velmora/host/asset_server.hpp"

namespace velmora::host {
const AssetTable& fuzzSiteAssets();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora::host;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto cut = input.find('\n');
  const auto path = input.substr(0, cut);
  const auto range = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);
  const auto name = requestedName(path);
  if (name.empty() || validUtf8(name) != name) __builtin_trap();
  const auto response = serveAsset(fuzzSiteAssets(), AssetRequest{path, "GET", range});
  switch (response.status) {
    case 200:
    case 404:
    case 416:
      break;
    case 206: {
      const auto whole = serveAsset(fuzzSiteAssets(), AssetRequest{path});
      const auto part = parseByteRange(range, whole.body.size());
      if (part.kind != ByteRange::Part || response.body != whole.body.substr(part.first, part.last - part.first + 1))
        __builtin_trap();
      break;
    }
    default:
      __builtin_trap();
  }
  if (response.mediaType.empty()) __builtin_trap();
  return 0;
}
