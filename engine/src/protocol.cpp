// The JSON session: requests in, answers out, one current state in between.
//
// Sections
//   1. Arguments   reading a query's named arguments with messages that name query and argument
//   2. Results     turning engine values into answers
//   3. Queries     the table from query name to handler
//   4. Session     apply, query, handle, handleLine
//
// Every query reads the session's current state where it needs one; the state only changes through
// a command or a state request. Malformed arguments are case faults, so a client sees a clear
// {"error"} and keeps playing on the state it had.

#include "velmora/engine/protocol.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "json_read.hpp"
#include "velmora/engine/driver.hpp"
#include "velmora/engine/geometry.hpp"
#include "velmora/engine/hints.hpp"
#include "velmora/engine/random.hpp"
#include "velmora/engine/save.hpp"
#include "velmora/engine/scoring.hpp"

namespace velmora {

namespace {

using detail::Reader;

// Large enough for any test or tool, small enough that a typo cannot exhaust memory.
constexpr long long kMaxDraws = 1'000'000;
// anchorPoint runs (samples + 1)² hit tests.
constexpr long long kMaxSamples = 1000;

// ─── 1. Arguments ────────────────────────────────────────────────────────────────────────────────

// One query call: its name, its argument record and the session it reads.
class Call {
 public:
  // Rooting the argument reader at the query's name makes every path start with it, as in
  // "mergeStates.replayed", and lets name() read it back. The session is held by reference, so a
  // Call must not outlive the session; query builds one for a single handler call.
  Call(const Session& session, const std::string& name, const Json& args)
      : session_(session), args_(args, name) {}

  const CaseDefinition& game() const { return session_.game(); }
  const PuzzleTypes& types() const { return session_.types(); }
  const GameState& state() const { return session_.state(); }
  const std::string& name() const { return args_.path(); }

  // The argument, absent when not given (JSON null counts as not given).
  Reader opt(const char* key) const { return args_.opt(key); }
  // The first of two spellings that is given.
  Reader opt(const char* key, const char* alias) const {
    // The second spelling is consulted only when the first is absent, so with both given the first
    // wins and the other is ignored.
    Reader r = args_.opt(key);
    return r.present() ? r : args_.opt(alias);
  }
  Reader need(const char* key) const { return args_.at(key); }
  Reader need(const char* key, const char* alias) const {
    Reader r = opt(key, alias);
    // With neither spelling given, the lookup ends on the first one, so a complaint names the main
    // spelling and not the alias.
    return r.present() ? r : args_.at(key);
  }
  // The raw argument, where JSON null is a value of its own (a stored save may be anything).
  const Json& raw(const char* key, const char* alias) const {
    // Unlike opt, this tests for the key alone: a null under the first key is returned as it
    // stands, even when the alias holds a real value.
    for (const char* k : {key, alias}) {
      auto it = args_.json().find(k);
      if (it != args_.json().end()) return *it;
    }
    // Built by hand in the same query.argument form the readers use, since this lookup goes round
    // them. Only the first spelling is named.
    throw CaseFault(name() + "." + key + ": missing");
  }

  std::string text(const char* key) const { return need(key).str(); }
  Point point(const char* key) const {
    Reader r = need(key);
    return pointFromJson(r.json(), r.path());
  }
  Polygon polygon(const char* key) const {
    Reader r = need(key);
    return polygonFromJson(r.json(), r.path());
  }
  long long wholeIn(const Reader& r, long long fallback, long long lo, long long hi) const {
    // The fallback is returned without a range check; the bounds apply only to a number the client
    // sent.
    if (!r.present()) return fallback;
    long long n = r.integer();
    // Both ends are allowed: with lo 0 and hi 1000, 0 and 1000 pass while -1 and 1001 are refused.
    if (n < lo || n > hi) r.fail("expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
    return n;
  }
  // A game state given as an argument; its faults are reported under the argument's name.
  GameState stateArg(const Reader& r) const {
    // stateFromJson knows nothing of the query, so its messages are caught here and moved onto the
    // path the client used before being thrown again as the same kind of fault.
    try {
      return stateFromJson(r.json());
    } catch (const CaseFault& fault) {
      throw CaseFault(renamed(fault.what(), "state", r.path()));
    }
  }
  std::vector<WalkthroughStep> walkthrough() const {
    Reader r = need("walkthrough");
    // Checked ahead of the decoder so that a wrong type is reported with the reader's own path and
    // needs no renaming.
    if (!r.json().is_array()) r.fail("expected a list");
    try {
      return walkthroughFromJson(r.json());
    } catch (const CaseFault& fault) {
      throw CaseFault(renamed(fault.what(), "walkthrough", r.path()));
    }
  }

  // "state.flags[0]: ..." becomes "mergeStates.replayed.flags[0]: ...".
  static std::string renamed(std::string_view message, std::string_view from, const std::string& to) {
    if (message.starts_with(from)) return to + std::string(message.substr(from.size()));
    // A message without the expected prefix keeps its whole text behind the path: "bad value"
    // under mergeStates.current becomes "mergeStates.current: bad value".
    return to + ": " + std::string(message);
  }

 private:
  const Session& session_;
  Reader args_;
};

// A conversation as the talk queries see it: its params and where its puzzle state comes from.
struct Talk {
  // A copy, so it stays valid however it was obtained. puzzleId and puzzle are set together when
  // the conversation came from a named puzzle, and both stay empty when params were given
  // directly; puzzle is borrowed, not owned.
  Json params;
  std::optional<std::string> puzzleId;
  const Puzzle* puzzle = nullptr;
};

Talk talkArgs(const Call& call) {
  Talk talk;
  // Given params win over a puzzle id, which is then not even read. The talk has no puzzle in that
  // case, so talkState cannot find a stored state for it.
  if (Reader p = call.opt("params"); p.present()) {
    p.object();
    talk.params = p.json();
    return talk;
  }
  Reader id = call.opt("puzzle");
  if (!id.present()) throw CaseFault(call.name() + ": needs params or puzzle");
  talk.puzzleId = id.str();
  talk.puzzle = call.game().puzzles.find(*talk.puzzleId);
  // The lookup yields null for an unknown id; stopping here lets the next line and talkState
  // dereference puzzle.
  if (!talk.puzzle) throw CaseFault("unknown puzzle " + *talk.puzzleId);
  talk.params = talk.puzzle->params;
  return talk;
}

// The given puzzle state; else the puzzle's state in the current game; else its type's first state.
Json talkState(const Call& call, const Talk& talk) {
  if (Reader s = call.opt("puzzleState"); s.present()) {
    s.object();
    return s.json();
  }
  if (talk.puzzleId) {
    // A puzzle with no entry in the current state yet falls through to its type's first state.
    if (const Json* stored = call.state().puzzleState(*talk.puzzleId)) return *stored;
  }
  // Bare params carry no type, so they are treated as a "conversation" puzzle.
  std::string type = talk.puzzle ? talk.puzzle->type : "conversation";
  auto it = call.types().find(type);
  if (it != call.types().end() && it->second.init) return it->second.init(talk.params);
  // Last resort when the type is not registered or has no init function: a state in which nothing
  // has been asked.
  return Json{{"asked", Json::array()}};
}

// Builds a party from an argument. Only lead is fetched as required; members and flavours go
// through opt. A member without a portrait gets an empty string, and one without "if" gets a
// default Condition.
Party partyFromJson(const Reader& r) {
  r.object();
  Party party;
  r.opt("members").forEach([&](const std::string& id, const Reader& member) {
    member.object();
    Reader when = member.opt("if");
    party.members.put(id, PartyMember{member.opt("portrait").strOr(""),
                                      when.present() ? conditionFromJson(when.json(), when.path()) : Condition{}});
  });
  party.lead = r.at("lead").str();
  r.opt("flavours").forEach([&](const std::string& flavour, const Reader& member) { party.flavours.put(flavour, member.str()); });
  return party;
}

// The party argument, else the case's party; nullopt when there is neither.
std::optional<Party> partyArg(const Call& call) {
  // A given party replaces the case's party as a whole; the two are not merged.
  if (Reader p = call.opt("party"); p.present()) return partyFromJson(p);
  return call.game().party;
}

// A topic given by id is looked up among the conversation's topics.
Json topicArg(const Call& call, const Json& params) {
  Reader r = call.need("topic");
  // A topic given as a record is used as it is, without checking that the conversation contains
  // it.
  if (r.json().is_object()) return r.json();
  std::string id = r.str();
  if (auto topics = params.find("topics"); topics != params.end() && topics->is_array()) {
    for (const Json& topic : *topics) {
      // Entries that are not records are skipped, and the first match wins if an id occurs twice.
      if (topic.is_object() && stringField(topic, "id") == id) return topic;
    }
  }
  // fail throws, which is why no return follows.
  r.fail("no topic " + id + " in the conversation");
}

// ─── 2. Results ──────────────────────────────────────────────────────────────────────────────────

template <class T>
Json listJson(const std::vector<T>& values) {
  // Starting from an explicit array makes an empty list come out as [] and not as null.
  Json out = Json::array();
  for (const auto& value : values) out.push_back(toJson(value));
  return out;
}

template <class T>
Json optionalJson(const std::optional<T>& value) {
  return value ? toJson(*value) : Json(nullptr);
}

Json pointJson(Point point) { return Json::array({point[0], point[1]}); }

Json stateOrNull(const std::optional<GameState>& state) { return state ? toJson(*state) : Json(nullptr); }

// ─── 3. Queries ──────────────────────────────────────────────────────────────────────────────────

using Handler = std::function<Json(const Call&)>;

// Without a condition, a default Condition is evaluated against the current state.
Json qConditionHolds(const Call& c) {
  Reader r = c.opt("condition");
  return conditionHolds(c.state(), r.present() ? conditionFromJson(r.json(), r.path()) : Condition{});
}

Json qVisibleHotspots(const Call& c) {
  Reader scene = c.opt("scene");
  // Leaving out scene selects the overload that takes only the case and the state.
  auto hotspots = scene.present() ? visibleHotspots(c.game(), c.state(), scene.str()) : visibleHotspots(c.game(), c.state());
  Json out = Json::array();
  for (const Hotspot* h : hotspots) out.push_back(toJson(*h));
  return out;
}

Json qRoute(const Call& c) {
  auto route = findRoute(c.game(), c.state(), c.text("target"));
  return route ? toJson(*route) : Json(nullptr);
}

// The clock queries take a tick count; the current state's is the natural default.
long long ticksArg(const Call& c) { return c.wholeIn(c.opt("ticks"), c.state().ticks, 0, 9'000'000'000'000'000LL); }

// Passing ticks asks about another moment without touching the session's own count. A case for
// which clockMinutes gives no value answers null.
Json qClockMinutes(const Call& c) {
  auto minutes = clockMinutes(c.game(), ticksArg(c));
  return minutes ? Json(*minutes) : Json(nullptr);
}

Json qRank(const Call& c) {
  const Rank* r = rank(c.game(), c.state());
  return r ? toJson(*r) : Json(nullptr);
}

Json qHitStage(const Call& c) {
  StagePoint at{c.point("box"), c.point("boxSize"), c.point("stage"), c.point("stageSize")};
  return optionalJson(hitStage(c.game(), c.state(), at, c.opt("reach").numberOr(0)));
}

Json qAnchorPoint(const Call& c) {
  // The range check comes before the narrowing to int. The default of 32 costs 33² = 1089 hit
  // tests; the upper limit of 1000 costs 1001² = 1,002,001.
  int samples = static_cast<int>(c.wholeIn(c.opt("samples", "n"), 32, 0, kMaxSamples));
  auto point = anchorPoint(c.game(), c.state(), c.text("hotspot"), samples);
  return point ? pointJson(*point) : Json(nullptr);
}

Json qSolveLinearSystem(const Call& c) {
  Reader ra = c.need("A", "a");
  auto rows = ra.list<std::vector<double>>([](const Reader& row) {
    return row.list<double>([](const Reader& e) { return e.number(); });
  });
  Reader rb = c.need("b");
  auto b = rb.list<double>([](const Reader& e) { return e.number(); });
  // Both shape checks run before the solver sees the data. Two rows with three numbers in b are
  // blamed on b; two rows of three numbers each pass here and are blamed on A below. An empty A
  // with an empty b passes both.
  if (rows.size() != b.size()) c.need("b").fail("expected as many numbers as A has rows");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].size() != rows.size()) ra.fail("expected a square matrix");
  }
  return Json(solveLinearSystem(std::move(rows), std::move(b)));
}

Json qUnwrapSave(const Call& c) {
  // Read raw because null is a legitimate stored value here: it reaches unwrapSave and is not
  // reported as missing. validateState and loadSave in the table do the same.
  UnwrappedSave save = unwrapSave(c.raw("value", "stored"));
  return Json{{"version", save.version}, {"state", save.state}};
}

Json qAvailableTopics(const Call& c) {
  Talk talk = talkArgs(c);
  return Json(availableTopics(talk.params, talkState(c, talk), c.state()));
}

// The same puzzle arguments as the talk queries: `puzzle` or `params`, and `puzzleState`.
Json qLockHint(const Call& c) {
  Talk lock = talkArgs(c);
  return Json(lockHint(lock.params, talkState(c, lock)));
}

Json qClickWithItem(const Call& c) {
  Reader held = c.opt("held");
  auto click = clickWithItem(c.game(), c.state(), c.text("hotspot"), held.present() ? held.str() : "");
  return click ? toJson(*click) : Json(nullptr);
}

Json qActiveMembers(const Call& c) {
  auto party = partyArg(c);
  // Read even when there is no party, so a malformed conversation is still reported and not hidden
  // behind an empty list.
  Talk talk = talkArgs(c);
  return party ? Json(activeMembers(*party, talk.params, c.state())) : Json::array();
}

Json qTopicAsker(const Call& c) {
  auto party = partyArg(c);
  Talk talk = talkArgs(c);
  // As with the talk, the topic is resolved before the party is tested, so an unknown topic is an
  // error even in a case without a party.
  Json topic = topicArg(c, talk.params);
  return party ? Json(topicAsker(*party, talk.params, topic, c.state())) : Json(nullptr);
}

Json qAskers(const Call& c) {
  auto party = partyArg(c);
  Talk talk = talkArgs(c);
  return party ? Json(askers(*party, talk.params, c.state())) : Json::array();
}

Json qWalkthroughPrefix(const Call& c) {
  auto steps = c.walkthrough();
  auto prefix = walkthroughPrefix(c.game(), c.types(), steps, c.text("target"));
  return prefix ? toJson(*prefix) : Json(nullptr);
}

Json qMergeStates(const Call& c) {
  Reader current = c.opt("current");
  // Without current, the session's state is the base. The merged state is only answered; the
  // session keeps the state it had.
  GameState base = current.present() ? c.stateArg(current) : c.state();
  return toJson(mergeStates(base, c.stateArg(c.need("replayed"))));
}

// Seeds wrap to 32 bits as a JavaScript `seed >>> 0` would.
std::uint32_t seedArg(const Call& c) {
  // The trip through an unsigned 64-bit value keeps the low 32 bits: -1 becomes 4294967295, and
  // 4294967297 becomes 1.
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(c.need("seed").integer()));
}

Json qSeededRandom(const Call& c) {
  // A fresh generator per query: nothing carries over between calls, so a client that wants a
  // sequence must ask for it with count. A count of 0 answers an empty list.
  SeededRandom draw = seededRandom(seedArg(c));
  long long count = c.wholeIn(c.opt("count"), 1, 0, kMaxDraws);
  Json out = Json::array();
  for (long long i = 0; i < count; ++i) out.push_back(draw());
  return out;
}

const std::vector<std::pair<std::string, Handler>>& queryTable() {
  static const std::vector<std::pair<std::string, Handler>> table = {
      // Game state and queries
      {"conditionHolds", qConditionHolds},
      {"visibleHotspots", qVisibleHotspots},
      {"clickActions", [](const Call& c) { return toJson(clickActions(c.game(), c.state(), c.text("hotspot"))); }},
      {"clickWithItem", qClickWithItem},
      {"isZoomTarget", [](const Call& c) { return Json(isZoomTarget(c.game(), c.text("scene"))); }},
      {"objectiveList", [](const Call& c) { return listJson(objectiveList(c.game(), c.state())); }},
      {"hintText", [](const Call& c) { return Json(hintText(c.game(), c.state())); }},
      {"itemView", [](const Call& c) { return toJson(itemView(c.game(), c.state(), c.text("item"))); }},
      {"evidenceList", [](const Call& c) { return listJson(evidenceList(c.game(), c.state())); }},
      {"peopleList", [](const Call& c) { return listJson(peopleList(c.game(), c.state())); }},
      {"sceneLinks", [](const Call& c) { return Json(sceneLinks(c.game(), c.text("scene"))); }},
      // Hints
      {"findRoute", qRoute},
      {"hintTarget", [](const Call& c) { return optionalJson(hintTarget(c.game(), c.state())); }},
      // Clock and score
      {"clockMinutes", qClockMinutes},
      {"clockText", [](const Call& c) { return Json(clockText(c.game(), ticksArg(c))); }},
      {"foundOptional", [](const Call& c) { return Json(foundOptional(c.game(), c.state())); }},
      {"score", [](const Call& c) { return Json(score(c.game(), c.state())); }},
      {"rank", qRank},
      // Geometry
      {"pointInPolygon", [](const Call& c) { return Json(pointInPolygon(c.polygon("polygon"), c.point("point"))); }},
      {"boundingBox", [](const Call& c) { return toJson(boundingBox(c.polygon("polygon"))); }},
      {"distanceToPolygon", [](const Call& c) { return Json(distanceToPolygon(c.polygon("polygon"), c.point("point"))); }},
      {"hitTest", [](const Call& c) { return optionalJson(hitTest(c.game(), c.state(), c.point("point"))); }},
      {"hitStage", qHitStage},
      {"anchorPoint", qAnchorPoint},
      {"focusOrder",
       [](const Call& c) {
         Reader scene = c.opt("scene");
         return listJson(focusOrder(c.game(), c.state(), scene.present() ? scene.str() : c.state().scene));
       }},
      {"solveLinearSystem", qSolveLinearSystem},
      // Saves
      {"saveVersion", [](const Call& c) { return Json(saveVersion(c.game())); }},
      {"wrapSave",
       [](const Call& c) {
         Reader s = c.opt("state");
         return wrapSave(c.game(), s.present() ? c.stateArg(s) : c.state());
       }},
      {"unwrapSave", qUnwrapSave},
      {"validateState", [](const Call& c) { return stateOrNull(validateState(c.game(), c.raw("value", "stored"))); }},
      {"loadSave", [](const Call& c) { return stateOrNull(loadSave(c.game(), c.raw("value", "stored"))); }},
      // Conversations
      {"availableTopics", qAvailableTopics},
      {"activeMembers", qActiveMembers},
      {"topicAsker", qTopicAsker},
      {"askers", qAskers},
      // Locks
      {"lockHint", qLockHint},
      // Driver
      {"replayWalkthrough", [](const Call& c) { return toJson(replayWalkthrough(c.game(), c.types(), c.walkthrough())); }},
      {"walkthroughPrefix", qWalkthroughPrefix},
      {"mergeStates", qMergeStates},
      // Seeded generator
      {"seededRandom", qSeededRandom},
  };
  return table;
}

// nlohmann's messages start with "[json.exception.parse_error.101] "; the tag helps nobody here.
std::string withoutTag(std::string message) {
  if (message.starts_with("[json.exception.")) {
    // "[json.exception.parse_error.101] parse error" becomes "parse error": the two extra
    // characters are the bracket and the space. A message without that ending is left whole.
    auto end = message.find("] ");
    if (end != std::string::npos) message.erase(0, end + 2);
  }
  return message;
}

Json errorJson(const std::string& message) { return Json{{"error", message}}; }

}  // namespace

// ─── 4. Session ──────────────────────────────────────────────────────────────────────────────────

Session::Session(CaseDefinition game, PuzzleTypes types, ExtraQueries extra)
    : game_(std::move(game)), types_(std::move(types)), state_(newGameState()), extra_(std::move(extra)) {}

CommandResult Session::apply(const Command& command) {
  CommandResult result = applyCommand(game_, types_, state_, command);
  // Reached only if applyCommand did not throw, so a failed command leaves the old state in force.
  // The state is copied, not moved, because the returned result still has to carry it.
  state_ = result.state;
  return result;
}

std::string Session::applyForChanges(const Command& command) {
  CommandResult result = applyCommand(game_, types_, state_, command);
  std::string text = toChangesText(result, state_);
  state_ = std::move(result.state);
  return text;
}

Json Session::query(const std::string& name, const Json& args) const {
  if (!args.is_object()) throw CaseFault(name + ": args must be a record");
  for (const auto& [known, handler] : queryTable()) {
    if (known == name) return handler(Call(*this, name, args));
  }
  for (const auto& [known, answer] : extra_) {
    if (known == name) return answer(name, args);
  }
  throw CaseFault("unknown query " + name);
}

const std::vector<std::string>& Session::queryNames() {
  // Collected once from the table on first use; later calls return a reference to the same list.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& entry : queryTable()) out.push_back(entry.first);
    return out;
  }();
  return names;
}

Json Session::handle(const Json& request) {
  try {
    if (!request.is_object()) return errorJson("a request is a record with command, state or query");
    // Counts keys, not values: a request with a command and "query": null has two kinds and is
    // refused.
    int kinds = static_cast<int>(request.contains("command")) + static_cast<int>(request.contains("state")) +
                static_cast<int>(request.contains("query"));
    if (kinds != 1) return errorJson("a request has exactly one of command, state or query");
    // The command is decoded in full before apply runs, so a malformed one never reaches the
    // state.
    if (auto c = request.find("command"); c != request.end()) return toJson(apply(commandFromJson(*c)));
    if (auto s = request.find("state"); s != request.end()) {
      // stateFromJson throws before setState is called, so a bad state leaves the current one in
      // place. The answer is written from the state now held, not echoed from the request.
      setState(stateFromJson(*s));
      return Json{{"state", toJson(state_)}};
    }
    // Indexing a const record requires the key to exist; the count above and the two branches
    // before this leave query as the only possibility.
    const Json& name = request["query"];
    if (!name.is_string()) return errorJson("query must be the name of a query");
    auto args = request.find("args");
    bool noArgs = args == request.end() || args->is_null();
    return Json{{"result", query(name.get<std::string>(), noArgs ? Json::object() : *args)}};
  } catch (const std::exception& fault) {
    // Anything the engine throws is a fault of this request only; the session goes on.
    return errorJson(withoutTag(fault.what()));
  }
}

std::string Session::handleLine(const std::string& line) {
  Json answer;
  try {
    answer = handle(parseOutsideJson(line));
  } catch (const Json::parse_error& error) {
    answer = errorJson("request is not JSON: " + withoutTag(error.what()));
  }
  // Replacing invalid UTF-8 keeps an odd text in a case from ending the session.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace velmora
