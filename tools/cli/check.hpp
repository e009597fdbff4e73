// The case checker: plays a case from a new game through every command a player can give and
// reports what can go wrong for a player, each with the shortest command sequence that shows it.
//
// Kinds of finding
//   unwinnable   no ending is reachable from a new game
//   dead-end     a reachable state from which no ending can be reached any more
//   hint-gap     a reachable, unfinished state where the hints point nowhere, point at something
//                that does not move the game on, or, followed alone, do not reach an ending
//   unreachable  a hotspot, branch, item, combination, document, puzzle outcome, objective, hint,
//                rank or ending that no reachable state shows or uses
//   issue        what a puzzle type's `issues` reports, and conditions that name flags nothing sets
//                or items nothing gives
// The first three are errors; the last two are warnings.
//
// The checker only uses the engine's public rules (applyCommand, the queries, the puzzle types,
// clickWithItem, lockHintAfter), so it plays exactly as the page does. States that differ only in
// what no rule reads (log, journal, ticks, the generic-line rotation, counters, visits of scenes
// without a first-entry list, the order of lists, failures past a lock's hint threshold) are one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "velmora/engine/case.hpp"
#include "velmora/engine/puzzles.hpp"
#include "velmora/engine/reducer.hpp"

namespace velmora::check {

struct Options {
  // Most states the breadth-first search expands; past it the search stops and random
  // playthroughs take over.
  std::size_t budget = 100000;
  // Random playthroughs when the search stops at the budget, and commands in each.
  std::size_t walks = 2000;
  std::size_t walkLength = 400;
  std::uint32_t seed = 1;
  // Findings to leave out: each entry is "kind: message" as the report prints it; text after " #"
  // is the reason and is ignored.
  std::vector<std::string> allow;
};

struct Finding {
  std::string kind;
  std::string message;
  std::vector<Command> path;  // from a new game, the start command first
};

struct EndingRoute {
  std::string ending;
  std::size_t commands = 0;  // shortest number of commands found, the start command included
};

struct Summary {
  std::size_t states = 0;     // distinct states found
  bool exhaustive = false;    // every reachable state was expanded
  std::size_t walks = 0;      // random playthroughs played (0 when exhaustive)
  int bestScore = -1;         // best score at an ending; -1 without one
  std::vector<EndingRoute> endings;
  std::size_t allowed = 0;    // findings left out by the allow-list
};

struct Report {
  std::vector<Finding> findings;  // errors first, then warnings, each kind in order of discovery
  Summary summary;
};

Report checkCase(const CaseDefinition& game, const PuzzleTypes& types, const Options& options = {});

// unwinnable, dead-end and hint-gap.
bool isError(const std::string& kind);

// {"kind", "message", "path"}, the path as command records.
Json toJson(const Finding& finding);
// {"states", "exhaustive", "method", "walks", "bestScore", "endings": {id: commands}, "allowed"}.
Json toJson(const Summary& summary);

// A command as a player would read it: "click cushion", "use scissors on quorril", "exit left".
std::string describe(const Command& command);

}  // namespace velmora::check
