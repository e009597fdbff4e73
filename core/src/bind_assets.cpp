// The media table of the web build, handed to the core before the shipped case is built.
//
// The page passes the table as JSON text of logical path to served URL; the answer is "" or, as
// everywhere in the binding, a fault text starting with "!" that game.post.js throws.

#include <emscripten/bind.h>

#include <exception>
#include <string>

#include "velmora/content/quorril.hpp"
#include "velmora/engine/json.hpp"

namespace velmora {

namespace {

std::string installAssets(const std::string& tableJson) {
  try {
    Json json = Json::parse(tableJson);
    if (!json.is_object()) return "!asset table is not a JSON object";
    quorril::AssetTable table;
    for (const auto& [path, url] : json.items()) {
      if (!url.is_string()) return "!asset table entry " + path + " is not a string";
      table.emplace(path, url.get<std::string>());
    }
    quorril::installAssetTable(std::move(table));
    return "";
  } catch (const std::exception&) {
    return "!asset table is not JSON";
  }
}

}  // namespace

EMSCRIPTEN_BINDINGS(velmora_assets) {
  // game.post.js wraps it as installAssets.
  emscripten::function("installAssetsCore", &installAssets);
}

}  // namespace velmora
