// The asset scheme's answer to one request: the window's web view loads every front-end file from
// the executable through this one function. The shell registers the scheme and hands each
// request's path here; what comes back is sent to the web view as it is.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::host {

struct AssetResponse {
  int status = 200;
  std::string mediaType;                                     // e.g. "text/html"
  std::vector<std::pair<std::string, std::string>> headers;  // Content-Security-Policy, …
  std::string body;                                          // decompressed bytes
};

// `requestPath` is the request URL with the scheme's origin removed (query and fragment may
// still be attached; the server cuts them).
AssetResponse serveAsset(std::string_view requestPath);

}  // namespace velmora::host
