// The asset scheme of the end-to-end build over the stand-in page's table.
#include "velmora/host/asset_server.hpp"

namespace velmora::host {

const AssetTable& e2ePageAssets();

AssetResponse serveAsset(const AssetRequest& request) { return serveAsset(e2ePageAssets(), request); }

}  // namespace velmora::host
