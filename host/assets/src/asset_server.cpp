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

// The hashed files of the build; a name below it that is not in the table is missing, not a page.
constexpr std::string_view kMediaPrefix = "assets/";

// The body for a Range header: the whole file when there is none or it is one the server may
// ignore (another unit, several ranges, bad syntax), 206 with the bytes asked for, or 416.
void applyRange(AssetResponse& response, std::string bytes, std::string_view header) {
  const auto range = parseByteRange(header, bytes.size());
  const auto size = std::to_string(bytes.size());
  if (range.kind == ByteRange::Unsatisfiable) {
    response.status = 416;
    response.mediaType = "text/plain";
    response.headers.emplace_back("Content-Range", "bytes */" + size);
    response.body = "range not satisfiable: " + std::string(header);
    return;
  }
  if (range.kind == ByteRange::Whole) {
    response.body = std::move(bytes);
    return;
  }
  response.status = 206;
  response.headers.emplace_back(
      "Content-Range", "bytes " + std::to_string(range.first) + "-" + std::to_string(range.last) + "/" + size);
  response.body = bytes.substr(range.first, range.last - range.first + 1);
}

}  // namespace

// Null restores the default, so serveAsset always loads a function it can call.
void setAssetDebugLog(AssetDebugLog log) { debugLog = log ? log : standardErrorLog; }

AssetResponse serveAsset(const AssetTable& table, std::string_view requestPath, const AssetOrigins& origins) {
  return serveAsset(table, AssetRequest{requestPath}, origins);
}

AssetResponse serveAsset(const AssetTable& table, const AssetRequest& request, const AssetOrigins& origins) {
  if (request.method != "GET" && request.method != "HEAD") {
    auto response = failure(405, "method " + std::string(request.method) + " is not allowed");
    response.headers.emplace_back("Allow", "GET, HEAD");
    return response;
  }
  const std::string name = requestedName(request.path);
  const AssetDebugLog log = debugLog.load();
  // Below the media prefix only the exact name counts: a page in place of a picture helps no one.
  const AssetEntry* entry = name.starts_with(kMediaPrefix) ? findAsset(table, "/" + name)
                                                           : resolveAsset(table, name, [log](std::string_view line) { log(line); });
  if (!entry) return failure(404, "asset not found: " + name);
  auto bytes = decompressAsset(table, *entry);
  if (!bytes) return failure(500, "asset is damaged: " + std::string(entry->key));

  AssetResponse response;
  response.mediaType = mediaTypeOf(entry->key, *bytes);
  response.headers.emplace_back("Access-Control-Allow-Origin", origins.page);
  if (response.mediaType.starts_with("video/") || response.mediaType.starts_with("audio/")) {
    response.headers.emplace_back("Accept-Ranges", "bytes");
    applyRange(response, std::move(*bytes), request.range);
  } else if (entry->key.ends_with(".html")) {
    auto page = protectPage(validUtf8(*bytes), policyTemplate(origins.ipc), policyHashes(table, entry), freshNonce);
    response.headers.emplace_back("Content-Security-Policy", std::move(page.policy));
    response.body = std::move(page.html);
  } else {
    response.body = std::move(*bytes);
  }
  return response;
}

}  // namespace velmora::host
