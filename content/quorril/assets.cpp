// The media table: logical path (kind/name.extension) to served URL.
//
// The native table lists the logical names the case expects and serves each flat from /assets/
// under its last path component, so that the case builds without media (tests, velmora-cli). The
// game page installs the web build's table, whose URLs carry the content hashes of the real files;
// from then on a name that is not in it fails with "missing asset ...".

#include <unordered_map>
#include <utility>

#include "velmora/content/quorril.hpp"

namespace velmora::quorril {

namespace {

AssetTable nativeTable() {
  AssetTable t;
  auto add = [&](const std::string& kind, const std::string& name, const std::string& extension) {
    t.emplace(kind + "/" + name + "." + extension, "/assets/" + name + "." + extension);
  };
  for (const char* scene : {"living", "cu_monitor", "kitchen_sink", "kitchen_stove", "cu_magnets", "kitchen_dining",
                            "kitchen_window", "kitchen_fridge", "kitchen_pantry", "hall_coats", "hall_corridor",
                            "cu_map", "hall_turntable", "hall_sideboard", "bedroom", "bedroom_desk", "cu_calendar",
                            "bedroom_bed", "cu_drawings", "bedroom_nightstand"})
    add("scenes", scene, "webp");
  for (const char* overlay :
       {"sideboard_no_earring", "sideboard_no_scissors", "sideboard_no_glasses", "sideboard_no_scissors_earring",
        "living_quorril_cut"})
    add("overlays", overlay, "webp");
  for (const char* item : {"earring", "scissors", "tea_towel"}) add("items", item, "webp");
  add("docs", "earring_macro", "webp");
  for (const char* film :
       {"living-kitchen_sink", "kitchen_sink-kitchen_stove", "kitchen_stove-kitchen_fridge",
        "kitchen_fridge-kitchen_stove", "kitchen_stove-kitchen_sink", "kitchen_sink-living",
        "kitchen_fridge-kitchen_pantry", "kitchen_pantry-kitchen_fridge", "kitchen_pantry-kitchen_dining",
        "kitchen_dining-kitchen_pantry", "hall_coats-hall_corridor", "hall_corridor-hall_coats", "living-hall_coats",
        "hall_coats-living", "hall_corridor-bedroom", "bedroom-hall_corridor", "wake_up", "ending"})
    add("video", film, "mp4");
  return t;
}

AssetTable& table() {
  static AssetTable current = nativeTable();
  return current;
}

}  // namespace

void installAssetTable(AssetTable installed) {
  table() = installed.empty() ? nativeTable() : std::move(installed);
}

std::string assetUrl(const std::string& kind, const std::string& name, const std::string& extension) {
  std::string path = kind + "/" + name + "." + extension;
  auto it = table().find(path);
  if (it == table().end()) throw CaseFault("missing asset " + path);
  return it->second;
}

}  // namespace velmora::quorril
