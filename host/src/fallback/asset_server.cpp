// Stands in for the asset server while it is not part of the build: it serves nothing.
#include "velmora/host/asset_server.hpp"

namespace velmora::host {

AssetResponse serveAsset(const AssetRequest& request) {
  return {404, "text/plain", {}, "no asset table in this build: " + std::string(request.path)};
}

}  // namespace velmora::host
