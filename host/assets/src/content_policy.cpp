// The content-security policy of an HTML page: the fixed template, the build-time hashes and a
// fresh nonce for every placeholder the page carries.
#include "velmora/host/asset_rules.hpp"

#include <sys/random.h>

#include <algorithm>
#include <cerrno>
#include <random>

namespace velmora::host {
namespace {

constexpr std::string_view kSelf = "'self'";

// Replaces each occurrence of `placeholder` with its own nonce; returns the nonces made.
std::vector<std::uint64_t> replacePlaceholders(std::string& html, std::string_view placeholder,
                                               const std::function<std::uint64_t()>& nonce) {
  std::vector<std::uint64_t> made;
  for (std::size_t at = 0; (at = html.find(placeholder, at)) != std::string::npos;) {
    made.push_back(nonce());
    const std::string value = std::to_string(made.back());
    html.replace(at, placeholder.size(), value);
    at += value.size();
  }
  return made;
}

Directive& directiveNamed(std::vector<Directive>& directives, std::string_view name) {
  auto found = std::find_if(directives.begin(), directives.end(), [&](const Directive& d) { return d.name == name; });
  if (found != directives.end()) return *found;
  return directives.emplace_back(Directive{std::string(name), {}});
}

void protectWith(std::vector<Directive>& directives, std::string& html, std::string_view name,
                 std::string_view placeholder, HashKind kind, std::span<const SourceHash> hashes,
                 const std::function<std::uint64_t()>& nonce) {
  const auto nonces = replacePlaceholders(html, placeholder, nonce);
  std::vector<std::string_view> collected;
  for (const auto& hash : hashes)
    if (hash.kind == kind) collected.push_back(hash.source);
  if (nonces.empty() && collected.empty()) return;
  Directive& directive = directiveNamed(directives, name);
  if (std::find(directive.sources.begin(), directive.sources.end(), kSelf) == directive.sources.end())
    directive.sources.emplace_back(kSelf);
  for (std::uint64_t n : nonces) directive.sources.push_back("'nonce-" + std::to_string(n) + "'");
  for (std::string_view source : collected) directive.sources.emplace_back(source);
}

}  // namespace

// The engine runs as a WebAssembly module, and WebKit refuses to compile one under a script-src
// without 'wasm-unsafe-eval' ("Refused to create a WebAssembly object"), so the game would never
// start. The keyword admits WebAssembly compilation only; eval and Function stay blocked.
// connect-src names 'self' besides the IPC endpoints: it replaces default-src for fetch, and the
// page fetches its own WebAssembly module, sounds, films and voice lines from the asset scheme.
// media-src adds data: because the voice is unlocked with a silent clip built in memory as a data:
// address, and blob: because WebKitGTK's media player refuses the asset scheme, so films and voice
// lines play from blob: addresses of the fetched files.
std::vector<Directive> policyTemplate(std::string_view ipcOrigin) {
  return {{"default-src", {"'self'"}},
          {"img-src", {"'self'", "data:", "blob:"}},
          {"font-src", {"'self'", "data:"}},
          {"media-src", {"'self'", "data:", "blob:"}},
          {"style-src", {"'self'", "'unsafe-inline'"}},
          {"script-src", {"'self'", "'wasm-unsafe-eval'"}},
          {"connect-src", {"'self'", "ipc:", std::string(ipcOrigin)}}};
}

std::uint64_t freshNonce() {
  std::uint64_t value = 0;
  auto* bytes = reinterpret_cast<unsigned char*>(&value);
  std::size_t filled = 0;
  while (filled < sizeof value) {
    const ssize_t got = getrandom(bytes + filled, sizeof value - filled, 0);
    if (got > 0) filled += static_cast<std::size_t>(got);
    else if (errno != EINTR) return std::random_device{}() * 0x100000001ULL ^ std::random_device{}();
  }
  return value;
}

ProtectedPage protectPage(std::string html, std::vector<Directive> directives,
                          std::span<const SourceHash> hashes, const std::function<std::uint64_t()>& nonce) {
  protectWith(directives, html, "script-src", kScriptNoncePlaceholder, HashKind::script, hashes, nonce);
  protectWith(directives, html, "style-src", kStyleNoncePlaceholder, HashKind::style, hashes, nonce);
  return {std::move(html), policyText(directives)};
}

std::string policyText(const std::vector<Directive>& directives) {
  std::string text;
  for (const auto& directive : directives) {
    if (!text.empty()) text += "; ";
    text += directive.name;
    for (const auto& source : directive.sources) text += " " + source;
  }
  return text;
}

}  // namespace velmora::host
