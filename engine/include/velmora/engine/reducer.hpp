// Commands, events and the reducer: the only way a game moves forward.
//
// Sections
//   1. Commands   CommandType, Command and its JSON form
//   2. Events     EventType, GameEvent and its JSON form
//   3. Reducer    CommandResult, applyCommand, startGame
//   4. The hand   clickWithItem: the command a click becomes while an item is held
//
// applyCommand is a pure state machine: the case, the puzzle types, a state and a command in; a new
// state, the events in the order they happened and `ok` out. It reads no clock, no random source and
// no storage and never changes its inputs. A case fault throws CaseFault; since the reducer works on
// a copy, the caller keeps its previous state.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "velmora/engine/case.hpp"
#include "velmora/engine/puzzles.hpp"
#include "velmora/engine/state.hpp"

namespace velmora {

// ─── 1. Commands ─────────────────────────────────────────────────────────────────────────────────

// What a player asks for; the type selects which fields of a Command matter:
//   "start" · "click" hotspot · "use" item, hotspot · "combine" a, b · "exit" dir · "goto" scene ·
//   "puzzle" id, input
enum class CommandType { Start, Click, Use, Combine, Exit, Goto, Puzzle };

template <>
struct JsonNames<CommandType> {
  static constexpr std::array<std::pair<CommandType, std::string_view>, 7> table{{
      {CommandType::Start, "start"},
      {CommandType::Click, "click"},
      {CommandType::Use, "use"},
      {CommandType::Combine, "combine"},
      {CommandType::Exit, "exit"},
      {CommandType::Goto, "goto"},
      {CommandType::Puzzle, "puzzle"},
  }};
  static_assert(completeTable(table));
};

// One player request. A type or direction the page names outside the tables reads as nullopt: such
// a command does nothing and answers ok false, as does an exit in a direction the scene lacks.
struct Command {
  std::optional<CommandType> type;
  std::string hotspot;
  std::string item;
  std::string a, b;
  std::optional<ExitDir> dir;
  std::string scene;
  std::string id;
  Json input;

  static Command start();
  static Command click(std::string hotspot);
  static Command use(std::string item, std::string hotspot);
  static Command combine(std::string a, std::string b);
  static Command exit(ExitDir dir);
  static Command goTo(std::string scene);
  static Command puzzle(std::string id, Json input);
};

// Reads a command; fields of another type are ignored, a missing or non-string field reads as ""
// (nullopt for the type and the direction). Throws CaseFault when the value is not an object.
Command commandFromJson(const Json& json);
Json toJson(const Command& command);

// ─── 2. Events ───────────────────────────────────────────────────────────────────────────────────

// What happened; the type selects which fields of a GameEvent are written:
//   "say" key · "journal" key · "give" item, added · "remove" item · "scene" id ·
//   "doc" title, pages, caption · "puzzle" id · "outcome" id, outcome · "hint" · "end" id
enum class EventType { Say, Journal, Give, Remove, Scene, Doc, Puzzle, Outcome, Hint, End };

template <>
struct JsonNames<EventType> {
  static constexpr std::array<std::pair<EventType, std::string_view>, 10> table{{
      {EventType::Say, "say"},
      {EventType::Journal, "journal"},
      {EventType::Give, "give"},
      {EventType::Remove, "remove"},
      {EventType::Scene, "scene"},
      {EventType::Doc, "doc"},
      {EventType::Puzzle, "puzzle"},
      {EventType::Outcome, "outcome"},
      {EventType::Hint, "hint"},
      {EventType::End, "end"},
  }};
  static_assert(completeTable(table));
};

struct GameEvent {
  EventType type = EventType::Say;
  std::string key;
  std::string item;
  bool added = false;
  std::string id;
  std::string title;
  std::vector<std::string> pages;
  std::string caption;
  std::string outcome;

  bool operator==(const GameEvent&) const = default;
};

Json toJson(const GameEvent& event);
Json toJson(const std::vector<GameEvent>& events);

// ─── 3. Reducer ──────────────────────────────────────────────────────────────────────────────────

struct CommandResult {
  GameState state;
  std::vector<GameEvent> events;
  bool ok = false;
};

// {"ok", "events", "state"}.
Json toJson(const CommandResult& result);
// The same as toJson(result).dump(), the state written straight to text.
std::string toJsonText(const CommandResult& result);
// {"ok", "events", "changed"} as text, where "changed" holds only the fields of the new state that
// differ from `before` (changedJsonText): the page's answer to a command.
std::string toChangesText(const CommandResult& result, const GameState& before);

// The next state, the events and whether the command did what it asked. A command type outside the
// seven returns ok false and changes nothing. Throws CaseFault "unknown puzzle " + id.
CommandResult applyCommand(const CaseDefinition& game, const PuzzleTypes& types, const GameState& state,
                           const Command& command);

// A "start" command on a new game state.
CommandResult startGame(const CaseDefinition& game, const PuzzleTypes& types);

// ─── 4. The hand ─────────────────────────────────────────────────────────────────────────────────

// What a click on a hotspot does while the player holds an item: an object ("look") takes a use of
// the item and the hand is emptied; a door or a close-up is simply clicked and the item stays in
// hand, so that it can be carried to the object it is meant for.
struct HandClick {
  Command command;
  bool keepsItem = false;  // the item is still in hand after the command
};

// The click on the first visible hotspot of the current scene with that id, with `held` in hand
// ("" for an empty hand; an item that is not in the inventory counts as an empty hand). nullopt
// when the current scene shows no such hotspot.
std::optional<HandClick> clickWithItem(const CaseDefinition& game, const GameState& state, const std::string& hotspot,
                                       const std::string& held);
Json toJson(const HandClick& click);

}  // namespace velmora
