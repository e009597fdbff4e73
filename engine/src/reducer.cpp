// The reducer: commands in, a new state and the events out.

#include <algorithm>

#include "velmora/engine/reducer.hpp"

#include "json_write.hpp"

namespace velmora {

// The narration log keeps only the most recent lines, enough to rebuild the panel on continue.
constexpr std::size_t kLogLines = 60;

// ─── Commands ────────────────────────────────────────────────────────────────────────────────────

namespace {

// Leaves every field but the type at its default; each factory below then fills only the fields
// its own type reads in Run.
Command typed(CommandType type) {
  Command c;
  c.type = type;
  return c;
}

GameEvent event(EventType type) {
  GameEvent e;
  e.type = type;
  return e;
}

}  // namespace

Command Command::start() { return typed(CommandType::Start); }

Command Command::click(std::string hotspot) {
  Command c = typed(CommandType::Click);
  c.hotspot = std::move(hotspot);
  return c;
}

Command Command::use(std::string item, std::string hotspot) {
  Command c = typed(CommandType::Use);
  c.item = std::move(item);
  c.hotspot = std::move(hotspot);
  return c;
}

Command Command::combine(std::string a, std::string b) {
  Command c = typed(CommandType::Combine);
  c.a = std::move(a);
  c.b = std::move(b);
  return c;
}

Command Command::exit(ExitDir dir) {
  Command c = typed(CommandType::Exit);
  c.dir = dir;
  return c;
}

Command Command::goTo(std::string scene) {
  Command c = typed(CommandType::Goto);
  c.scene = std::move(scene);
  return c;
}

Command Command::puzzle(std::string id, Json input) {
  Command c = typed(CommandType::Puzzle);
  c.id = std::move(id);
  c.input = std::move(input);
  return c;
}

// Only a value that is not an object throws. A field that is absent or not a string reads as empty
// text, so a malformed command gets through here and is refused later by Run::command or by the
// lookup that finds nothing under an empty name.
Command commandFromJson(const Json& json) {
  if (!json.is_object()) throw CaseFault("command: expected a record");
  auto text = [&](const char* key) {
    auto it = json.find(key);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  Command c;
  c.type = named<CommandType>(text("type"));
  c.hotspot = text("hotspot");
  c.item = text("item");
  c.a = text("a");
  c.b = text("b");
  c.dir = named<ExitDir>(text("dir"));
  c.scene = text("scene");
  c.id = text("id");
  if (auto it = json.find("input"); it != json.end()) c.input = *it;
  return c;
}

// Writes only the fields the command's type uses. Without a type the result is just an empty type
// string, whatever the other fields hold.
Json toJson(const Command& c) {
  Json out{{"type", c.type ? nameOf(*c.type) : ""}};
  if (!c.type) return out;
  switch (*c.type) {
    case CommandType::Start: break;
    case CommandType::Click: out["hotspot"] = c.hotspot; break;
    case CommandType::Use:
      out["item"] = c.item;
      out["hotspot"] = c.hotspot;
      break;
    case CommandType::Combine:
      out["a"] = c.a;
      out["b"] = c.b;
      break;
    case CommandType::Exit: out["dir"] = c.dir ? nameOf(*c.dir) : ""; break;
    case CommandType::Goto: out["scene"] = c.scene; break;
    case CommandType::Puzzle:
      out["id"] = c.id;
      out["input"] = c.input;
      break;
  }
  return out;
}

// ─── Events ──────────────────────────────────────────────────────────────────────────────────────

Json toJson(const GameEvent& e) {
  Json out{{"type", nameOf(e.type)}};
  switch (e.type) {
    case EventType::Say:
    case EventType::Journal: out["key"] = e.key; break;
    case EventType::Give:
      out["item"] = e.item;
      out["added"] = e.added;
      break;
    case EventType::Remove: out["item"] = e.item; break;
    case EventType::Doc:
      out["title"] = e.title;
      out["pages"] = e.pages;
      out["caption"] = e.caption;
      break;
    case EventType::Outcome:
      out["id"] = e.id;
      out["outcome"] = e.outcome;
      break;
    case EventType::Hint: break;
    case EventType::Scene:
    case EventType::Puzzle:
    case EventType::End: out["id"] = e.id; break;
  }
  return out;
}

Json toJson(const std::vector<GameEvent>& events) {
  // Starting from an explicit array makes an empty list come out as [] and not null.
  Json out = Json::array();
  for (const auto& e : events) out.push_back(toJson(e));
  return out;
}

Json toJson(const CommandResult& r) {
  return Json{{"ok", r.ok}, {"events", toJson(r.events)}, {"state", toJson(r.state)}};
}

namespace {

// One event as toJson(event).dump() writes it, field by field in the same order.
void appendEvent(std::string& out, const GameEvent& e) {
  using detail::appendJsonString;
  // Puts the comma in front of the name, which works because the type has already been written as
  // the first field.
  auto name = [&](const char* field) {
    out += ",\"";
    out += field;
    out += "\":";
  };
  auto text = [&](const char* field, const std::string& value) {
    name(field);
    appendJsonString(out, value);
  };
  out += "{\"type\":\"";
  out += nameOf(e.type);  // the names need no escapes
  out += '"';
  // This switch and the one in toJson(const GameEvent&) have to change together, or the two texts
  // of one event drift apart.
  switch (e.type) {
    case EventType::Say:
    case EventType::Journal: text("key", e.key); break;
    case EventType::Give:
      text("item", e.item);
      name("added");
      out += e.added ? "true" : "false";
      break;
    case EventType::Remove: text("item", e.item); break;
    case EventType::Doc:
      text("title", e.title);
      name("pages");
      out += '[';
      for (std::size_t i = 0; i < e.pages.size(); ++i) {
        if (i) out += ',';
        appendJsonString(out, e.pages[i]);
      }
      out += ']';
      text("caption", e.caption);
      break;
    case EventType::Outcome:
      text("id", e.id);
      text("outcome", e.outcome);
      break;
    case EventType::Hint: break;
    case EventType::Scene:
    case EventType::Puzzle:
    case EventType::End: text("id", e.id); break;
  }
  out += '}';
}

}  // namespace

// Sends the events in full but the state only as its difference from before, so before has to be
// the state the receiver already has. With no events the list is written as [].
std::string toChangesText(const CommandResult& r, const GameState& before) {
  std::string out = r.ok ? "{\"ok\":true,\"events\":[" : "{\"ok\":false,\"events\":[";
  for (std::size_t i = 0; i < r.events.size(); ++i) {
    if (i) out += ',';
    appendEvent(out, r.events[i]);
  }
  out += "],\"changed\":";
  out += changedJsonText(r.state, before);
  out += '}';
  return out;
}

std::string toJsonText(const CommandResult& r) {
  // The replace handler swaps invalid UTF-8 for the replacement character, where the default
  // handler would throw. The -1 keeps the text on one line.
  return std::string(r.ok ? "{\"ok\":true" : "{\"ok\":false") + ",\"events\":" +
         toJson(r.events).dump(-1, ' ', false, Json::error_handler_t::replace) + ",\"state\":" + toJsonText(r.state) + "}";
}

// ─── Reducer ─────────────────────────────────────────────────────────────────────────────────────

namespace {

GameEvent keyed(EventType type, std::string key) {
  GameEvent e = event(type);
  e.key = std::move(key);
  return e;
}

GameEvent withId(EventType type, std::string id) {
  GameEvent e = event(type);
  e.id = std::move(id);
  return e;
}

// Looks at the growing list before each push, so a flag named twice in the same action is still
// stored once. Flags keep the order in which they were first set.
void addFlags(GameState& s, const std::vector<std::string>& flags) {
  for (const auto& f : flags)
    if (!s.hasFlag(f)) s.flags.push_back(f);
}

void clearFlags(GameState& s, const std::vector<std::string>& flags) {
  std::erase_if(s.flags, [&](const std::string& f) { return std::find(flags.begin(), flags.end(), f) != flags.end(); });
}

// One command's run over the working copy.
class Run {
 public:
  Run(const CaseDefinition& game, const PuzzleTypes& types, GameState& state, std::vector<GameEvent>& events)
      : game_(game), types_(types), s_(state), events_(events) {}

  // The result tells whether the command found something to do, not whether the state changed: a
  // failed use or combine may still have advanced the ticks and said a generic line, and a puzzle
  // step without an outcome has still stored its new state.
  bool command(const Command& c) {
    if (!c.type) return false;
    switch (*c.type) {
      case CommandType::Start: return start();
      case CommandType::Click: return click(c);
      case CommandType::Use: return use(c);
      case CommandType::Combine: return combine(c);
      case CommandType::Exit: return exit(c);
      case CommandType::Goto: return goTo(c);
      case CommandType::Puzzle: return puzzle(c);
    }
    return false;
  }

 private:
  const CaseDefinition& game_;
  const PuzzleTypes& types_;
  GameState& s_;
  std::vector<GameEvent>& events_;

  // Called only after a command has passed its checks, and before its actions, so a journal entry
  // they write carries the new count. Start, goto and exits that lead to a scene do not tick.
  void tick() { ++s_.ticks; }

  // The order shows in the events: the journal entry first, then the scene and its first-enter
  // actions, then the opening line.
  bool start() {
    s_ = newGameState();
    if (game_.start.journal) journal(*game_.start.journal);
    enter(game_.start.scene);
    if (game_.start.opening) say(*game_.start.opening);
    return true;
  }

  // An unknown or hidden hotspot costs nothing. A visible one costs a tick even when no branch
  // applies and the result is false.
  bool click(const Command& c) {
    const Hotspot* h = findVisibleHotspot(game_, s_, c.hotspot);
    if (!h) return false;
    tick();
    return runBranches(h->click);
  }

  bool use(const Command& c) {
    const Hotspot* h = findVisibleHotspot(game_, s_, c.hotspot);
    if (!h || !s_.holds(c.item)) return false;
    tick();
    const BranchList* branches = h->use.find(c.item);
    // An item with branches whose conditions all fail falls through to the generic line, just like
    // an item with none.
    if (branches && runBranches(*branches)) return true;
    sayGeneric(game_.genericUse);
    return false;
  }

  bool combine(const Command& c) {
    if (!s_.holds(c.a) || !s_.holds(c.b)) return false;
    tick();
    // The pair matches in either order, so a combo of key and wax also answers wax and key. The
    // first match in the list wins. Nothing is taken from the inventory here; the combo's own
    // actions have to do that.
    auto combo = std::find_if(game_.combos.begin(), game_.combos.end(), [&](const Combo& k) {
      return (k.a == c.a && k.b == c.b) || (k.a == c.b && k.b == c.a);
    });
    if (combo != game_.combos.end()) {
      runActions(combo->actions);
      return true;
    }
    sayGeneric(game_.genericCombine);
    return false;
  }

  bool exit(const Command& c) {
    const Scene* scene = findScene(game_, s_.scene);
    if (!scene) return false;
    auto e = std::find_if(scene->exits.begin(), scene->exits.end(), [&](const Exit& x) { return x.dir == c.dir; });
    if (e == scene->exits.end()) return false;
    if (e->to) {
      enter(*e->to);
    } else {
      tick();
      runActions(e->actions);
    }
    return true;
  }

  bool goTo(const Command& c) {
    if (!game_.scenes.contains(c.scene)) return false;
    // Asking for the current scene succeeds without a Scene event or leave actions. A goto action
    // calls enter directly and does send the event in that case.
    if (c.scene != s_.scene) enter(c.scene);
    return true;
  }

  bool puzzle(const Command& c) {
    const Puzzle* p = game_.puzzles.find(c.id);
    if (!p) return false;
    auto type = types_.find(p->type);
    const Json* current = s_.puzzleState(c.id);
    // A puzzle takes input only once openPuzzle has stored a state for it; before that the command
    // is refused.
    if (type == types_.end() || !current) return false;
    PuzzleStep step = type->second.input(p->params, *current, c.input, s_);
    // Stored before the outcome is looked at, so partial progress is kept. The pointer current was
    // read from the same state, so use it only above this line.
    s_.puzzles[c.id] = std::move(step.state);
    if (step.tick) tick();
    if (!step.outcome) return false;
    GameEvent e = withId(EventType::Outcome, c.id);
    e.outcome = *step.outcome;
    events_.push_back(std::move(e));
    // The Outcome event is already queued, so it comes before whatever the branches add. An
    // outcome without branches still counts as success.
    if (const BranchList* branches = p->on.find(*step.outcome)) runBranches(*branches);
    return true;
  }

  // Later branches are never tried, even when the chosen one changes the flags.
  bool runBranches(const BranchList& branches) {
    for (const auto& b : branches)
      if (conditionHolds(s_, b.when)) {
        runActions(b.actions);
        return true;
      }
    return false;
  }

  void runActions(const ActionList& actions) {
    // The actions share one state and run in order, so each sees what the ones before it changed.
    // A goto or an end does not stop the rest of the list.
    for (const auto& a : actions) runAction(a);
  }

  void runAction(const Action& a) {
    // Each case dereferences the field that kind() names, so a new kind needs its field filled
    // whenever kind() reports it.
    switch (a.kind()) {
      case ActionKind::Say: say(*a.say); break;
      case ActionKind::Set: addFlags(s_, *a.set); break;
      case ActionKind::Unset: clearFlags(s_, *a.unset); break;
      case ActionKind::Give: give(*a.give); break;
      case ActionKind::Remove: removeItem(*a.remove); break;
      case ActionKind::Goto: enter(*a.goTo); break;
      case ActionKind::Journal: journal(*a.journal); break;
      case ActionKind::Doc: showDoc(*a.doc); break;
      case ActionKind::Puzzle: openPuzzle(*a.puzzle); break;
      case ActionKind::Hint: events_.push_back(event(EventType::Hint)); break;
      case ActionKind::Count: countUp(*a.count); break;
      case ActionKind::End: endCase(*a.end); break;
      case ActionKind::None: break;
    }
  }

  void say(const std::string& key) {
    s_.log.push_back(key);
    // Drops from the front: at 61 lines, end minus 60 is the second line, so only the oldest goes.
    // The event is sent either way.
    if (s_.log.size() > kLogLines) s_.log.erase(s_.log.begin(), s_.log.end() - kLogLines);
    events_.push_back(keyed(EventType::Say, key));
  }

  void journal(const std::string& key) {
    s_.journal.push_back(JournalEntry{s_.ticks, key, Json::object()});
    events_.push_back(keyed(EventType::Journal, key));
  }

  void give(const std::string& item) {
    GameEvent e = event(EventType::Give);
    e.item = item;
    // Has to be read before the push, or it would be false every time. An item already held is not
    // added again, but its event still goes out with added false.
    e.added = !s_.holds(item);
    if (e.added) s_.inventory.push_back(item);
    events_.push_back(std::move(e));
  }

  void removeItem(const std::string& item) {
    // Removes every copy, and the event follows even when the item was not held.
    std::erase(s_.inventory, item);
    GameEvent e = event(EventType::Remove);
    e.item = item;
    events_.push_back(std::move(e));
  }

  void showDoc(const DocAction& d) {
    GameEvent e = event(EventType::Doc);
    e.title = d.title;
    e.pages = d.pages;
    e.caption = d.caption.value_or("");
    events_.push_back(std::move(e));
  }

  void openPuzzle(const std::string& id) {
    const Puzzle* p = game_.puzzles.find(id);
    // The end iterator stands in when the puzzle itself is missing, so one test below covers both
    // an unknown puzzle and an unknown type.
    auto type = p ? types_.find(p->type) : types_.end();
    if (!p || type == types_.end()) throw CaseFault("unknown puzzle " + id);
    // Only the first opening runs init; opening the puzzle again resumes the stored state.
    if (!s_.puzzleState(id)) s_.puzzles[id] = type->second.init(p->params);
    events_.push_back(withId(EventType::Puzzle, id));
  }

  void countUp(const std::string& name) {
    for (auto& [key, value] : s_.counters)
      if (key == name) {
        ++value;
        return;
      }
    s_.counters.emplace_back(name, 1);
  }

  void endCase(const std::string& id) {
    s_.ended = id;
    events_.push_back(withId(EventType::End, id));
  }

  // The generic lines rotate through one counter shared by use and combine, advanced before the
  // pick, so a new game's first fallback is the line at index 1.
  void sayGeneric(const std::vector<std::string>& lines) {
    // With three lines, rotations 1, 2 and 3 pick indexes 1, 2 and 0. An empty list says nothing
    // but still advances the counter.
    ++s_.rotation;
    if (!lines.empty()) say(lines[static_cast<std::size_t>(s_.rotation) % lines.size()]);
  }

  // Only `set` and `unset` of a leave list take effect: leaving must not narrate or move.
  void leave(const Scene& scene) {
    for (const auto& a : scene.onLeave) {
      if (a.set) addFlags(s_, *a.set);
      if (a.unset) clearFlags(s_, *a.unset);
    }
  }

  void enter(const std::string& target) {
    const Scene* current = findScene(game_, s_.scene);
    // Leave actions run before the scene changes, and not when the target is the current scene.
    if (current && s_.scene != target) leave(*current);
    s_.scene = target;
    events_.push_back(withId(EventType::Scene, target));
    if (std::find(s_.visited.begin(), s_.visited.end(), target) != s_.visited.end()) return;
    // Marked before the first-enter actions run, because these may move again. If A's actions go
    // to B and B's go back to A, the events are A, B, A and the chain stops there, since A is
    // already visited; marking afterwards would let it recurse without end.
    s_.visited.push_back(target);
    if (const Scene* scene = findScene(game_, target)) runActions(scene->onFirstEnter);
  }
};

}  // namespace

CommandResult applyCommand(const CaseDefinition& game, const PuzzleTypes& types, const GameState& state,
                           const Command& command) {
  // The run works on the copy inside the result, so the caller's state stays as it was even when a
  // CaseFault is thrown midway.
  CommandResult result;
  if (command.type != CommandType::Start) result.state = state;  // start discards the given state anyway
  result.ok = Run(game, types, result.state, result.events).command(command);
  return result;
}

CommandResult startGame(const CaseDefinition& game, const PuzzleTypes& types) {
  return applyCommand(game, types, newGameState(), Command::start());
}

// Only decides which command a click means while an item is held; the caller still has to apply
// it. No visible hotspot gives nullopt.
std::optional<HandClick> clickWithItem(const CaseDefinition& game, const GameState& state, const std::string& hotspot,
                                       const std::string& held) {
  const Hotspot* target = findVisibleHotspot(game, state, hotspot);
  if (!target) return std::nullopt;
  // An item that is no longer in the inventory counts as an empty hand, so the click goes through
  // plainly and keepsItem is false.
  if (held.empty() || !state.holds(held)) return HandClick{Command::click(hotspot), false};
  // Only Look hotspots receive the held item. Any other kind gets a plain click, with keepsItem
  // set to true.
  if (target->kind == HotspotKind::Look) return HandClick{Command::use(held, hotspot), false};
  return HandClick{Command::click(hotspot), true};
}

Json toJson(const HandClick& click) { return Json{{"command", toJson(click.command)}, {"keepsItem", click.keepsItem}}; }

}  // namespace velmora
