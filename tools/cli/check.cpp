// The case checker.
//
// Sections
//   1. Plays         a state with the puzzle a player has open, its key, the commands it offers
//   2. Hints         following the hints alone from a state, remembered per state
//   3. Search        breadth-first up to the budget, then random playthroughs
//   4. Verdicts      dead ends, what was never used, conditions that name nothing
//   5. Report        ordering, the allow-list, JSON

#include "check.hpp"

#include <algorithm>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "velmora/engine/hints.hpp"
#include "velmora/engine/random.hpp"
#include "velmora/engine/scoring.hpp"
#include "velmora/engine/state.hpp"

namespace velmora::check {

namespace {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
// How many commands the hint follower may take before it counts as going round in circles.
constexpr std::size_t kFollowLimit = 600;

// The command that takes a hint's or a route's step: an exit arrow (its id the direction's name) or
// a click on the hotspot.
Command stepCommand(HitKind kind, const std::string& id) {
  switch (kind) {
    case HitKind::Exit: return Command::exit(named<ExitDir>(id).value());
    case HitKind::Hotspot: return Command::click(id);
  }
  return Command::click(id);
}

// ─── 1. Plays ────────────────────────────────────────────────────────────────────────────────────

// A game state and the puzzle whose view is open ("" for none). While a view is open the player
// can give it inputs, or close it and go on with any other command.
struct Play {
  GameState state;
  std::string open;
};

std::vector<std::string> sorted(std::vector<std::string> list) {
  std::sort(list.begin(), list.end());
  return list;
}

void append(std::string& key, const std::vector<std::string>& list) {
  for (const auto& entry : list) key.append(entry).push_back(',');
  key.push_back('|');
}

// Lists inside puzzle states are read as sets by every type (asked topics, wrong answers).
Json sortedLists(Json value) {
  if (value.is_array()) {
    for (auto& entry : value) entry = sortedLists(entry);
    std::sort(value.begin(), value.end());
  } else if (value.is_object()) {
    for (auto& [k, entry] : value.items()) entry = sortedLists(entry);
  }
  return value;
}

class Rules {
 public:
  Rules(const CaseDefinition& game, const PuzzleTypes& types) : game_(game), types_(types) {
    for (const auto& [id, scene] : game.scenes)
      if (!scene.onFirstEnter.empty()) firstEntry_.insert(id);
  }

  const CaseDefinition& game() const { return game_; }
  const PuzzleType* typeOf(const std::string& puzzleId) const {
    const Puzzle* puzzle = game_.puzzles.find(puzzleId);
    if (!puzzle) return nullptr;
    auto it = types_.find(puzzle->type);
    return it == types_.end() ? nullptr : &it->second;
  }

  // What the rules read of a play: the scene, the visits that still hold a first-entry list, flags,
  // inventory, the puzzle states (failures counted up to the lock's hint threshold), the ending and
  // the open puzzle. Log, journal, ticks, the generic-line rotation and counters are read by no
  // condition and no rule; counters only move the score.
  std::string key(const Play& play, bool withOpen = true) const {
    const GameState& s = play.state;
    std::string key = s.scene + '|';
    std::vector<std::string> visits;
    for (const auto& v : s.visited)
      if (firstEntry_.count(v)) visits.push_back(v);
    append(key, sorted(std::move(visits)));
    append(key, sorted(s.flags));
    append(key, sorted(s.inventory));
    if (s.puzzles.is_object()) {
      for (const auto& [id, stored] : s.puzzles.items()) {
        Json state = sortedLists(stored);
        const Puzzle* puzzle = game_.puzzles.find(id);
        if (puzzle && state.is_object() && state.contains("fails") && state["fails"].is_number()) {
          long long fails = state["fails"].get<long long>();
          state["fails"] = std::min(fails, lockHintAfter(puzzle->params));
        }
        key.append(id).push_back('=');
        key.append(state.dump()).push_back(';');
      }
    }
    key.append("|").append(s.ended);
    if (withOpen) key.append("|").append(play.open);
    return key;
  }

  // The command and what it did. A case fault leaves the play as it was and is passed back.
  struct Step {
    Play play;
    std::vector<GameEvent> events;
    bool ok = false;
    std::optional<std::string> fault;
  };

  Step apply(const Play& from, const Command& command) const {
    Step step;
    try {
      CommandResult r = applyCommand(game_, types_, from.state, command);
      step.play.state = std::move(r.state);
      step.events = std::move(r.events);
      step.ok = r.ok;
    } catch (const CaseFault& fault) {
      step.play = from;
      step.fault = fault.what();
      return step;
    }
    // nothing reads them; dropping them keeps every copy of a state small
    step.play.state.log.clear();
    step.play.state.journal.clear();
    step.play.open = command.type == CommandType::Puzzle ? from.open : "";
    for (const auto& e : step.events)
      if (e.type == EventType::Puzzle) step.play.open = e.id;
    return step;
  }

  // The inputs a player can give the open puzzle: its solution, one wrong entry, and for a
  // questioning every option, for a conversation every topic on offer.
  std::vector<Json> puzzleInputs(const Play& play) const {
    std::vector<Json> inputs;
    const Puzzle* puzzle = game_.puzzles.find(play.open);
    const PuzzleType* type = typeOf(play.open);
    const Json* state = play.state.puzzleState(play.open);
    if (!puzzle || !type || !state) return inputs;
    auto add = [&](const Json& input) {
      if (std::find(inputs.begin(), inputs.end(), input) == inputs.end()) inputs.push_back(input);
    };
    if (puzzle->type == "conversation") {
      for (const Json& topic : availableTopics(puzzle->params, *state, play.state)) add(topic.value("id", Json()));
      return inputs;
    }
    if (puzzle->type == "dialogue") {
      const Json& questions = puzzle->params.value("questions", Json::array());
      long long index = state->value("index", 0LL);
      if (questions.is_array() && index >= 0 && index < static_cast<long long>(questions.size())) {
        const Json& options = questions[static_cast<std::size_t>(index)].value("options", Json::array());
        for (std::size_t i = 0; options.is_array() && i < options.size(); ++i) add(Json(i));
      }
      return inputs;
    }
    std::vector<Json> solution = type->solution ? type->solution(puzzle->params, play.state) : std::vector<Json>{};
    for (const Json& input : solution) add(input);
    if (!solution.empty()) add(wrongEntry(solution.front()));
    return inputs;
  }

  // Every command a player can give: the open puzzle's inputs, a click on each visible hotspot,
  // each exit, each held item on each visible object, each pair of held items. A use or a pair
  // that nothing in the case names only says a generic line, which changes nothing a rule reads,
  // so it is left out.
  std::vector<Command> commands(const Play& play) const {
    std::vector<Command> out;
    const GameState& s = play.state;
    for (const Json& input : puzzleInputs(play)) out.push_back(Command::puzzle(play.open, input));
    const Scene* scene = findScene(game_, s.scene);
    if (!scene) return out;
    auto hotspots = visibleHotspots(game_, s);
    for (const Hotspot* h : hotspots)
      if (auto click = clickWithItem(game_, s, h->id, "")) out.push_back(click->command);
    std::set<ExitDir> dirs;
    for (const Exit& e : scene->exits)
      if (dirs.insert(e.dir).second) out.push_back(Command::exit(e.dir));
    for (const std::string& item : s.inventory)
      for (const Hotspot* h : hotspots) {
        if (!h->use.contains(item)) continue;
        auto click = clickWithItem(game_, s, h->id, item);
        if (click && click->command.type == CommandType::Use) out.push_back(click->command);
      }
    for (std::size_t i = 0; i < s.inventory.size(); ++i)
      for (std::size_t j = i + 1; j < s.inventory.size(); ++j)
        if (comboOf(s.inventory[i], s.inventory[j]) != kNone) out.push_back(Command::combine(s.inventory[i], s.inventory[j]));
    return out;
  }

  // The index of the first combination of the pair, or kNone.
  std::uint32_t comboOf(const std::string& a, const std::string& b) const {
    for (std::size_t i = 0; i < game_.combos.size(); ++i) {
      const Combo& c = game_.combos[i];
      if ((c.a == a && c.b == b) || (c.a == b && c.b == a)) return static_cast<std::uint32_t>(i);
    }
    return kNone;
  }

  // The entry a player gets wrong: the last digit changed, or the first text field of a record.
  static Json wrongEntry(const Json& right) {
    if (right.is_string()) {
      std::string text = right.get<std::string>();
      if (text.empty()) return "0";
      text.back() = text.back() == '0' ? '1' : '0';
      return text;
    }
    if (right.is_object()) {
      Json wrong = right;
      for (auto& [k, v] : wrong.items())
        if (v.is_string()) {
          v = wrongEntry(v);
          break;
        }
      return wrong;
    }
    if (right.is_number_integer()) return right.get<long long>() + 1;
    return nullptr;
  }

 private:
  const CaseDefinition& game_;
  const PuzzleTypes& types_;
  std::unordered_set<std::string> firstEntry_;
};

// ─── 2. Hints ────────────────────────────────────────────────────────────────────────────────────

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// A player who only does what the hint shows: walks the marked exit, clicks the marked hotspot
// (or uses a held item on it), combines held items when the hint only speaks, enters a puzzle's
// solution as soon as it opens, and types the solution of a puzzle opened before when the marked
// place moves nothing. Results are kept per state, so a long story is followed once.
class HintFollower {
 public:
  struct Outcome {
    bool reaches = false;
    std::string gap;          // why not, when it does not
    std::string ending;       // the ending reached
    std::size_t commands = 0;  // commands to it
  };
  // A gap found by a fresh follow: its message and the commands from the state it started in.
  struct Found {
    std::string message;
    std::vector<Command> commands;
  };

  // `onEnding` sees every ending state a follow reaches.
  HintFollower(const Rules& rules, std::function<void(const GameState&)> onEnding)
      : rules_(rules), onEnding_(std::move(onEnding)) {}

  // The follower's next commands from a play (its move and the puzzle inputs that follow), or the
  // reason there is none.
  struct Move {
    std::vector<Command> commands;
    Play after;
    std::string gap;
  };

  // `chain`: the states this follow went through already; a move back into one goes round in a
  // circle and counts as not moving the game on.
  Move move(const Play& play, const std::unordered_set<std::size_t>& chain = {}) const {
    const CaseDefinition& game = rules_.game();
    const GameState& s = play.state;
    Move m;
    const Hint* hint = currentHint(game, s);
    if (!hint) {
      m.gap = "no hint holds in " + s.scene;
      return m;
    }
    std::string marks;
    for (const HintTarget& t : hint->at) marks += (marks.empty() ? "" : ", ") + t.hotspot + " in " + t.scene;
    const std::string text = "hint " + quoted(hint->text) + (marks.empty() ? " (it only speaks)" : " (marking " + marks + ")");
    std::vector<Command> candidates;
    if (!hint->at.empty()) {
      auto spot = hintTarget(game, s);
      if (!spot) {
        m.gap = text + " points at no place that can be reached";
        return m;
      }
      if (spot->kind == HitKind::Exit) {
        candidates.push_back(stepCommand(spot->kind, spot->id));
      } else {
        if (!findVisibleHotspot(game, s, spot->id)) {
          m.gap = text + " points at " + spot->id + ", which is not there";
          return m;
        }
        candidates.push_back(Command::click(spot->id));
        for (const auto& item : s.inventory)
          if (auto click = clickWithItem(game, s, spot->id, item); click && click->command.type == CommandType::Use)
            candidates.push_back(click->command);
      }
    } else {
      for (std::size_t i = 0; i < s.inventory.size(); ++i)
        for (std::size_t j = i + 1; j < s.inventory.size(); ++j)
          if (rules_.comboOf(s.inventory[i], s.inventory[j]) != kNone)
            candidates.push_back(Command::combine(s.inventory[i], s.inventory[j]));
    }
    const std::string before = rules_.key(play, false);
    auto tryCommands = [&](std::vector<Command> commands) {
      Play p = play;
      p.open.clear();
      std::vector<Command> done;
      for (const Command& c : commands) {
        auto step = rules_.apply(p, c);
        p = std::move(step.play);
        done.push_back(c);
        if (!p.open.empty() && c.type != CommandType::Puzzle) {
          for (const Json& input : solutionOf(p)) {
            Command in = Command::puzzle(p.open, input);
            auto fed = rules_.apply(p, in);
            p = std::move(fed.play);
            done.push_back(in);
          }
        }
      }
      p.open.clear();
      std::string after = rules_.key(p, false);
      if (after == before || chain.count(std::hash<std::string>{}(after))) return false;
      m.commands = std::move(done);
      m.after = std::move(p);
      return true;
    };
    for (const Command& c : candidates)
      if (tryCommands({c})) return m;
    // The marked place moves nothing: a player who saw a lock before now enters its solution.
    if (s.puzzles.is_object())
      for (const auto& [id, state] : s.puzzles.items()) {
        Play p = play;
        p.open = id;
        std::vector<Command> inputs;
        for (const Json& input : solutionOf(p)) inputs.push_back(Command::puzzle(id, input));
        if (!inputs.empty() && tryCommands(inputs)) return m;
      }
    m.gap = text + " does not move the game on";
    return m;
  }

  // Follows the hints from the play; a fresh gap is also passed to `found`.
  Outcome follow(const Play& start, std::optional<Found>* found = nullptr) {
    std::vector<std::size_t> chain;  // keys of the states followed through, by hash
    std::vector<std::size_t> counts;  // commands taken before each of them
    std::unordered_set<std::size_t> inChain;
    std::vector<Command> commands;
    Play play = start;
    play.open.clear();
    Outcome result;
    for (std::size_t n = 0;; ++n) {
      std::size_t h = std::hash<std::string>{}(rules_.key(play, false));
      if (auto it = memo_.find(h); it != memo_.end()) {
        if (it->second.reaches || !it->second.gap.empty()) {
          result = it->second;
          break;
        }
        result.gap = "following the hints goes round in a circle";
        if (found) *found = Found{result.gap, commands};
        break;
      }
      if (!play.state.ended.empty()) {
        result.reaches = true;
        result.ending = play.state.ended;
        if (onEnding_) onEnding_(play.state);
        break;
      }
      if (n >= kFollowLimit) {
        result.gap = "following the hints goes round in a circle";
        if (found) *found = Found{result.gap, commands};
        break;
      }
      memo_.emplace(h, Outcome{});  // in progress
      chain.push_back(h);
      counts.push_back(commands.size());
      inChain.insert(h);
      Move m = move(play, inChain);
      if (!m.gap.empty()) {
        result.gap = m.gap;
        if (found) *found = Found{m.gap, commands};
        break;
      }
      commands.insert(commands.end(), m.commands.begin(), m.commands.end());
      play = std::move(m.after);
    }
    const std::size_t rest = result.commands;
    for (std::size_t k = 0; k < chain.size(); ++k) {
      Outcome o = result;
      o.commands = commands.size() - counts[k] + rest;
      memo_[chain[k]] = std::move(o);
    }
    if (!chain.empty()) result.commands = commands.size() + rest;
    return result;
  }

 private:
  std::vector<Json> solutionOf(const Play& p) const {
    const Puzzle* puzzle = rules_.game().puzzles.find(p.open);
    const PuzzleType* type = rules_.typeOf(p.open);
    if (!puzzle || !type || !type->solution) return {};
    return type->solution(puzzle->params, p.state);
  }

  const Rules& rules_;
  std::function<void(const GameState&)> onEnding_;
  std::unordered_map<std::size_t, Outcome> memo_;
};

// ─── 3. Search ───────────────────────────────────────────────────────────────────────────────────

struct Node {
  std::uint32_t parent = kNone;
  Command via;
  std::uint32_t depth = 0;
  bool expanded = false;
  bool ended = false;
};

struct GapCandidate {
  std::uint32_t node;
  std::vector<Command> tail;  // from the node's state to where the hints fail
  std::vector<Command> prefix;  // a playthrough's commands, when the node is none of the search's
};

class Checker {
 public:
  Checker(const CaseDefinition& game, const PuzzleTypes& types, const Options& options)
      : game_(game), types_(types), options_(options), rules_(game, types),
        follower_(rules_, [this](const GameState& s) { noteScore(s); }) {}

  Report run() {
    search();
    if (!summary_.exhaustive) walk();
    collect();
    verdicts();
    return finish();
  }

 private:
  // ── coverage ──
  void mark(std::string what) { used_.insert(std::move(what)); }
  bool used(const std::string& what) const { return used_.count(what) != 0; }

  void markDocument(const std::string& ref) {
    std::string id = ref.starts_with("doc:") ? ref.substr(4) : ref;
    const Document* doc = game_.documents.find(id);
    if (!doc || used("d:" + id)) return;
    mark("d:" + id);
    if (doc->crop) markDocument(doc->crop->of);
  }
  void markDocumentsIn(const Json& value) {
    if (value.is_string()) {
      const auto& text = value.get_ref<const std::string&>();
      if (text.starts_with("doc:")) markDocument(text);
    } else if (value.is_structured()) {
      for (const auto& entry : value) markDocumentsIn(entry);
    }
  }

  // What a play shows: its hotspots, held items with their pictures, objectives and the hint.
  void markShown(const Play& play) {
    const GameState& s = play.state;
    for (const Hotspot* h : visibleHotspots(game_, s)) mark("h:" + s.scene + "/" + h->id);
    for (const auto& item : s.inventory) {
      mark("i:" + item);
      if (game_.items.contains(item)) {
        ItemView view = itemView(game_, s, item);
        markDocument(view.icon);
        for (const auto& page : view.pages) markDocument(page);
      }
    }
    for (std::size_t i = 0; i < game_.objectives.size(); ++i) {
      const Objective& o = game_.objectives[i];
      if (!conditionHolds(s, o.when)) continue;
      mark("ol:" + std::to_string(i));
      if (conditionHolds(s, o.done)) mark("od:" + std::to_string(i));
    }
    if (s.ended.empty())
      if (const Hint* h = currentHint(game_, s)) mark("hint:" + std::to_string(h - game_.hints.data()));
  }

  static std::optional<std::size_t> firstBranch(const GameState& s, const BranchList& branches) {
    for (std::size_t i = 0; i < branches.size(); ++i)
      if (conditionHolds(s, branches[i].when)) return i;
    return std::nullopt;
  }

  // Notes which branch the command is about to run, and what its events showed.
  void markCommand(const Play& from, const Command& c, const Rules::Step& step) {
    const GameState& s = from.state;
    if (c.type == CommandType::Click || c.type == CommandType::Use) {
      const bool click = c.type == CommandType::Click;
      const Hotspot* h = findVisibleHotspot(game_, s, c.hotspot);
      if (h) {
        const BranchList* branches = click ? &h->click : h->use.find(c.item);
        if (branches)
          if (auto i = firstBranch(s, *branches))
            mark((click ? "c:" : "u:") + s.scene + "/" + h->id + "/" + (click ? "" : c.item + "/") + std::to_string(*i));
      }
    } else if (c.type == CommandType::Combine) {
      if (auto i = rules_.comboOf(c.a, c.b); i != kNone) mark("k:" + std::to_string(i));
    }
    for (const auto& e : step.events) {
      if (e.type == EventType::Doc)
        for (const auto& page : e.pages) markDocument(page);
      if (e.type == EventType::Puzzle) {
        mark("p:" + e.id);
        if (const Puzzle* p = game_.puzzles.find(e.id)) markDocumentsIn(p->params);
      }
      if (e.type == EventType::Outcome) {
        mark("o:" + e.id + "/" + e.outcome);
        if (const Puzzle* p = game_.puzzles.find(e.id))
          if (const BranchList* on = p->on.find(e.outcome))
            if (auto i = firstBranch(s, *on)) mark("ob:" + e.id + "/" + e.outcome + "/" + std::to_string(*i));
      }
    }
    if (step.fault) addFinding("issue", "a command faults: " + *step.fault, {});
  }

  void noteEnding(const GameState& s, std::size_t commands) {
    if (s.ended.empty()) return;
    noteRoute(s.ended, commands);
    noteScore(s);
  }

  void noteRoute(const std::string& ending, std::size_t commands) {
    auto [it, fresh] = endings_.emplace(ending, commands);
    if (!fresh) it->second = std::min(it->second, commands);
  }

  void noteScore(const GameState& s) {
    int best = score(game_, s);
    summary_.bestScore = std::max(summary_.bestScore, best);
    // A penalty a player can raise again and again lowers any ending's score down to its limit.
    int worst = best;
    if (game_.rules.score && game_.rules.score->penaltyCounter && penaltyRaised_) {
      GameState heavy = s;
      heavy.counters = {{*game_.rules.score->penaltyCounter, std::numeric_limits<int>::max() / 2}};
      worst = score(game_, heavy);
    }
    scores_.emplace_back(worst, best);
  }

  void noteCounters(const GameState& s) {
    if (!penaltyRaised_ && game_.rules.score && game_.rules.score->penaltyCounter)
      penaltyRaised_ = s.counter(*game_.rules.score->penaltyCounter) > 0;
  }

  std::vector<Command> pathTo(std::uint32_t node) const {
    std::vector<Command> path;
    for (std::uint32_t n = node; n != kNone; n = nodes_[n].parent) path.push_back(nodes_[n].via);
    std::reverse(path.begin(), path.end());
    return path;
  }

  std::uint32_t addNode(const std::string& key, std::uint32_t parent, const Command& via, bool ended) {
    std::size_t h = std::hash<std::string>{}(key);
    auto [it, fresh] = index_.emplace(h, static_cast<std::uint32_t>(nodes_.size()));
    if (!fresh) return it->second;
    Node n;
    n.parent = parent;
    n.via = via;
    n.depth = parent == kNone ? 0 : nodes_[parent].depth + 1;
    n.ended = ended;
    nodes_.push_back(std::move(n));
    preds_.emplace_back();
    return it->second;
  }

  // `before`: the commands that led to the play.
  void checkHints(std::uint32_t node, const Play& play, std::size_t before, std::vector<Command> prefix = {}) {
    if (!play.state.ended.empty()) return;
    std::optional<HintFollower::Found> found;
    auto outcome = follower_.follow(play, &found);
    if (outcome.reaches) noteRoute(outcome.ending, before + outcome.commands);
    if (outcome.reaches || !found) return;
    auto& list = gaps_[found->message];
    if (list.size() < 64) list.push_back(GapCandidate{node, std::move(found->commands), std::move(prefix)});
  }

  void search() {
    auto start = rules_.apply(Play{newGameState(), ""}, Command::start());
    std::deque<std::pair<std::uint32_t, Play>> queue;
    std::uint32_t root = addNode(rules_.key(start.play), kNone, Command::start(), !start.play.state.ended.empty());
    markCommand(Play{newGameState(), ""}, Command::start(), start);
    queue.emplace_back(root, std::move(start.play));
    std::size_t expandedCount = 0;
    while (!queue.empty()) {
      if (expandedCount >= options_.budget) break;
      auto [id, play] = std::move(queue.front());
      queue.pop_front();
      nodes_[id].expanded = true;
      ++expandedCount;
      markShown(play);
      noteCounters(play.state);
      if (!play.state.ended.empty()) {
        noteEnding(play.state, nodes_[id].depth);
        continue;
      }
      checkHints(id, play, nodes_[id].depth);
      for (const Command& c : rules_.commands(play)) {
        auto step = rules_.apply(play, c);
        markCommand(play, c, step);
        std::string key = rules_.key(step.play);
        std::size_t before = nodes_.size();
        std::uint32_t next = addNode(key, id, c, !step.play.state.ended.empty());
        if (next == id) continue;
        preds_[next].push_back(id);
        if (nodes_.size() > before) queue.emplace_back(next, std::move(step.play));
      }
    }
    summary_.exhaustive = queue.empty();
  }

  // Random playthroughs past the budget: every other command is the hint follower's move, the rest
  // drawn from all commands, so that they reach far into the story and stray from it everywhere.
  void walk() {
    SeededRandom draw = seededRandom(options_.seed);
    for (std::size_t w = 0; w < options_.walks; ++w) {
      ++summary_.walks;
      auto start = rules_.apply(Play{newGameState(), ""}, Command::start());
      Play play = std::move(start.play);
      std::vector<Command> path{Command::start()};
      for (std::size_t n = 0; n < options_.walkLength && play.state.ended.empty(); ++n) {
        std::vector<Command> next;
        if (draw() < 0.05) next = aimAtUnused(play, draw);
        if (next.empty() && draw() < 0.5) {
          auto m = follower_.move(play);
          if (m.gap.empty()) next = std::move(m.commands);
        }
        if (next.empty()) {
          auto all = rules_.commands(play);
          if (all.empty()) break;
          // mostly a command not yet tried where the player stands, so that rare branches run
          std::vector<Command> fresh;
          for (const Command& c : all)
            if (!tried_.count(play.state.scene + ": " + describe(c))) fresh.push_back(c);
          const auto& pool = !fresh.empty() && draw() < 0.7 ? fresh : all;
          next.push_back(pool[static_cast<std::size_t>(draw() * static_cast<double>(pool.size())) % pool.size()]);
          tried_.insert(play.state.scene + ": " + describe(next.back()));
        }
        for (const Command& c : next) {
          auto step = rules_.apply(play, c);
          markCommand(play, c, step);
          play = std::move(step.play);
          path.push_back(c);
        }
        noteCounters(play.state);
        // a state the search or an earlier playthrough met shows nothing new
        std::size_t h = std::hash<std::string>{}(rules_.key(play));
        if (index_.count(h) || !walked_.insert(h).second) continue;
        ++walkStates_;
        markShown(play);
        checkHints(kNone, play, path.size() - 1, path);
      }
      noteEnding(play.state, path.size() - 1);
    }
  }

  // A way to a click or use branch that would run now and that `wanted` picks (by its key for the
  // coverage marks and its branch): the route to its scene and the command. Empty when none is.
  template <class Wanted>
  std::vector<Command> aim(const Play& play, SeededRandom& draw, Wanted&& wanted) const {
    const GameState& s = play.state;
    std::vector<std::pair<std::string, Command>> targets;
    for (const auto& [sceneId, scene] : game_.scenes)
      for (const Hotspot* h : visibleHotspots(game_, s, sceneId)) {
        const std::string at = sceneId + "/" + h->id + "/";
        if (auto i = firstBranch(s, h->click); i && wanted("c:" + at + std::to_string(*i), h->click[*i]))
          targets.emplace_back(sceneId, Command::click(h->id));
        if (h->kind != HotspotKind::Look) continue;
        for (const auto& item : s.inventory)
          if (const BranchList* branches = h->use.find(item))
            if (auto i = firstBranch(s, *branches); i && wanted("u:" + at + item + "/" + std::to_string(*i), (*branches)[*i]))
              targets.emplace_back(sceneId, Command::use(item, h->id));
      }
    if (targets.empty()) return {};
    const auto& [sceneId, command] = targets[static_cast<std::size_t>(draw() * static_cast<double>(targets.size())) % targets.size()];
    auto route = findRoute(game_, s, sceneId);
    if (!route) return {};
    std::vector<Command> out;
    for (const RouteStep& step : *route) out.push_back(stepCommand(step.kind, step.id));
    out.push_back(command);
    return out;
  }

  std::vector<Command> aimAtUnused(const Play& play, SeededRandom& draw) const {
    return aim(play, draw, [&](const std::string& mark, const Branch&) { return !used(mark); });
  }

  // The best score needs every optional flag a player can still pick up on the way: this player
  // goes for any branch that sets one, else does what the hint shows, to an ending.
  void collect() {
    if (!game_.rules.score || game_.rules.score->optionalFlags.empty()) return;
    const auto& optional = game_.rules.score->optionalFlags;
    SeededRandom draw = seededRandom(options_.seed);
    Play play = rules_.apply(Play{newGameState(), ""}, Command::start()).play;
    std::size_t commands = 0;
    std::unordered_set<std::size_t> seen;  // where a hint move would take the player back to
    while (play.state.ended.empty() && commands < 10 * kFollowLimit) {
      seen.insert(std::hash<std::string>{}(rules_.key(play, false)));
      auto next = aim(play, draw, [&](const std::string&, const Branch& b) {
        for (const Action& a : b.actions)
          if (a.set)
            for (const auto& flag : *a.set)
              if (!play.state.hasFlag(flag) && std::find(optional.begin(), optional.end(), flag) != optional.end()) return true;
        return false;
      });
      if (next.empty()) next = follower_.move(play, seen).commands;
      if (next.empty()) {  // where the hints stall, anything a player can do
        auto all = rules_.commands(play);
        if (all.empty()) return;
        next.push_back(all[static_cast<std::size_t>(draw() * static_cast<double>(all.size())) % all.size()]);
      }
      for (const Command& c : next) play = rules_.apply(play, c).play;
      commands += next.size();
    }
    noteEnding(play.state, commands);
  }

  // ─── 4. Verdicts ───────────────────────────────────────────────────────────────────────────────

  void verdicts() {
    // Which states can still reach an ending: the endings, the states the search did not expand
    // (unknown, so given the benefit of the doubt), and every state leading to one of these.
    std::vector<char> alive(nodes_.size(), 0);
    std::deque<std::uint32_t> todo;
    for (std::uint32_t i = 0; i < nodes_.size(); ++i)
      if (nodes_[i].ended || !nodes_[i].expanded) {
        alive[i] = 1;
        todo.push_back(i);
      }
    while (!todo.empty()) {
      std::uint32_t n = todo.front();
      todo.pop_front();
      for (std::uint32_t p : preds_[n])
        if (!alive[p]) {
          alive[p] = 1;
          todo.push_back(p);
        }
    }
    if (endings_.empty()) {
      addFinding("unwinnable",
                 std::string("no ending is reachable from a new game") +
                     (summary_.exhaustive ? "" : " (none found within the budget and the random playthroughs)"),
                 {Command::start()});
    } else {
      for (std::uint32_t i = 0; i < nodes_.size(); ++i) {
        if (alive[i]) continue;
        std::uint32_t parent = nodes_[i].parent;
        if (parent != kNone && !alive[parent]) continue;
        addFinding("dead-end",
                   parent == kNone ? "the new game can reach no ending"
                                   : "after \"" + describe(nodes_[i].via) + "\" no ending can be reached any more",
                   pathTo(i));
      }
      for (auto& [message, candidates] : gaps_) {
        for (const GapCandidate& c : candidates) {
          if (c.node != kNone && !alive[c.node]) continue;  // a dead end, reported as such
          std::vector<Command> path = c.node != kNone ? pathTo(c.node) : c.prefix;
          path.insert(path.end(), c.tail.begin(), c.tail.end());
          addFinding("hint-gap", message, std::move(path));
          break;
        }
      }
    }
    unreachables();
    conditionIssues();
    for (const auto& [id, puzzle] : game_.puzzles) {
      auto it = types_.find(puzzle.type);
      if (it == types_.end() || !it->second.issues) continue;
      for (const auto& message : it->second.issues(puzzle.params)) addFinding("issue", "puzzle " + id + ": " + message, {});
    }
  }

  void unreachables() {
    const std::string hedge = summary_.exhaustive ? "" : " (within the budget and the random playthroughs)";
    auto never = [&](const std::string& what) { addFinding("unreachable", what + hedge, {}); };
    for (const auto& [sceneId, scene] : game_.scenes)
      for (const Hotspot& h : scene.hotspots) {
        const std::string at = h.id + " in " + sceneId;
        if (!used("h:" + sceneId + "/" + h.id)) {
          never("hotspot " + at + " is never shown");
          continue;
        }
        for (std::size_t i = 0; i < h.click.size(); ++i)
          if (!used("c:" + sceneId + "/" + h.id + "/" + std::to_string(i)))
            never("click branch " + std::to_string(i) + " of " + at + " never runs");
        for (const auto& [item, branches] : h.use)
          for (std::size_t i = 0; i < branches.size(); ++i)
            if (!used("u:" + sceneId + "/" + h.id + "/" + item + "/" + std::to_string(i)))
              never("branch " + std::to_string(i) + " of using " + item + " on " + at + " never runs");
      }
    for (const auto& [id, item] : game_.items)
      if (!used("i:" + id)) never("item " + id + " is never held");
    for (std::size_t i = 0; i < game_.combos.size(); ++i)
      if (!used("k:" + std::to_string(i)))
        never("the combination of " + game_.combos[i].a + " and " + game_.combos[i].b + " never runs");
    for (const auto& [id, doc] : game_.documents)
      if (!used("d:" + id)) never("document " + id + " is never shown");
    for (const auto& [id, puzzle] : game_.puzzles) {
      if (!used("p:" + id)) {
        never("puzzle " + id + " never opens");
        continue;
      }
      for (const auto& [outcome, branches] : puzzle.on) {
        if (!used("o:" + id + "/" + outcome)) {
          never("outcome " + outcome + " of puzzle " + id + " never happens");
          continue;
        }
        for (std::size_t i = 0; i < branches.size(); ++i)
          if (!used("ob:" + id + "/" + outcome + "/" + std::to_string(i)))
            never("branch " + std::to_string(i) + " of outcome " + outcome + " of puzzle " + id + " never runs");
      }
    }
    for (std::size_t i = 0; i < game_.objectives.size(); ++i) {
      const std::string what = "objective " + std::to_string(i + 1) + " " + quoted(game_.objectives[i].text);
      if (!used("ol:" + std::to_string(i))) never(what + " is never listed");
      else if (!used("od:" + std::to_string(i))) never(what + " is never done");
    }
    for (std::size_t i = 0; i < game_.hints.size(); ++i)
      if (!used("hint:" + std::to_string(i))) never("hint " + std::to_string(i + 1) + " " + quoted(game_.hints[i].text) + " never holds");
    // Ranks by the scores an ending can have, from all penalties taken down to the best found.
    std::set<std::size_t> earned;
    for (const auto& [low, high] : scores_)
      for (int v = low; v <= high; ++v) {
        std::size_t r = game_.ranks.size() - 1;
        for (std::size_t i = 0; i < game_.ranks.size(); ++i)
          if (game_.ranks[i].min <= v) {
            r = i;
            break;
          }
        earned.insert(r);
      }
    for (std::size_t i = 0; i < game_.ranks.size(); ++i)
      if (!earned.count(i)) never("rank " + quoted(game_.ranks[i].title) + " is never earned");
    for (const auto& ending : endingIds())
      if (!endings_.count(ending)) never("ending " + ending + " is never reached");
  }

  // ── what the case's actions can ever do ──
  template <class F>
  void forEachActionList(F&& f) const {
    for (const auto& [id, scene] : game_.scenes) {
      f(scene.onFirstEnter);
      f(scene.onLeave);
      for (const Exit& e : scene.exits) f(e.actions);
      for (const Hotspot& h : scene.hotspots) {
        for (const Branch& b : h.click) f(b.actions);
        for (const auto& [item, branches] : h.use)
          for (const Branch& b : branches) f(b.actions);
      }
    }
    for (const Combo& c : game_.combos) f(c.actions);
    for (const auto& [id, puzzle] : game_.puzzles)
      for (const auto& [outcome, branches] : puzzle.on)
        for (const Branch& b : branches) f(b.actions);
  }

  std::vector<std::string> endingIds() const {
    std::vector<std::string> ids;
    forEachActionList([&](const ActionList& list) {
      for (const Action& a : list)
        if (a.kind() == ActionKind::End && std::find(ids.begin(), ids.end(), *a.end) == ids.end()) ids.push_back(*a.end);
    });
    return ids;
  }

  void conditionIssues() {
    std::set<std::string> setFlags, givenItems;
    forEachActionList([&](const ActionList& list) {
      for (const Action& a : list) {
        if (a.set) setFlags.insert(a.set->begin(), a.set->end());
        if (a.give) givenItems.insert(*a.give);
      }
    });
    std::set<std::string> reported;
    auto test = [&](const Condition& condition, const std::string& where) {
      for (std::string token : condition) {
        if (token.starts_with("!")) token.erase(0, 1);
        bool item = token.starts_with("has:");
        std::string name = item ? token.substr(4) : token;
        bool known = item ? givenItems.count(name) != 0 : setFlags.count(name) != 0;
        if (known || !reported.insert(token).second) continue;
        addFinding("issue", (item ? "item " + name + " is tested in " + where + " but nothing gives it"
                                  : "flag " + name + " is tested in " + where + " but nothing sets it"),
                   {});
      }
    };
    for (const auto& [id, scene] : game_.scenes) {
      for (const Overlay& o : scene.overlays) test(o.when, "an overlay of " + id);
      for (const Hotspot& h : scene.hotspots) {
        const std::string at = h.id + " in " + id;
        test(h.when, at);
        for (const Branch& b : h.click) test(b.when, "a click branch of " + at);
        for (const auto& [item, branches] : h.use)
          for (const Branch& b : branches) test(b.when, "a branch of using " + item + " on " + at);
      }
    }
    for (const auto& [id, item] : game_.items)
      for (const ItemVariant& v : item.variants) test(v.when, "a variant of item " + id);
    for (const auto& [id, puzzle] : game_.puzzles) {
      for (const auto& [outcome, branches] : puzzle.on)
        for (const Branch& b : branches) test(b.when, "outcome " + outcome + " of puzzle " + id);
      auto it = types_.find(puzzle.type);
      if (it != types_.end() && it->second.conditions) test(it->second.conditions(puzzle.params), "puzzle " + id);
    }
    for (std::size_t i = 0; i < game_.objectives.size(); ++i) {
      test(game_.objectives[i].when, "objective " + std::to_string(i + 1));
      test(game_.objectives[i].done, "objective " + std::to_string(i + 1));
    }
    for (std::size_t i = 0; i < game_.hints.size(); ++i) test(game_.hints[i].when, "hint " + std::to_string(i + 1));
    for (const Person& p : game_.notes.people) {
      test(p.when, "person " + p.id);
      if (p.extra) test(p.extra->when, "person " + p.id);
    }
    if (game_.party)
      for (const auto& [id, member] : game_.party->members) test(member.when, "party member " + id);
  }

  // ─── 5. Report ─────────────────────────────────────────────────────────────────────────────────

  void addFinding(const std::string& kind, const std::string& message, std::vector<Command> path) {
    if (!seenFindings_.insert(kind + ": " + message).second) return;
    findings_.push_back(Finding{kind, message, std::move(path)});
  }

  bool allowed(const Finding& f) const {
    const std::string line = f.kind + ": " + f.message;
    for (std::string entry : options_.allow) {
      if (auto hash = entry.find(" #"); hash != std::string::npos) entry.resize(hash);
      while (!entry.empty() && (entry.back() == ' ' || entry.back() == '\t')) entry.pop_back();
      // a prefix will do: messages end with a note on how far the search went
      if (!entry.empty() && line.starts_with(entry)) return true;
    }
    return false;
  }

  Report finish() {
    Report report;
    static const std::vector<std::string> order = {"unwinnable", "dead-end", "hint-gap", "unreachable", "issue"};
    for (const auto& kind : order)
      for (auto& f : findings_)
        if (f.kind == kind) {
          if (allowed(f)) ++summary_.allowed;
          else report.findings.push_back(std::move(f));
        }
    summary_.states = nodes_.size() + walkStates_;
    for (const auto& ending : endingIds())
      if (auto it = endings_.find(ending); it != endings_.end()) summary_.endings.push_back({ending, it->second});
    for (const auto& [ending, commands] : endings_)
      if (std::none_of(summary_.endings.begin(), summary_.endings.end(), [&](const EndingRoute& r) { return r.ending == ending; }))
        summary_.endings.push_back({ending, commands});
    report.summary = summary_;
    return report;
  }

  const CaseDefinition& game_;
  const PuzzleTypes& types_;
  const Options& options_;
  Rules rules_;
  HintFollower follower_;
  std::vector<Node> nodes_;
  std::vector<std::vector<std::uint32_t>> preds_;
  std::unordered_map<std::size_t, std::uint32_t> index_;
  std::unordered_set<std::size_t> walked_;
  std::unordered_set<std::string> tried_;  // "scene: command" of the playthroughs' random picks
  std::size_t walkStates_ = 0;
  std::unordered_set<std::string> used_;
  std::map<std::string, std::size_t> endings_;
  std::vector<std::pair<int, int>> scores_;
  bool penaltyRaised_ = false;
  std::map<std::string, std::vector<GapCandidate>> gaps_;
  std::vector<Finding> findings_;
  std::set<std::string> seenFindings_;
  Summary summary_;
};

}  // namespace

Report checkCase(const CaseDefinition& game, const PuzzleTypes& types, const Options& options) {
  return Checker(game, types, options).run();
}

bool isError(const std::string& kind) { return kind == "unwinnable" || kind == "dead-end" || kind == "hint-gap"; }

Json toJson(const Finding& finding) {
  Json path = Json::array();
  for (const Command& c : finding.path) path.push_back(velmora::toJson(c));
  return Json{{"kind", finding.kind}, {"message", finding.message}, {"path", path}};
}

Json toJson(const Summary& summary) {
  Json endings = Json::object();
  for (const auto& route : summary.endings) endings[route.ending] = route.commands;
  return Json{{"states", summary.states},
              {"exhaustive", summary.exhaustive},
              {"method", summary.exhaustive ? "exhaustive search" : "search to the budget, then random playthroughs"},
              {"walks", summary.walks},
              {"bestScore", summary.bestScore < 0 ? Json(nullptr) : Json(summary.bestScore)},
              {"endings", endings},
              {"allowed", summary.allowed}};
}

std::string describe(const Command& c) {
  if (!c.type) return "";
  switch (*c.type) {
    case CommandType::Start: return "start";
    case CommandType::Click: return "click " + c.hotspot;
    case CommandType::Use: return "use " + c.item + " on " + c.hotspot;
    case CommandType::Combine: return "combine " + c.a + " and " + c.b;
    case CommandType::Exit: return "exit " + std::string(c.dir ? nameOf(*c.dir) : "");
    case CommandType::Goto: return "go to " + c.scene;
    case CommandType::Puzzle: return "enter " + c.input.dump() + " in " + c.id;
  }
  return "";
}

}  // namespace velmora::check
