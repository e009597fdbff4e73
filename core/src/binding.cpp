// The embind binding of the game page: one play session behind a string-in, string-out surface.
//
// Sections
//   1. Answers     how a result or a fault travels back to JavaScript
//   2. GameCore    the session the page talks to
//   3. Texts       case preparation, the translator, the language list and choice
//   4. Bindings    what embind exports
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
#include <emscripten/emscripten.h>

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "velmora/content/quorril.hpp"
#include "velmora/content/text.hpp"
#include "velmora/engine/engine.hpp"
#include "velmora/engine/protocol.hpp"
#include "velmora/render/queries.hpp"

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
    return parseOutsideJson(text);
  } catch (const Json::parse_error& error) {
    throw CaseFault(std::string(what) + " is not JSON: " + withoutTag(error.what()));
  }
}

// JSON text; odd bytes in a case's texts are replaced rather than ending the session.
std::string dumped(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// A hit as JSON text, or "null". Hit tests run on every pointer move, so the two fields are written
// directly: a JSON record costs more to build and write than the hit test of a busy scene.
std::string hitText(const std::optional<Hit>& hit) {
  if (!hit) return "null";
  return R"({"kind":")" + std::string(nameOf(hit->kind)) + R"(","id":)" + dumped(Json(hit->id)) + "}";
}

// ─── 2. GameCore ─────────────────────────────────────────────────────────────────────────────────

// The session the page talks to. game.post.js wraps it as `Game`; the page never sees it bare.
class GameCore {
 public:
  // Parses a prepared case and starts on a new game state; answers "" or a fault. The puzzle
  // types are the built-in ones and the shipped case's phone.
  std::string load(const std::string& caseJson) {
    return guarded([&] {
      session_.emplace(caseFromJson(parsed(caseJson, "case")), quorril::puzzleTypes(), renderQueries());
      return std::string();
    });
  }

  // Prepares an authored case (texts inline) and plays the prepared one; answers "" or a fault.
  std::string loadAuthored(const std::string& caseJson) {
    return guarded([&] { return play(caseFromJson(parsed(caseJson, "case"))); });
  }

  // The shipped case, prepared; answers "" or a fault.
  std::string loadShipped() {
    return guarded([&] { return play(quorril::authoredCase()); });
  }

  // JSON of the case being played, and of its English table (empty for a case loaded prepared).
  std::string caseJson() const {
    return guarded([&] { return dumped(caseToJson(session().game())); });
  }
  std::string strings() const {
    return guarded([&] { return dumped(toJson(strings_)); });
  }

  // {"ok", "events", "state"} of the command; the new state is kept.
  std::string apply(const std::string& commandJson) {
    return guarded([&] { return toJsonText(session().apply(commandFromJson(parsed(commandJson, "command")))); });
  }

  // {"ok", "events", "changed"}: only the state's fields that the command changed; the page lays
  // them over the state it has, and asks for the whole state only when it installs one.
  std::string applyChanges(const std::string& commandJson) {
    return guarded([&] { return session().applyForChanges(commandFromJson(parsed(commandJson, "command"))); });
  }

  std::string start() {
    return guarded([&] { return toJsonText(session().apply(Command::start())); });
  }

  std::string state() const {
    return guarded([&] { return toJsonText(session().state()); });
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

  // The exit or hotspot under a normalised point, as JSON text, or "null"; straight to the geometry.
  std::string hitTest(double x, double y) const {
    return guarded([&] {
      return hitText(velmora::hitTest(session().game(), session().state(), Point{x, y}));
    });
  }

  // What the scene view's pointer is on: velmora_hit_stage below.
  int hitStage(const StagePoint& at, double reach) const {
    return session_ ? hitStageIndex(session_->game(), session_->state(), at, reach) : -1;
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

  std::string play(const CaseDefinition& authored) {
    PreparedCase prepared = prepareCase(authored, quorril::puzzleTypes(), builtinInterfaceTable());
    session_.emplace(std::move(prepared.game), quorril::puzzleTypes(), renderQueries());
    strings_ = std::move(prepared.strings);
    return std::string();
  }

  std::optional<Session> session_;
  StringTable strings_;
};

// ─── 3. Texts ────────────────────────────────────────────────────────────────────────────────────

// The translator of the page: the active table (none for a language without one) over English.
class TranslatorCore {
 public:
  // Answers "" or a fault; tables are JSON records of text key to text, "" for no active table.
  std::string load(const std::string& activeJson, const std::string& englishJson) {
    return guarded([&] {
      english_ = stringTableFromJson(parsed(englishJson, "english table"));
      active_ = activeJson.empty() ? std::nullopt : std::optional(stringTableFromJson(parsed(activeJson, "table")));
      translator_.emplace(active_ ? &*active_ : nullptr, english_);
      return std::string();
    });
  }

  // The text of the key, placeholders filled from the JSON record of values (empty for none).
  // Plain text, not JSON: a translation is what the page shows.
  std::string t(const std::string& key, const std::string& paramsJson) {
    return guarded([&] { return "=" + translator().t(key, parsed(paramsJson, "params", Json::object())); });
  }

  std::string missing() const {
    return guarded([&] { return dumped(Json(translator().missing())); });
  }

 private:
  Translator& translator() {
    if (!translator_) throw CaseFault("no tables loaded");
    return *translator_;
  }
  const Translator& translator() const {
    if (!translator_) throw CaseFault("no tables loaded");
    return *translator_;
  }

  StringTable english_;
  std::optional<StringTable> active_;
  std::optional<Translator> translator_;
};

// The language list of a JSON record of locale code to table.
std::string localeListOf(const std::string& tablesJson) {
  return guarded([&] {
    Json tables = parsed(tablesJson, "tables");
    if (!tables.is_object()) throw CaseFault("tables: expected a record");
    std::vector<StringTable> owned;
    owned.reserve(tables.size());
    std::vector<std::pair<std::string, const StringTable*>> entries;
    for (auto it = tables.begin(); it != tables.end(); ++it) {
      owned.push_back(stringTableFromJson(it.value()));
      entries.emplace_back(it.key(), &owned.back());
    }
    Json out = Json::array();
    for (const auto& entry : localeList(entries)) out.push_back(Json{{"code", entry.code}, {"name", entry.name}});
    return dumped(out);
  });
}

// {"code", "writeSettings"} from {"available", "stored", "handed", "preferred"}.
std::string chooseLocaleOf(const std::string& argsJson) {
  return guarded([&] {
    Json args = parsed(argsJson, "args", Json::object());
    auto strings = [&](const char* key) {
      std::vector<std::string> out;
      for (const Json& v : args.value(key, Json::array()))
        if (v.is_string()) out.push_back(v.get<std::string>());
      return out;
    };
    auto text = [&](const char* key) {
      auto it = args.find(key);
      return it != args.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    LocaleChoice choice = chooseLocale(strings("available"), text("stored"), text("handed"), strings("preferred"));
    return dumped(Json{{"code", choice.code}, {"writeSettings", choice.writeSettings}});
  });
}

// The shipped case's translations as one JSON record of locale code to table.
std::string shippedLocales() {
  return guarded([] {
    Json out = Json::object();
    for (const auto& [code, table] : quorril::locales()) out[code] = toJson(table);
    return dumped(out);
  });
}

std::string shippedWalkthrough() {
  return guarded([] { return dumped(toJson(quorril::walkthrough())); });
}

std::string queryNames() {
  Json names(Session::queryNames());
  for (const auto& entry : renderQueries()) names.push_back(entry.first);
  return dumped(names);
}

}  // namespace

// What the scene view's pointer is on (velmora::hitStage): the point and size of the unzoomed photo
// box, of the zoomed stage, and the touch reach in stage pixels (0 for a mouse). The view's one call
// per pointer move: a plain export, numbers in and a number out (velmora::hitStageIndex; −1 for none
// and without a case), so that neither embind's argument conversion nor any text stands between the
// page and the geometry. game.post.js passes the Game's own object.
extern "C" EMSCRIPTEN_KEEPALIVE int velmora_hit_stage(const GameCore* core, double bx, double by, double bw, double bh,
                                                      double sx, double sy, double sw, double sh, double reach) {
  if (core == nullptr) return -1;
  return core->hitStage(StagePoint{Point{bx, by}, Point{bw, bh}, Point{sx, sy}, Point{sw, sh}}, reach);
}

// ─── 4. Bindings ─────────────────────────────────────────────────────────────────────────────────

EMSCRIPTEN_BINDINGS(velmora_core) {
  emscripten::class_<GameCore>("GameCore")
      .constructor<>()
      .function("load", &GameCore::load)
      .function("loadAuthored", &GameCore::loadAuthored)
      .function("loadShipped", &GameCore::loadShipped)
      .function("caseJson", &GameCore::caseJson)
      .function("strings", &GameCore::strings)
      .function("apply", &GameCore::apply)
      .function("applyChanges", &GameCore::applyChanges)
      .function("start", &GameCore::start)
      .function("state", &GameCore::state)
      .function("setState", &GameCore::setState)
      .function("query", &GameCore::query)
      .function("hitTest", &GameCore::hitTest);
  emscripten::class_<TranslatorCore>("TranslatorCore")
      .constructor<>()
      .function("load", &TranslatorCore::load)
      .function("t", &TranslatorCore::t)
      .function("missing", &TranslatorCore::missing);
  emscripten::function("queryNames", &queryNames);
  // game.post.js wraps these under the names without "Core".
  emscripten::function("localeListCore", &localeListOf);
  emscripten::function("chooseLocaleCore", &chooseLocaleOf);
  emscripten::function("shippedWalkthroughCore", &shippedWalkthrough);
  emscripten::function("shippedLocalesCore", &shippedLocales);
}

}  // namespace velmora
