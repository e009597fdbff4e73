// The one JSON type of the engine.
//
// Objects keep their insertion order: a game state, an event or a case written back comes out with
// its keys in the order the game defines, and maps read from a case (scenes, items, counters) keep
// the author's order, as a JavaScript object would.
#pragma once

#include <nlohmann/json.hpp>

namespace velmora {

using Json = nlohmann::ordered_json;

}  // namespace velmora
