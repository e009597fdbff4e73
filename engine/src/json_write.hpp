// Writing JSON text straight from engine values, for the answers the page receives after every
// command: building a JSON value first costs many times as much.
#pragma once

#include <string>
#include <string_view>

namespace velmora::detail {

// Appends a JSON string as nlohmann's dump writes it (quotes, backslashes and control characters
// escaped, everything else as it stands).
void appendJsonString(std::string& out, std::string_view text);

}  // namespace velmora::detail
