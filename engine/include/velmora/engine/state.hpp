// The game state and the pure queries over a case and a state.
//
// Sections
//   1. State        JournalEntry, GameState, newGameState, JSON form
//   2. Conditions   conditionHolds
//   3. Queries      visibleHotspots, clickActions, isZoomTarget, objectiveList, hintText, itemView,
//                   evidenceList, peopleList, sceneLinks
//
// A GameState is a value: the reducer copies it and never changes its input. Queries keep nothing
// between calls; a scene that does not exist simply has no hotspots and no links.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "velmora/engine/case.hpp"

namespace velmora {

// ─── 1. State ────────────────────────────────────────────────────────────────────────────────────

struct JournalEntry {
  long long ticks = 0;
  std::string key;
  Json extra = Json::object();  // further keys of a stored entry, kept as they were

  bool operator==(const JournalEntry&) const = default;
};

struct GameState {
  std::string scene;
  std::vector<std::string> visited;
  std::vector<std::string> flags;
  std::vector<std::string> inventory;
  std::vector<JournalEntry> journal;
  std::vector<std::string> log;  // the last 60 narration keys
  long long ticks = 0;
  long long rotation = 0;
  std::vector<std::pair<std::string, long long>> counters;  // in order of first count
  Json puzzles = Json::object();  // puzzle id to the state record of its type
  std::string ended;

  bool hasFlag(const std::string& flag) const;
  bool holds(const std::string& item) const;
  // The counter's value; 0 when it was never raised.
  long long counter(const std::string& name) const;
  // The puzzle's state, or nullptr when it was never opened.
  const Json* puzzleState(const std::string& id) const;

  bool operator==(const GameState&) const = default;
};

// The state of a game before its start command.
GameState newGameState();

// The eleven fields in their order: scene, visited, flags, inventory, journal, log, ticks,
// rotation, counters, puzzles, ended.
Json toJson(const GameState& state);
Json toJson(const JournalEntry& entry);
// The keys of a stored journal entry other than `ticks` and `key`, for JournalEntry::extra.
Json journalExtra(const Json& entry);
// The same as toJson(state).dump(), written straight to text: the page receives the state after
// every command, and building the JSON value first costs twenty times as much.
std::string toJsonText(const GameState& state);
// Only the fields of `state` that differ from `before`, written as toJsonText writes them ("{}" when
// none does): what the page needs after a command.
std::string changedJsonText(const GameState& state, const GameState& before);
// Reads a state whose fields have the right types; an absent field takes its new-game value.
// Throws CaseFault naming the first field of a wrong type. Saves go through validateState instead.
GameState stateFromJson(const Json& json);

// ─── 2. Conditions ───────────────────────────────────────────────────────────────────────────────

// True when every token holds: a leading "!" inverts the rest, "has:" tests the inventory,
// anything else is a flag name.
bool conditionHolds(const GameState& state, const Condition& condition);
// The same for a condition held as JSON (puzzle params): a list of strings; anything else is read
// as the empty condition, and a token that is not a string never holds.
bool conditionHolds(const GameState& state, const Json& condition);

// ─── 3. Queries ──────────────────────────────────────────────────────────────────────────────────

// The scene, or nullptr when the case has no scene of that id.
const Scene* findScene(const CaseDefinition& game, const std::string& id);

// The hotspots of the scene (default: the current one) whose `if` holds, in priority order.
std::vector<const Hotspot*> visibleHotspots(const CaseDefinition& game, const GameState& state);
std::vector<const Hotspot*> visibleHotspots(const CaseDefinition& game, const GameState& state,
                                            const std::string& sceneId);
// The first visible hotspot of the current scene with that id, or nullptr.
const Hotspot* findVisibleHotspot(const CaseDefinition& game, const GameState& state, const std::string& id);

// The actions of the first click branch that holds of that hotspot; empty when there is none.
ActionList clickActions(const CaseDefinition& game, const GameState& state, const std::string& hotspotId);

// True when a zoom hotspot of any scene leads to this scene in one of its click branches.
bool isZoomTarget(const CaseDefinition& game, const std::string& sceneId);

struct ObjectiveView {
  std::string text;
  bool done = false;
};
// The listed objectives in case order.
std::vector<ObjectiveView> objectiveList(const CaseDefinition& game, const GameState& state);

// The text of the first hint whose `if` holds; empty when none does.
std::string hintText(const CaseDefinition& game, const GameState& state);
// The first hint whose `if` holds, or nullptr.
const Hint* currentHint(const CaseDefinition& game, const GameState& state);

struct ItemView {
  std::string id;
  std::string name;
  std::string desc;
  std::string icon;
  std::vector<std::string> pages;
};
// The item as the current variants show it. Throws CaseFault "unknown item " + id.
ItemView itemView(const CaseDefinition& game, const GameState& state, const std::string& itemId);

struct EvidenceView {
  std::string flag;
  std::string name;
  std::string text;
  bool found = false;
};
std::vector<EvidenceView> evidenceList(const CaseDefinition& game, const GameState& state);

struct PersonView {
  std::string id;
  std::string name;
  std::string role;
  std::string text;
  std::string extra;  // empty unless the entry's extra holds
};
std::vector<PersonView> peopleList(const CaseDefinition& game, const GameState& state);

// Every scene this scene can lead to: exit targets, then every goto of every click branch;
// conditions are not evaluated and repeats stay.
std::vector<std::string> sceneLinks(const CaseDefinition& game, const std::string& sceneId);

Json toJson(const ObjectiveView& view);
Json toJson(const ItemView& view);
Json toJson(const EvidenceView& view);
Json toJson(const PersonView& view);

}  // namespace velmora
