// Content-security hashes: the SHA-256 source expressions of inline scripts, and where the inline
// scripts of a page are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora::packer {

// "'sha256-" + base64 of the SHA-256 digest of `text` + "'" (SHA-256 from nettle).
std::string sha256Source(std::string_view text);

// The texts of the page's inline script elements (no src attribute) that a policy must name by
// hash: those whose nonce attribute is the host's placeholder get a fresh nonce instead and are
// left out. Comments are skipped; tag and attribute names match in any case.
std::vector<std::string> inlineScripts(std::string_view html, std::string_view noncePlaceholder);

}  // namespace velmora::packer
