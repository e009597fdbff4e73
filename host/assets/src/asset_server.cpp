// One asset-scheme request: path rules, decompression, media type and, for pages, the policy.
#include "velmora/host/asset_server.hpp"

#include "velmora/host/asset_rules.hpp"

#include <atomic>
#include <cstdlib>
#include <iostream>

namespace velmora::host {
namespace {

// Answers one asset request in a fixed order: path to name, name to table entry, entry to
// decompressed bytes, then media type and headers. A missing entry or failed decompression ends it
// early with a plain-text failure. Fallback messages go through one process-wide atomic pointer.
void standardErrorLog(std::string_view message) {
  static const bool enabled = [] {
    const char* level = std::getenv("VELMORA_LOG");
    return level && std::string_view(level) == "debug";
  }();
  if (enabled) std::cerr << "velmora: " << message << '\n';
}

std::atomic<AssetDebugLog> debugLog = standardErrorLog;

AssetResponse failure(int status, std::string message) {
  return {status, "text/plain", {}, std::move(message)};
}

}  // namespace

// Null restores the default, so serveAsset always loads a function it can call.
void setAssetDebugLog(AssetDebugLog log) { debugLog = log ? log : standardErrorLog; }

AssetResponse serveAsset(const AssetTable& table, std::string_view requestPath, const AssetOrigins& origins) {
  const std::string name = requestedName(requestPath);
  const AssetDebugLog log = debugLog.load();
  const AssetEntry* entry = resolveAsset(table, name, [log](std::string_view line) { log(line); });
  if (!entry) return failure(404, "asset not found: " + name);
  auto bytes = decompressAsset(table, *entry);
  if (!bytes) return failure(500, "asset is damaged: " + std::string(entry->key));

  AssetResponse response;
  response.mediaType = mediaTypeOf(entry->key, *bytes);
  response.headers.emplace_back("Access-Control-Allow-Origin", origins.page);
  // Tests the entry's key, not the requested name, since a fallback may answer "game" with
  // "/game.html". HTML and policy must come from the same protectPage call because their nonces
  // have to match.
  if (entry->key.ends_with(".html")) {
    auto page = protectPage(validUtf8(*bytes), policyTemplate(origins.ipc), policyHashes(table, entry), freshNonce);
    response.headers.emplace_back("Content-Security-Policy", std::move(page.policy));
    response.body = std::move(page.html);
  } else {
    response.body = std::move(*bytes);
  }
  return response;
}

}  // namespace velmora::host
