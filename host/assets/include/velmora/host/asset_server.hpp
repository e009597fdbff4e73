// The asset scheme's answer to one request: the window's web view loads every front-end file from
// the executable through this one function. The shell registers the scheme and hands each
// request's path here; what comes back is sent to the web view as it is.
//
//   1. Response      serveAsset over the shipped table (the shell's entry point)
//   2. Options       the origins named in the headers, any table
//   3. Debug log     where the path fallbacks are reported
#pragma once

#include "velmora/host/asset_table.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::host {

// ── 1. Response ──────────────────────────────────────────────────────────────────────────────
struct AssetResponse {
  int status = 200;
  std::string mediaType;                                     // e.g. "text/html"
  std::vector<std::pair<std::string, std::string>> headers;  // Content-Security-Policy, …
  std::string body;                                          // decompressed bytes
};

// One request: `path` is the request URL with the scheme's origin removed (query and fragment
// may still be attached; the server cuts them); `range` is the Range header, empty when absent.
struct AssetRequest {
  std::string_view path;
  std::string_view method = "GET";
  std::string_view range = {};
};

// Methods other than GET and HEAD answer 405. A path without an asset is answered with the
// landing page, except below "/assets/" (the hashed media, scripts and styles), where it is 404;
// so is every path of a table without "/index.html" (a host built before the web build), and a
// damaged entry answers 500, all with a plain-text message. Films and voices (audio and video
// types) honour a single byte range: 206 with Content-Range, or 416 when it lies beyond the file.
AssetResponse serveAsset(const AssetRequest& request);

// ── 2. Options ───────────────────────────────────────────────────────────────────────────────
struct AssetOrigins {
  // The pages' own origin (the shell's kAssetOrigin), sent as Access-Control-Allow-Origin.
  std::string_view page = "velmora://localhost";
  // connect-src admits 'self', "ipc:" and this origin. The shell's IPC travels through WebKit's script
  // message handlers, which no policy restricts; these two keep a fetch-based bridge possible.
  std::string_view ipc = "http://ipc.localhost";
};

AssetResponse serveAsset(const AssetTable& table, const AssetRequest& request, const AssetOrigins& origins = {});
// A GET of the path.
AssetResponse serveAsset(const AssetTable& table, std::string_view requestPath, const AssetOrigins& origins = {});

// ── 3. Debug log ─────────────────────────────────────────────────────────────────────────────
// Receives one line per path fallback ("asset game not found, trying game.html"). The default
// writes to standard error when the environment variable VELMORA_LOG is "debug"; the shell may
// route it into its own log. Set it once at start-up, before the first request.
using AssetDebugLog = void (*)(std::string_view message);
void setAssetDebugLog(AssetDebugLog log);

}  // namespace velmora::host
