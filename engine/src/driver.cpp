// The headless driver, walkthrough replay and the merge of two states.
//
// Sections
//   1. Driver        PlayDriver
//   2. Steps JSON    walkthroughStepFromJson, walkthroughFromJson, toJson
//   3. Replay        replayWalkthrough, walkthroughPrefix
//   4. Merging       mergeStates

#include "velmora/engine/driver.hpp"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "json_read.hpp"
#include "velmora/engine/hints.hpp"

namespace velmora {

// ─── 1. Driver ───────────────────────────────────────────────────────────────────────────────────

PlayDriver::PlayDriver(const CaseDefinition& game, const PuzzleTypes& types)
    : game_(game), types_(types), state_(startGame(game, types).state) {}

// Runs one command through applyCommand and adopts the state it returns, even when ok is false.
// Ids from puzzle events are appended to opened_ in event order. The list keeps growing over
// several sends until restart, restore or a caller clears it, and one id can appear twice if its
// puzzle is opened twice.
bool PlayDriver::send(const Command& command) {
  CommandResult result = applyCommand(game_, types_, state_, command);
  state_ = std::move(result.state);
  for (const GameEvent& event : result.events)
    if (event.type == EventType::Puzzle) opened_.push_back(event.id);
  return result.ok;
}

// The ids in opened_ describe the game being dropped, so they go with it; left in place, opened()
// would report puzzles the new game has not opened.
void PlayDriver::restart() {
  state_ = startGame(game_, types_).state;
  opened_.clear();
}

// Takes over a finished state without running any command. Puzzles that may already be open in it
// are not added to opened_, which from here on lists what later sends open.
void PlayDriver::restore(GameState state) {
  state_ = std::move(state);
  opened_.clear();
}

// ─── 2. Steps JSON ───────────────────────────────────────────────────────────────────────────────

namespace {

using detail::Reader;

// The inputs stay uninterpreted Json. Their form is not checked here; the replay hands each one
// unchanged to Command::puzzle.
std::vector<Json> inputsOf(const Reader& r) {
  return r.list<Json>([](const Reader& input) { return input.json(); });
}

StepPuzzle stepPuzzleFromJson(const Reader& r) {
  if (!r.json().is_object()) r.fail("expected a record");
  return {r.at("id").str(), inputsOf(r.at("inputs"))};
}

Json toJson(const StepPuzzle& puzzle) {
  Json json = Json::object();
  json["id"] = puzzle.id;
  json["inputs"] = puzzle.inputs;
  return json;
}

// Leaves the key out for an empty list instead of writing an empty array. This pairs with
// walkthroughStepFromJson, which reads "puzzles" as optional.
void writeStepPuzzles(Json& json, const std::vector<StepPuzzle>& puzzles) {
  if (puzzles.empty()) return;
  Json list = Json::array();
  for (const StepPuzzle& puzzle : puzzles) list.push_back(toJson(puzzle));
  json["puzzles"] = std::move(list);
}

}  // namespace

WalkthroughStep WalkthroughStep::click(std::string scene, std::string hs, std::vector<StepPuzzle> puzzles) {
  WalkthroughStep step;
  step.op = "click";
  step.scene = std::move(scene);
  step.hs = std::move(hs);
  step.puzzles = std::move(puzzles);
  return step;
}

// Builds on click because both ops need a scene, a hotspot and puzzles. The op has to be
// overwritten after that call, since click has already set its own.
WalkthroughStep WalkthroughStep::use(std::string item, std::string scene, std::string hs,
                                     std::vector<StepPuzzle> puzzles) {
  WalkthroughStep step = click(std::move(scene), std::move(hs), std::move(puzzles));
  step.op = "use";
  step.item = std::move(item);
  return step;
}

WalkthroughStep WalkthroughStep::combine(std::string a, std::string b) {
  WalkthroughStep step;
  step.op = "combine";
  step.a = std::move(a);
  step.b = std::move(b);
  return step;
}

WalkthroughStep WalkthroughStep::puzzle(std::string id, std::vector<Json> inputs) {
  WalkthroughStep step;
  step.op = "puzzle";
  step.id = std::move(id);
  step.inputs = std::move(inputs);
  return step;
}

// The op is read first because it decides which other fields are looked up. Fields that belong to
// another op are neither read nor reported, and they stay default in the result. The op names
// here, in toJson and in Replay::run must stay in step: a new op needs a branch in each.
WalkthroughStep walkthroughStepFromJson(const Json& json, const std::string& path) {
  Reader r(json, path);
  if (!json.is_object()) r.fail("expected a record");
  WalkthroughStep step;
  step.op = r.at("op").str();
  if (step.op == "click" || step.op == "use") {
    if (step.op == "use") step.item = r.at("item").str();
    step.scene = r.at("scene").str();
    step.hs = r.at("hs").str();
    step.puzzles = r.opt("puzzles").list<StepPuzzle>(stepPuzzleFromJson);
  } else if (step.op == "combine") {
    step.a = r.at("a").str();
    step.b = r.at("b").str();
  } else if (step.op == "puzzle") {
    step.id = r.at("id").str();
    step.inputs = inputsOf(r.at("inputs"));
  } else {
    // Fails through the reader of the op field rather than that of the step, so the reported place
    // is the op itself.
    r.at("op").fail("unknown op " + step.op);
  }
  return step;
}

std::vector<WalkthroughStep> walkthroughFromJson(const Json& json) {
  Reader r(json, "walkthrough");
  if (!json.is_array()) r.fail("expected a list");
  // Each element is parsed under its own path from the list reader, so an error names the step
  // inside the walkthrough and not just the list.
  return r.list<WalkthroughStep>([](const Reader& step) { return walkthroughStepFromJson(step.json(), step.path()); });
}

// Writes the fields that walkthroughStepFromJson reads for the same op, so a step survives a round
// trip. An op that matches no branch gives a record holding the op alone, which the parser would
// refuse.
Json toJson(const WalkthroughStep& step) {
  Json json = Json::object();
  json["op"] = step.op;
  if (step.op == "click" || step.op == "use") {
    if (step.op == "use") json["item"] = step.item;
    json["scene"] = step.scene;
    json["hs"] = step.hs;
    writeStepPuzzles(json, step.puzzles);
  } else if (step.op == "combine") {
    json["a"] = step.a;
    json["b"] = step.b;
  } else if (step.op == "puzzle") {
    json["id"] = step.id;
    json["inputs"] = step.inputs;
  }
  return json;
}

Json toJson(const std::vector<WalkthroughStep>& walkthrough) {
  Json list = Json::array();
  for (const WalkthroughStep& step : walkthrough) list.push_back(toJson(step));
  return list;
}

Json toJson(const ReplayResult& result) {
  Json snapshots = Json::array();
  for (const Snapshot& snapshot : result.snapshots) {
    Json json = Json::object();
    json["flags"] = snapshot.flags;
    json["inventory"] = snapshot.inventory;
    snapshots.push_back(std::move(json));
  }
  Json json = Json::object();
  json["snapshots"] = std::move(snapshots);
  json["errors"] = result.errors;
  json["state"] = toJson(result.state);
  return json;
}

// ─── 3. Replay ───────────────────────────────────────────────────────────────────────────────────

namespace {

// Plays steps one after another on a single driver and collects messages instead of stopping, so
// one failed step does not hide problems in later ones. State carries over from step to step; the
// list of opened puzzles does not.
class Replay {
 public:
  Replay(const CaseDefinition& game, const PuzzleTypes& types) : game_(game), driver_(game, types) {}

  void run(std::size_t index, const WalkthroughStep& step) {
    // Steps are numbered from zero, so the first one reports as "step 0: ". The prefix is set
    // before anything can call fail.
    prefix_ = "step " + std::to_string(index) + ": ";
    // Forgets puzzles opened by earlier steps, so a step can feed only what it opened itself. The
    // clearing comes before reach, which means a puzzle opened by entering the scene still counts
    // for this step.
    driver_.opened().clear();
    if (step.op == "click") {
      if (!reach(step)) return;
      // The result of the click is not checked. A click step reports an error when its hotspot is
      // not visible or a listed puzzle did not open.
      driver_.send(Command::click(step.hs));
      feedPuzzles(step.puzzles);
    } else if (step.op == "use") {
      if (!reach(step)) return;
      // as on the page: with the item in hand, a door or close-up is clicked and takes no use
      auto click = clickWithItem(game_, driver_.state(), step.hs, step.item);
      Command command = click && click->keepsItem ? click->command : Command::use(step.item, step.hs);
      // The command is sent before its type is tested. A click sent in place of the use is
      // therefore carried out, yet still recorded as an error, because the step asked for a use;
      // the puzzles are fed in either case.
      if (!driver_.send(command) || command.type != CommandType::Use)
        fail("using " + step.item + " on " + step.hs + " had no effect");
      feedPuzzles(step.puzzles);
    } else if (step.op == "combine") {
      if (!driver_.send(Command::combine(step.a, step.b)))
        fail("combining " + step.a + " and " + step.b + " had no effect");
    } else if (step.op == "puzzle") {
      // The reducer refuses inputs for a puzzle that is not open; that is no error of the replay.
      sendInputs(step.id, step.inputs);
    }
  }

  // Sorts copies, so two snapshots with the same contents compare equal whatever order things were
  // gained in: flags b, a and flags a, b both give a, b. The driver's own lists keep their order.
  Snapshot snapshot() const {
    Snapshot shot{driver_.state().flags, driver_.state().inventory};
    std::sort(shot.flags.begin(), shot.flags.end());
    std::sort(shot.inventory.begin(), shot.inventory.end());
    return shot;
  }

  std::vector<std::string>& errors() { return errors_; }
  const GameState& state() const { return driver_.state(); }

 private:
  void fail(const std::string& message) { errors_.push_back(prefix_ + message); }

  // Goes to the step's scene and checks that its hotspot can be clicked there.
  bool reach(const WalkthroughStep& step) {
    // The result of the move is ignored on purpose of the check below: what counts is whether the
    // hotspot is visible in the scene the driver ends up in.
    driver_.send(Command::goTo(step.scene));
    for (const Hotspot* hotspot : visibleHotspots(game_, driver_.state()))
      if (hotspot->id == step.hs) return true;
    fail("hotspot " + step.hs + " not visible in " + step.scene);
    return false;
  }

  // Feeds the listed puzzles in order. One that did not open is reported and its inputs are
  // skipped, while the entries after it are still tried.
  void feedPuzzles(const std::vector<StepPuzzle>& puzzles) {
    // A reference to the driver's live list, not a copy: inputs sent for one puzzle may open
    // another, and a later entry in the same step can then find it.
    auto& opened = driver_.opened();
    for (const StepPuzzle& puzzle : puzzles) {
      auto it = std::find(opened.begin(), opened.end(), puzzle.id);
      if (it == opened.end()) {
        fail("puzzle " + puzzle.id + " did not open");
        continue;
      }
      // Each opening is used up once, so listing a puzzle twice needs two openings. Erasing must
      // come before sendInputs, whose sends can append to this same vector and invalidate the
      // iterator.
      opened.erase(it);
      sendInputs(puzzle.id, puzzle.inputs);
    }
  }

  void sendInputs(const std::string& id, const std::vector<Json>& inputs) {
    for (const Json& input : inputs) driver_.send(Command::puzzle(id, input));
  }

  const CaseDefinition& game_;
  PlayDriver driver_;
  std::vector<std::string> errors_;
  std::string prefix_;
};

// Replays the first count steps from a new game. count must not exceed the length of the
// walkthrough, as the index is not checked. With a count of 0 the result holds the starting state
// and no snapshots.
ReplayResult replaySteps(const CaseDefinition& game, const PuzzleTypes& types,
                         const std::vector<WalkthroughStep>& walkthrough, std::size_t count) {
  Replay replay(game, types);
  ReplayResult result;
  for (std::size_t i = 0; i < count; ++i) {
    replay.run(i, walkthrough[i]);
    // Taken after failed steps too, so snapshot i always belongs to step i.
    result.snapshots.push_back(replay.snapshot());
  }
  result.errors = std::move(replay.errors());
  result.state = replay.state();
  return result;
}

}  // namespace

ReplayResult replayWalkthrough(const CaseDefinition& game, const PuzzleTypes& types,
                               const std::vector<WalkthroughStep>& walkthrough) {
  return replaySteps(game, types, walkthrough, walkthrough.size());
}

// Finds the shortest prefix after which the target scene has been visited or a route to it exists.
// Errors of the replay are not looked at. If a new game can already reach the target, k is 0 and
// the answer is an empty list, which differs from nullopt, meaning that even the full walkthrough
// does not get there.
std::optional<std::vector<WalkthroughStep>> walkthroughPrefix(const CaseDefinition& game, const PuzzleTypes& types,
                                                              const std::vector<WalkthroughStep>& walkthrough,
                                                              const std::string& target) {
  // Each length replays from a new game: a step's effect depends on everything before it, and a
  // few dozen steps replay quickly enough for a developer action.
  for (std::size_t k = 0; k <= walkthrough.size(); ++k) {
    const GameState state = replaySteps(game, types, walkthrough, k).state;
    const bool visited = std::find(state.visited.begin(), state.visited.end(), target) != state.visited.end();
    if (visited || findRoute(game, state, target))
      return std::vector<WalkthroughStep>(walkthrough.begin(), walkthrough.begin() + static_cast<std::ptrdiff_t>(k));
  }
  return std::nullopt;
}

// ─── 4. Merging ──────────────────────────────────────────────────────────────────────────────────

namespace {

// Entries of the first list come first, then new ones from the second, and repeats inside either
// list are dropped too: b, a, b with a, c gives b, a, c.
std::vector<std::string> distinctUnion(const std::vector<std::string>& first, const std::vector<std::string>& second) {
  std::vector<std::string> result;
  std::unordered_set<std::string> seen;
  for (const auto* list : {&first, &second})
    for (const std::string& entry : *list)
      if (seen.insert(entry).second) result.push_back(entry);
  return result;
}

// Keeps the current journal whole and in order, then appends replayed entries whose key it lacks.
// When both have a key, the current entry stays.
std::vector<JournalEntry> mergeJournals(const std::vector<JournalEntry>& current,
                                        const std::vector<JournalEntry>& replayed) {
  std::unordered_set<std::string> keys;
  for (const JournalEntry& entry : current) keys.insert(entry.key);
  std::vector<JournalEntry> journal = current;
  for (const JournalEntry& entry : replayed)
    if (!keys.count(entry.key)) journal.push_back(entry);
  return journal;
}

// The replayed puzzle states with the current ones laid over them: ids keep the replayed order and
// ids only the current state has come after.
Json mergePuzzles(const Json& current, const Json& replayed) {
  Json merged = replayed.is_object() ? replayed : Json::object();
  if (current.is_object())
    for (const auto& [id, state] : current.items()) merged[id] = state;
  return merged;
}

// Replayed order is kept and the current value wins for a shared name; the values are not added.
// Replayed x=1, y=2 with current y=5, z=3 gives x=1, y=5, z=3.
std::vector<std::pair<std::string, long long>> mergeCounters(
    const std::vector<std::pair<std::string, long long>>& current,
    const std::vector<std::pair<std::string, long long>>& replayed) {
  std::vector<std::pair<std::string, long long>> merged = replayed;
  for (const auto& entry : current) {
    auto it = std::find_if(merged.begin(), merged.end(), [&](const auto& m) { return m.first == entry.first; });
    if (it == merged.end())
      merged.push_back(entry);
    else
      it->second = entry.second;
  }
  return merged;
}

}  // namespace

// Starts from a copy of the current state, so whatever is not assigned below, such as the scene,
// stays as the player has it. The merge is not symmetric: swapping the arguments changes that
// part, the order of lists and which value wins in a conflict.
GameState mergeStates(const GameState& current, const GameState& replayed) {
  GameState merged = current;
  merged.flags = distinctUnion(current.flags, replayed.flags);
  // A union cannot express removal: an item that one side has used up is in the merged inventory
  // if the other side still holds it.
  merged.inventory = distinctUnion(current.inventory, replayed.inventory);
  merged.visited = distinctUnion(current.visited, replayed.visited);
  merged.journal = mergeJournals(current.journal, replayed.journal);
  merged.puzzles = mergePuzzles(current.puzzles, replayed.puzzles);
  merged.counters = mergeCounters(current.counters, replayed.counters);
  return merged;
}

}  // namespace velmora
