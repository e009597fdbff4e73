// The tables the packer builds from the fixtures at build time.
#pragma once

#include "velmora/host/asset_table.hpp"

#include <filesystem>

namespace velmora::host {

// tests/fixtures/site, with tests/fixtures/inject/bridge.js as the injected script.
const AssetTable& fixtureSiteAssets();
// A table packed from a directory that does not exist.
const AssetTable& emptyAssets();

inline std::filesystem::path fixtureSite() { return std::filesystem::path(VELMORA_ASSET_FIXTURES) / "site"; }

}  // namespace velmora::host
