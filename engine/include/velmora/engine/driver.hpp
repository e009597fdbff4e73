// The headless driver and walkthrough replay: a case played without a screen.
//
// Sections
//   1. Driver        PlayDriver
//   2. Walkthrough   WalkthroughStep, replayWalkthrough, walkthroughPrefix
//   3. Merging       mergeStates
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "velmora/engine/case.hpp"
#include "velmora/engine/puzzles.hpp"
#include "velmora/engine/reducer.hpp"
#include "velmora/engine/state.hpp"

namespace velmora {

// ─── 1. Driver ───────────────────────────────────────────────────────────────────────────────────

// Holds a state, sends commands through the reducer and remembers the puzzles they opened.
// Keeps references to the case and the types: both must outlive the driver.
class PlayDriver {
 public:
  PlayDriver(const CaseDefinition& game, const PuzzleTypes& types);

  const GameState& state() const { return state_; }
  const std::vector<std::string>& opened() const { return opened_; }
  std::vector<std::string>& opened() { return opened_; }

  // Applies the command, keeps its state, notes every opened puzzle; returns the command's ok.
  bool send(const Command& command);
  // A new game; `opened` is emptied.
  void restart();
  // The given state; `opened` is emptied.
  void restore(GameState state);

 private:
  const CaseDefinition& game_;
  const PuzzleTypes& types_;
  GameState state_;
  std::vector<std::string> opened_;
};

// ─── 2. Walkthrough ──────────────────────────────────────────────────────────────────────────────

struct StepPuzzle {
  std::string id;
  std::vector<Json> inputs;
};

// One step of a walkthrough; `op` selects the fields:
//   "click" scene, hs, puzzles · "use" item, scene, hs, puzzles · "combine" a, b · "puzzle" id, inputs
struct WalkthroughStep {
  std::string op;
  std::string scene;
  std::string hs;
  std::string item;
  std::string a, b;
  std::string id;
  std::vector<Json> inputs;
  std::vector<StepPuzzle> puzzles;

  static WalkthroughStep click(std::string scene, std::string hs, std::vector<StepPuzzle> puzzles = {});
  static WalkthroughStep use(std::string item, std::string scene, std::string hs, std::vector<StepPuzzle> puzzles = {});
  static WalkthroughStep combine(std::string a, std::string b);
  static WalkthroughStep puzzle(std::string id, std::vector<Json> inputs);
};

// Throws CaseFault naming the first malformed field.
WalkthroughStep walkthroughStepFromJson(const Json& json, const std::string& path = "step");
std::vector<WalkthroughStep> walkthroughFromJson(const Json& json);
Json toJson(const WalkthroughStep& step);
Json toJson(const std::vector<WalkthroughStep>& walkthrough);

struct Snapshot {
  std::vector<std::string> flags;      // sorted by character code
  std::vector<std::string> inventory;  // sorted by character code
};

struct ReplayResult {
  std::vector<Snapshot> snapshots;  // one per step
  std::vector<std::string> errors;  // "step 3: hotspot lamp not visible in hall", ...
  GameState state;
};

Json toJson(const ReplayResult& result);

// Plays the steps from a new game; a failed step is reported and the replay goes on.
ReplayResult replayWalkthrough(const CaseDefinition& game, const PuzzleTypes& types,
                               const std::vector<WalkthroughStep>& walkthrough);

// The shortest leading part after which the target is visited or reachable; nullopt when none is.
std::optional<std::vector<WalkthroughStep>> walkthroughPrefix(const CaseDefinition& game, const PuzzleTypes& types,
                                                              const std::vector<WalkthroughStep>& walkthrough,
                                                              const std::string& target);

// ─── 3. Merging ──────────────────────────────────────────────────────────────────────────────────

// The current state with the replayed one's flags, items, visits, new journal keys, puzzles and
// counters added; where both have a puzzle or counter, the current one's value stays.
GameState mergeStates(const GameState& current, const GameState& replayed);

}  // namespace velmora
