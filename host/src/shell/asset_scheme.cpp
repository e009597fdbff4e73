// The asset scheme: every request of the web view for velmora://localhost/… is answered from
// the executable's asset table, each on a worker, and finished on the main thread.
#include <libsoup/soup.h>

#include <algorithm>

#include "shell.hpp"
#include "velmora/host/asset_server.hpp"
#include "velmora/host/config.hpp"

namespace velmora::host {

namespace {

// Header names are case-insensitive in HTTP, so "access-control-allow-origin" from the asset
// server counts as present.
bool hasHeader(const AssetResponse& response, std::string_view name) {
  return std::any_of(response.headers.begin(), response.headers.end(), [&](const auto& h) {
    return g_ascii_strcasecmp(h.first.c_str(), std::string(name).c_str()) == 0;
  });
}

void finish(WebKitURISchemeRequest* request, AssetResponse response) {
  // g_bytes_new copies the body, so the stream stays readable after response is destroyed at the
  // end of this function.
  auto* bytes = g_bytes_new(response.body.data(), response.body.size());
  auto* stream = g_memory_input_stream_new_from_bytes(bytes);
  auto* answer = webkit_uri_scheme_response_new(stream, static_cast<gint64>(response.body.size()));
  webkit_uri_scheme_response_set_status(answer, static_cast<guint>(response.status), nullptr);
  webkit_uri_scheme_response_set_content_type(answer, response.mediaType.c_str());
  auto* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  for (const auto& [name, value] : response.headers) soup_message_headers_append(headers, name.c_str(), value.c_str());
  // An origin set by the response itself wins; adding a second value would make the CORS check
  // fail.
  if (!hasHeader(response, "Access-Control-Allow-Origin"))
    soup_message_headers_append(headers, "Access-Control-Allow-Origin", std::string(kAssetOrigin).c_str());
  // Replacing instead of appending leaves a single Content-Type, even if the response's own
  // headers carried one.
  soup_message_headers_replace(headers, "Content-Type", response.mediaType.c_str());
  webkit_uri_scheme_response_set_http_headers(answer, headers);  // takes the headers
  webkit_uri_scheme_request_finish_with_response(request, answer);
  g_object_unref(answer);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

void onRequest(WebKitURISchemeRequest* request, gpointer data) {
  auto& shell = *static_cast<Shell*>(data);
  std::string path = webkit_uri_scheme_request_get_uri(request);
  if (path.starts_with(kAssetOrigin)) path.erase(0, kAssetOrigin.size());
  const char* method = webkit_uri_scheme_request_get_http_method(request);
  auto* headers = webkit_uri_scheme_request_get_http_headers(request);
  const char* range = headers ? soup_message_headers_get_one(headers, "Range") : nullptr;
  // Keeps the request alive while the worker runs. This reference is dropped once, either in the
  // posted task after finishing or below when posting fails.
  g_object_ref(request);
  // Method and range are copied into strings because their pointers belong to the request, and the
  // worker should not touch WebKit objects. A missing method becomes GET, a missing range an empty
  // string.
  shell.assetTasks->submit([request, path = std::move(path), method = std::string(method ? method : "GET"),
                            range = std::string(range ? range : "")] {
    auto response = serveAsset(AssetRequest{path, method, range});
    const auto posted = postToMain([request, response = std::move(response)]() mutable {
      finish(request, std::move(response));
      g_object_unref(request);
    });
    // A value in posted is the error text of a closed event loop: the task will not run, so its
    // release of the request must happen here.
    if (posted) g_object_unref(request);
  });
}

}  // namespace

void registerAssetScheme(Shell& shell, WebKitWebContext* context) {
  const std::string scheme(kAssetScheme);
  // The shell is passed as a bare pointer with no destroy callback, so it must outlive the
  // requests made through this context.
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), onRequest, &shell, nullptr);
  // Secure, so the page is a secure context (audio worklets, crypto); CORS-enabled, so module
  // scripts, fetch and the WebAssembly module load from it.
  auto* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace velmora::host
