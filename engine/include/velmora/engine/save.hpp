// The save record: the whole game state with the case's save-format version.
//
// A stored value is either {"version", "state"} or, from before records carried a version, a bare
// state read as version 1. Every defect of a stored value yields nullopt, never an error; deleting
// it is the caller's business.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "velmora/engine/case.hpp"
#include "velmora/engine/state.hpp"

namespace velmora {

// Turns a state of version v into one of version v + 1; nullopt leaves the state as it was.
using Migration = std::function<std::optional<Json>(const Json& state)>;
using Migrations = std::map<long long, Migration>;

struct UnwrappedSave {
  long long version = 1;
  Json state;
};

// The case's save-format version; 1 when it has none.
long long saveVersion(const CaseDefinition& game);
// {"version", "state"}.
Json wrapSave(const CaseDefinition& game, const GameState& state);
// The version and state of a stored value.
UnwrappedSave unwrapSave(const Json& stored);
// A clean state holding exactly the eleven fields when every one has the right type and the scene
// and every held item exist in the case; nullopt otherwise.
std::optional<GameState> validateState(const CaseDefinition& game, const Json& value);
// A playable state: unwrapped, migrated from its version up to the case's, validated.
std::optional<GameState> loadSave(const CaseDefinition& game, const Json& stored, const Migrations& migrations = {});

}  // namespace velmora
