// The one JSON type of the engine.
//
// Objects keep their insertion order: a game state, an event or a case written back comes out with
// its keys in the order the game defines, and maps read from a case (scenes, items, counters) keep
// the author's order, as a JavaScript object would.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>

namespace velmora {

using Json = nlohmann::ordered_json;

// JSON from outside the engine (request lines, stored saves and states, query arguments, case
// files) nests at most this many arrays and objects deep. Copying, comparing and writing a value
// recurse once per level, so deeper text is refused before it is parsed; the engine's own values
// nest fewer than a dozen levels.
inline constexpr std::size_t kMaxJsonDepth = 100;

// The value of JSON text from outside; throws Json::parse_error for text that is no JSON, holds a
// number beyond double range, or nests deeper than kMaxJsonDepth.
Json parseOutsideJson(std::string_view text);

}  // namespace velmora
