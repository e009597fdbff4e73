// A play session that speaks JSON: the one front door of the headless driver (velmora-cli) and of
// the WebAssembly module, so both answer every request the same way.
//
// A session owns a parsed case, its puzzle types and the current state. Requests and answers are
// JSON values:
//   {"command": C}               → {"ok", "events", "state"}   (the state is kept)
//   {"state": S}                 → {"state"}                   (replaces the current state)
//   {"query": NAME, "args": {}}  → {"result": R}
// A case fault or a malformed request throws CaseFault with its message and keeps the state;
// `handle` turns that into {"error": MESSAGE}. "none" is JSON null.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "velmora/engine/case.hpp"
#include "velmora/engine/puzzles.hpp"
#include "velmora/engine/reducer.hpp"
#include "velmora/engine/state.hpp"

namespace velmora {

// Queries that a library over the engine answers through the same session (the render library's
// homographyMatrix and wobble): name → answer from the query's name and argument record. They are
// asked after the engine's own and throw CaseFault as those do.
using ExtraQueries = std::vector<std::pair<std::string, std::function<Json(const std::string& name, const Json& args)>>>;

class Session {
 public:
  // Starts on newGameState.
  Session(CaseDefinition game, PuzzleTypes types, ExtraQueries extra = {});

  const CaseDefinition& game() const { return game_; }
  const PuzzleTypes& types() const { return types_; }
  const GameState& state() const { return state_; }
  void setState(GameState state) { state_ = std::move(state); }

  // Applies the command to the current state and keeps the new one. Throws CaseFault.
  CommandResult apply(const Command& command);
  // The same, answered as toChangesText: the events and only the state's fields that changed.
  std::string applyForChanges(const Command& command);
  // Answers a query by name ("hitTest", "score", ...) with its arguments by name, against the
  // current state. Throws CaseFault for an unknown name, a malformed argument or a case fault.
  Json query(const std::string& name, const Json& args) const;
  // The names of the engine's own queries, in a stable order; `query` also answers the extra ones.
  static const std::vector<std::string>& queryNames();

  // One request line as above; never throws.
  Json handle(const Json& request);
  // One line of text: a request as JSON text; text that is not JSON answers {"error"}.
  std::string handleLine(const std::string& line);

 private:
  CaseDefinition game_;
  PuzzleTypes types_;
  GameState state_;
  ExtraQueries extra_;
};

}  // namespace velmora
