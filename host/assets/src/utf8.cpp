// Lossy UTF-8, as browsers decode it: each maximal invalid subsequence becomes one U+FFFD.
#include "velmora/host/asset_rules.hpp"

namespace velmora::host {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

struct LeadByte {
  int continuations;                 // bytes that follow
  unsigned char secondLow, secondHigh;  // the range of the first of them
};

// Nothing (continuations < 0) for a byte that cannot start a sequence.
LeadByte leadOf(unsigned char c) {
  if (c < 0x80) return {0, 0, 0};
  if (c >= 0xC2 && c <= 0xDF) return {1, 0x80, 0xBF};
  if (c == 0xE0) return {2, 0xA0, 0xBF};
  if (c == 0xED) return {2, 0x80, 0x9F};  // no surrogates
  if (c >= 0xE1 && c <= 0xEF) return {2, 0x80, 0xBF};
  if (c == 0xF0) return {3, 0x90, 0xBF};
  if (c == 0xF4) return {3, 0x80, 0x8F};  // nothing above U+10FFFF
  if (c >= 0xF1 && c <= 0xF3) return {3, 0x80, 0xBF};
  return {-1, 0, 0};
}

// How many bytes from `at` form a valid sequence (its length), or, negated, how many form the
// maximal invalid subpart to replace.
int scan(std::string_view bytes, std::size_t at) {
  const LeadByte lead = leadOf(static_cast<unsigned char>(bytes[at]));
  if (lead.continuations < 0) return -1;
  for (int k = 1; k <= lead.continuations; ++k) {
    if (at + k >= bytes.size()) return -k;
    const auto c = static_cast<unsigned char>(bytes[at + k]);
    const bool fits = k == 1 ? c >= lead.secondLow && c <= lead.secondHigh : c >= 0x80 && c <= 0xBF;
    if (!fits) return -k;
  }
  return lead.continuations + 1;
}

}  // namespace

std::string validUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t at = 0; at < bytes.size();) {
    const int length = scan(bytes, at);
    if (length > 0) {
      out.append(bytes.substr(at, static_cast<std::size_t>(length)));
      at += static_cast<std::size_t>(length);
    } else {
      out.append(kReplacement);
      at += static_cast<std::size_t>(-length);
    }
  }
  return out;
}

}  // namespace velmora::host
