// Puzzle types: the behaviour behind every puzzle of a case, and the conversation queries.
//
// Sections
//   1. Types       PuzzleStep, PuzzleType, PuzzleTypes
//   2. Built in    builtinPuzzleTypes: "combination", "keypad", "dialogue", "conversation"
//   3. Talk        availableTopics, activeMembers, topicAsker, askers
//   4. Questioning optionOrder
//
// The engine knows no puzzle kinds: opening a puzzle calls the type's `init`, each input its
// `input`, and the outcome picks the case's `on` branches. Params, puzzle states and inputs are JSON
// because their shape belongs to the type; puzzle states are saved with the game, so their field
// names are part of the save format. A stored state may have been edited by hand: every type reads
// a field of the wrong type as that field's initial value, never crashes on it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "velmora/engine/case.hpp"
#include "velmora/engine/state.hpp"

namespace velmora {

// ─── 1. Types ────────────────────────────────────────────────────────────────────────────────────

struct PuzzleStep {
  Json state;                          // the new puzzle state
  std::optional<std::string> outcome;  // absent: the input had no effect
  bool tick = false;                   // the input costs one tick
};

struct PuzzleType {
  // Paths of the params that hold texts ("title", "questions.*.options.*").
  std::vector<std::string> textFields;
  std::function<Json(const Json& params)> init;
  std::function<PuzzleStep(const Json& params, const Json& state, const Json& input, const GameState& game)> input;
  // Inputs that solve the puzzle from its initial state, for case checking.
  std::function<std::vector<Json>(const Json& params, const GameState& game)> solution;
  // Every condition token used inside the params; may be empty.
  std::function<std::vector<std::string>(const Json& params)> conditions;
  // Problems found in the params; may be empty.
  std::function<std::vector<std::string>(const Json& params)> issues;
};

// Type name to type. Ordered so that listings are stable.
using PuzzleTypes = std::map<std::string, PuzzleType>;

// ─── 2. Built in ─────────────────────────────────────────────────────────────────────────────────

// The four built-in types. A case package merges its own types over this table.
const PuzzleTypes& builtinPuzzleTypes();

// A lock (a keypad, the phone's PIN screen) adds its `hint` to the failure text once the failures in
// its state (`fails`) reach `hintAfter`, 3 when the params give no whole number from 0 up.
long long lockHintAfter(const Json& params);
// The lock's hint text when the failures have reached that number, else "" (also without a hint).
std::string lockHint(const Json& params, const Json& puzzleState);

// ─── 3. Talk ─────────────────────────────────────────────────────────────────────────────────────

// The topics (records of params.topics), in list order, not yet asked, whose `if` holds and whose
// `after` topics were all asked.
std::vector<Json> availableTopics(const Json& params, const Json& puzzleState, const GameState& game);

// Member ids, in the party's order, that are the lead or are present and whose `if` holds.
std::vector<std::string> activeMembers(const Party& party, const Json& params, const GameState& game);
// Who asks the topic: its `by`, else its flavour's member; that member when active, else the lead.
std::string topicAsker(const Party& party, const Json& params, const Json& topic, const GameState& game);
// The distinct askers over all topics, in order of first appearance.
std::vector<std::string> askers(const Party& party, const Json& params, const GameState& game);

// Reads a string field of a JSON record; `fallback` when absent or not a string.
std::string stringField(const Json& record, const char* key, const std::string& fallback = "");
// Reads a list of strings; entries that are not strings are skipped, anything else is empty.
std::vector<std::string> stringList(const Json& value);

// ─── 4. Questioning ──────────────────────────────────────────────────────────────────────────────

// The order in which a questioning shows the `count` options of one question: the listed indices,
// shuffled once by the seeded generator from the puzzle id and the question index (counted from 0).
// Fixed per question, so a reopened questioning shows the same order; the options themselves, the
// inputs that name them and the saves keep the listed order. Empty for a count of 0 or less.
std::vector<int> optionOrder(const std::string& puzzleId, int question, int count);

}  // namespace velmora
