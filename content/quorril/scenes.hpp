// Shared pieces of the scene files: one builder per room family and the small constructors they
// all use. Private to content/quorril.
//
// Sections
//   1. Room families  the scenes of each family, added in the case's map order
//   2. Constructors   room, plainSpot, useWith, imagePatch
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "velmora/content/quorril.hpp"

namespace velmora::quorril::detail {

// The case's scene sources are written with the authoring constructors.
using namespace velmora::authoring;

// ─── 1. Room families ────────────────────────────────────────────────────────────────────────────

void addLivingScenes(CaseDefinition& game);   // living, cu_monitor
void addKitchenScenes(CaseDefinition& game);  // kitchen_sink … kitchen_pantry
void addHallScenes(CaseDefinition& game);     // hall_coats … hall_sideboard
void addBedroomScenes(CaseDefinition& game);  // bedroom … bedroom_nightstand

// ─── 2. Constructors ─────────────────────────────────────────────────────────────────────────────

// A scene whose photograph is named after the scene; first-entry, leave lists and overlays are
// filled in by the caller where a room has them.
inline Scene room(const std::string& id, std::string name, std::vector<Exit> exits, std::vector<Hotspot> hotspots) {
  Scene scene;
  scene.name = std::move(name);
  scene.image = sceneImage(id);
  scene.exits = std::move(exits);
  scene.hotspots = std::move(hotspots);
  return scene;
}

// An object that says the same line whenever it is clicked and takes no item.
inline Hotspot plainSpot(std::string id, std::string name, Polygon shape, std::string line) {
  return makeHotspot(std::move(id), std::move(name), std::move(shape), {branchAlways({say(std::move(line))})});
}

// The use map of a hotspot that reacts to one item.
inline OrderedMap<BranchList> useWith(const std::string& item, BranchList branches) {
  OrderedMap<BranchList> use;
  use.put(item, std::move(branches));
  return use;
}

// A piece of the photograph rendered again without (or with a changed) thing, laid over the
// rectangle (x, y, w, h) once the flag is set.
inline Overlay imagePatch(const std::string& image, std::array<double, 4> rect, const std::string& flag) {
  Overlay patch;
  patch.type = "image";
  patch.when = {flag};
  patch.image = overlayImage(image);
  patch.rect = rect;
  return patch;
}

}  // namespace velmora::quorril::detail
