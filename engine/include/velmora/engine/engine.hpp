// The case engine: include this for everything.
#pragma once

#include "velmora/engine/case.hpp"
#include "velmora/engine/driver.hpp"
#include "velmora/engine/geometry.hpp"
#include "velmora/engine/hints.hpp"
#include "velmora/engine/json.hpp"
#include "velmora/engine/names.hpp"
#include "velmora/engine/puzzles.hpp"
#include "velmora/engine/random.hpp"
#include "velmora/engine/reducer.hpp"
#include "velmora/engine/save.hpp"
#include "velmora/engine/scoring.hpp"
#include "velmora/engine/state.hpp"
