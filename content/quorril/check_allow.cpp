// What `velmora-cli check --strict` may find in the case and the case keeps on purpose. Each entry
// is the start of a finding as the checker prints it ("kind: message"), then " # " and the reason.
// Keep the list short: every entry is a place where a player who only follows the hints can stall.

#include "velmora/content/quorril.hpp"

namespace velmora::quorril {

const std::vector<std::string>& checkAllowList() {
  static const std::vector<std::string> entries = {
      "hint-gap: hint \"hint.25\" (marking drawings in bedroom_bed) does not move the game on"
      "  # the marker shows where the diary's code is; the text names the lock, the pillow hint 24 marked",
      "hint-gap: hint \"hint.31\" (marking bday in cu_calendar) does not move the game on"
      "  # the marker shows where the PIN is; the text names the phone, which hints 28 and 30 marked",
      "unreachable: hint 33 \"hint.33\" never holds"
      "  # the fallback for a state no other hint covers; none is left, and it stays as a safety net",
  };
  return entries;
}

}  // namespace velmora::quorril
