// Hint targeting: the route search over the scene graph and the place the hint marker points at.
//
// Sections
//   1. Graph     sceneEdges
//   2. Routes    findRoute
//   3. Target    hintTarget
//   4. JSON      the JSON forms
#include "velmora/engine/hints.hpp"

#include <cstddef>
#include <deque>
#include <unordered_map>

namespace velmora {

// ─── 1. Graph ────────────────────────────────────────────────────────────────────────────────────

namespace {

// The target of the first goto of the hotspot's first click branch. Later branches are not looked
// at and the branch's condition is not judged: the hint follows the door as authored.
const std::string* firstBranchGoto(const Hotspot& hotspot) {
  if (hotspot.click.empty()) return nullptr;
  for (const Action& action : hotspot.click.front().actions) {
    if (action.kind() == ActionKind::Goto && action.goTo) return &*action.goTo;
  }
  return nullptr;
}

}  // namespace

std::vector<RouteStep> sceneEdges(const CaseDefinition& game, const GameState& state, const std::string& sceneId) {
  std::vector<RouteStep> edges;
  const Scene* scene = findScene(game, sceneId);
  if (scene == nullptr) return edges;
  for (const Exit& exit : scene->exits) {
    if (exit.to) edges.push_back({HitKind::Exit, std::string(nameOf(exit.dir)), *exit.to});
  }
  // Visibility is judged by today's flags even for a scene far away: a door hidden now is no way.
  for (const Hotspot* hotspot : visibleHotspots(game, state, sceneId)) {
    if (hotspot->kind == HotspotKind::Look) continue;
    if (const std::string* to = firstBranchGoto(*hotspot)) edges.push_back({HitKind::Hotspot, hotspot->id, *to});
  }
  return edges;
}

// ─── 2. Routes ───────────────────────────────────────────────────────────────────────────────────

std::optional<std::vector<RouteStep>> findRoute(const CaseDefinition& game, const GameState& state,
                                                const std::string& target) {
  std::unordered_map<std::string, std::vector<RouteStep>> routes{{state.scene, {}}};
  std::deque<std::string> queue{state.scene};
  while (!queue.empty()) {
    const std::string scene = queue.front();
    queue.pop_front();
    if (scene == target) return routes.at(scene);

    // Which edges are new is settled for the whole list first. Several new edges to one scene then
    // each record their route in turn, so the last of them (a door after an exit arrow) stays.
    std::vector<RouteStep> fresh;
    for (RouteStep& edge : sceneEdges(game, state, scene)) {
      if (!routes.contains(edge.to)) fresh.push_back(std::move(edge));
    }
    for (RouteStep& edge : fresh) {
      std::vector<RouteStep> route = routes.at(scene);
      route.push_back(edge);
      routes[edge.to] = std::move(route);
      queue.push_back(std::move(edge.to));
    }
  }
  return std::nullopt;
}

// ─── 3. Target ───────────────────────────────────────────────────────────────────────────────────

std::optional<HintSpot> hintTarget(const CaseDefinition& game, const GameState& state) {
  const Hint* hint = currentHint(game, state);
  if (hint == nullptr) return std::nullopt;
  std::optional<HintSpot> best;
  std::size_t bestSteps = 0;
  for (const HintTarget& target : hint->at) {
    const std::optional<std::vector<RouteStep>> route = findRoute(game, state, target.scene);
    if (!route) continue;
    // Strictly fewer steps only, so the earlier target keeps a tie.
    if (best && route->size() >= bestSteps) continue;
    bestSteps = route->size();
    if (route->empty()) {
      best = HintSpot{target.scene, HitKind::Hotspot, target.hotspot};
    } else {
      best = HintSpot{state.scene, route->front().kind, route->front().id};
    }
  }
  return best;
}

// ─── 4. JSON ─────────────────────────────────────────────────────────────────────────────────────

Json toJson(const RouteStep& step) {
  Json json = Json::object();
  json["kind"] = nameOf(step.kind);
  json["id"] = step.id;
  json["to"] = step.to;
  return json;
}

Json toJson(const std::vector<RouteStep>& route) {
  Json json = Json::array();
  for (const RouteStep& step : route) json.push_back(toJson(step));
  return json;
}

Json toJson(const HintSpot& spot) {
  Json json = Json::object();
  json["scene"] = spot.scene;
  json["kind"] = nameOf(spot.kind);
  json["id"] = spot.id;
  return json;
}

}  // namespace velmora
