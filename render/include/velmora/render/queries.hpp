// The render library's queries, answered through a play session beside the engine's own
// (velmora-cli and the WebAssembly module pass them to every Session they open):
//   homographyMatrix {w, h, points}          → 16 numbers of a CSS matrix3d
//   wobble {polygon, seed, step?, jitter?}   → the jittered polygon
#pragma once

#include "velmora/engine/protocol.hpp"

namespace velmora {

// The queries above, for Session's extra queries.
const ExtraQueries& renderQueries();

}  // namespace velmora
