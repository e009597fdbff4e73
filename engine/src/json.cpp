#include "velmora/engine/json.hpp"

#include <string>

namespace velmora {

namespace {

// The first byte at which the text opens array or object number kMaxJsonDepth + 1, or npos.
// Brackets inside strings do not count; text that is no JSON is left to the parser.
std::size_t tooDeepAt(std::string_view text) {
  std::size_t depth = 0;
  bool inString = false, escaped = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return i;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return std::string_view::npos;
}

}  // namespace

Json parseOutsideJson(std::string_view text) {
  if (const auto at = tooDeepAt(text); at != std::string_view::npos)
    throw Json::parse_error::create(
        113, at + 1, "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels", nullptr);
  try {
    return Json::parse(text);
  } catch (const Json::out_of_range& error) {
    // A number beyond double range is a fault of the text like any other.
    std::string message = error.what();
    if (const auto end = message.find("] "); end != std::string::npos) message.erase(0, end + 2);
    throw Json::parse_error::create(114, 0, message, nullptr);
  }
}

}  // namespace velmora
