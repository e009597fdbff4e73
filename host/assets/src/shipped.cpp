// The shipped table, for the shell's requests and the host's own reads.
#include "velmora/host/asset_server.hpp"

namespace velmora::host {

AssetResponse serveAsset(const AssetRequest& request) { return serveAsset(shippedAssets(), request); }

std::optional<std::string> assetBytes(std::string_view key) {
  const AssetTable& table = shippedAssets();
  const AssetEntry* entry = findAsset(table, key);
  return entry ? decompressAsset(table, *entry) : std::nullopt;
}

std::vector<SourceHash> assetHashes(std::string_view key) {
  return policyHashes(shippedAssets(), findAsset(shippedAssets(), key));
}

}  // namespace velmora::host
