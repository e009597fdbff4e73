// Hint targeting: the route search over the scene graph and the place the hint marker points at.
//
// The graph's edges leaving a scene are its exits with a `to`, in exit order, then its visible
// non-"look" hotspots whose first click branch holds a goto (to the first goto's target). Visibility
// is judged by the current flags and inventory for every scene. Asking for a hint changes nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "velmora/engine/case.hpp"
#include "velmora/engine/geometry.hpp"
#include "velmora/engine/state.hpp"

namespace velmora {

struct RouteStep {
  HitKind kind = HitKind::Hotspot;
  std::string id;  // exit dir or hotspot id
  std::string to;  // the scene the step leads to
  bool operator==(const RouteStep&) const = default;
};

struct HintSpot {
  std::string scene;  // where the marker is shown
  HitKind kind = HitKind::Hotspot;
  std::string id;
  bool operator==(const HintSpot&) const = default;
};

// The edges leaving a scene, as seen from the state.
std::vector<RouteStep> sceneEdges(const CaseDefinition& game, const GameState& state, const std::string& sceneId);

// The shortest route from the current scene to the target (empty when already there), or nullopt.
// Breadth first; when one scene has several new edges to the same scene, the last of them stays.
std::optional<std::vector<RouteStep>> findRoute(const CaseDefinition& game, const GameState& state,
                                                const std::string& target);

// Where the current hint points: the target hotspot when the player is in its scene, else the first
// step of the shortest route; the earlier target wins a tie. nullopt without a reachable target.
std::optional<HintSpot> hintTarget(const CaseDefinition& game, const GameState& state);

Json toJson(const RouteStep& step);
Json toJson(const std::vector<RouteStep>& route);
Json toJson(const HintSpot& spot);

}  // namespace velmora
