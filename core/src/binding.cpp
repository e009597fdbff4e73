// The embind binding of the game page: one play session behind a string-in, string-out surface.
//
// Sections
//   1. Answers   how a result or a fault travels back to JavaScript
//   2. GameCore  the session the page talks to
//   3. Bindings  what embind exports
//
// The page calls once per player action and on every mouse move, so the case is parsed once, when
// the game is made, and every call after that parses only its own small argument. States and
// results cross as JSON text: one string copy each way, where JavaScript objects built through
// embind would cost a crossing per field, and the page needs the text anyway to save the game.
//
// Faults do not leave C++ as exceptions. A JavaScript exception thrown from inside the module
// (emscripten::val::throw_) unwinds past the C++ frames without running their epilogues: the
// stack pointer is never restored and the caught exception never released, so every fault costs
// stack and heap; in a probe the module broke after about 180 000 faults. Instead, a fault comes
// back as text that starts with "!", which no JSON text does, and the few lines of game.post.js
// throw it as an Error whose message is the fault's message.

#include <emscripten/bind.h>

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "velmora/engine/engine.hpp"
#include "velmora/engine/protocol.hpp"

namespace velmora {

namespace {

// ─── 1. Answers ──────────────────────────────────────────────────────────────────────────────────

constexpr char kFaultMark = '!';

std::string faultAnswer(const std::string& message) { return kFaultMark + message; }

// nlohmann's messages start with "[json.exception.parse_error.101] "; the tag helps nobody here.
std::string withoutTag(std::string message) {
  if (message.starts_with("[json.exception.")) {
    auto end = message.find("] ");
    if (end != std::string::npos) message.erase(0, end + 2);
  }
  return message;
}

// Runs one call; whatever it throws becomes a fault answer and the session keeps its state.
template <class Call>
std::string guarded(Call&& call) {
  try {
    return call();
  } catch (const CaseFault& fault) {
    return faultAnswer(fault.what());
  } catch (const Json::exception& error) {
    return faultAnswer(withoutTag(error.what()));
  } catch (const std::exception& error) {
    return faultAnswer(error.what());
  }
}

// The argument as JSON; empty text stands for `fallback`.
Json parsed(const std::string& text, const char* what, Json fallback = nullptr) {
  if (text.empty()) return fallback;
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& error) {
    throw CaseFault(std::string(what) + " is not JSON: " + withoutTag(error.what()));
  }
}

// JSON text; odd bytes in a case's texts are replaced rather than ending the session.
std::string dumped(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// ─── 2. GameCore ─────────────────────────────────────────────────────────────────────────────────

// The session the page talks to. game.post.js wraps it as `Game`; the page never sees it bare.
class GameCore {
 public:
  // Parses the case and starts on a new game state; answers "" or a fault.
  std::string load(const std::string& caseJson) {
    return guarded([&] {
      session_.emplace(caseFromJson(parsed(caseJson, "case")), builtinPuzzleTypes());
      return std::string();
    });
  }

  // {"ok", "events", "state"} of the command; the new state is kept.
  std::string apply(const std::string& commandJson) {
    return guarded([&] { return dumped(toJson(session().apply(commandFromJson(parsed(commandJson, "command"))))); });
  }

  std::string start() {
    return guarded([&] { return dumped(toJson(session().apply(Command::start()))); });
  }

  std::string state() const {
    return guarded([&] { return dumped(toJson(session().state())); });
  }

  // Replaces the current state; answers "" or a fault, which keeps the state it had.
  std::string setState(const std::string& stateJson) {
    return guarded([&] {
      session().setState(stateFromJson(parsed(stateJson, "state")));
      return std::string();
    });
  }

  // The query's result as JSON text; empty or null arguments mean none.
  std::string query(const std::string& name, const std::string& argsJson) const {
    return guarded([&] {
      Json args = parsed(argsJson, "args", Json::object());
      return dumped(session().query(name, args.is_null() ? Json::object() : args));
    });
  }

  // The exit or hotspot under a normalised point, as JSON text, or "null". Called on every pointer
  // move, so it goes straight to the geometry, and writes the two fields of the hit itself: a JSON
  // record costs more to build and write than the hit test of a busy scene.
  std::string hitTest(double x, double y) const {
    return guarded([&] {
      auto hit = velmora::hitTest(session().game(), session().state(), Point{x, y});
      if (!hit) return std::string("null");
      return R"({"kind":")" + hit->kind + R"(","id":)" + dumped(Json(hit->id)) + "}";
    });
  }

 private:
  Session& session() {
    if (!session_) throw CaseFault("no case loaded");
    return *session_;
  }
  const Session& session() const {
    if (!session_) throw CaseFault("no case loaded");
    return *session_;
  }

  std::optional<Session> session_;
};

std::string queryNames() { return dumped(Json(Session::queryNames())); }

}  // namespace

// ─── 3. Bindings ─────────────────────────────────────────────────────────────────────────────────

EMSCRIPTEN_BINDINGS(velmora_core) {
  emscripten::class_<GameCore>("GameCore")
      .constructor<>()
      .function("load", &GameCore::load)
      .function("apply", &GameCore::apply)
      .function("start", &GameCore::start)
      .function("state", &GameCore::state)
      .function("setState", &GameCore::setState)
      .function("query", &GameCore::query)
      .function("hitTest", &GameCore::hitTest);
  emscripten::function("queryNames", &queryNames);
}

}  // namespace velmora
