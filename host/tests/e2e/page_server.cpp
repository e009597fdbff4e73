// The asset scheme of the end-to-end build over the stand-in page's table.
#include "velmora/host/asset_server.hpp"

namespace velmora::host {

const AssetTable& e2ePageAssets();

AssetResponse serveAsset(std::string_view requestPath) { return serveAsset(e2ePageAssets(), requestPath); }

}  // namespace velmora::host
