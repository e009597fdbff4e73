// The game state, conditions and the read-only queries of a case.

#include <algorithm>
#include <cmath>
#include <string_view>

#include "velmora/engine/state.hpp"
#include "json_read.hpp"
#include "json_write.hpp"

namespace velmora {

namespace {

// Compares in place against a string_view, so tokenHolds can pass part of a token without building
// a new string. The match is exact and case-sensitive, and an empty list gives false.
bool contains(const std::vector<std::string>& list, std::string_view value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// ─── State ───────────────────────────────────────────────────────────────────────────────────────

bool GameState::hasFlag(const std::string& flag) const { return contains(flags, flag); }
bool GameState::holds(const std::string& item) const { return contains(inventory, item); }

// Counters are a list of pairs searched from the front. A name that was never counted reads as 0,
// so callers cannot tell it from a counter standing at 0.
long long GameState::counter(const std::string& name) const {
  for (const auto& [key, value] : counters)
    if (key == name) return value;
  return 0;
}

// The pointer leads into this state's own puzzles value, so it must not be kept across a change to
// the puzzles or past the state's lifetime. An id without an entry gives nullptr.
const Json* GameState::puzzleState(const std::string& id) const {
  auto it = puzzles.find(id);
  return it == puzzles.end() ? nullptr : &*it;
}

GameState newGameState() { return GameState{}; }

// The counterpart of toJson(JournalEntry): ticks and key have members of their own, and whatever
// else the entry holds is kept as it came, so it survives a load and a save.
Json journalExtra(const Json& entry) {
  Json extra = Json::object();
  for (auto it = entry.begin(); it != entry.end(); ++it)
    if (it.key() != "ticks" && it.key() != "key") extra[it.key()] = it.value();
  return extra;
}

Json toJson(const JournalEntry& entry) {
  Json out{{"ticks", entry.ticks}, {"key", entry.key}};
  // The extra keys follow the two fixed ones. They must not include ticks or key, because the
  // assignment would replace the value just written; journalExtra keeps both out when a state is
  // read.
  for (auto it = entry.extra.begin(); it != entry.extra.end(); ++it) out[it.key()] = it.value();
  return out;
}

// The names and their order here are matched by stateText, and stateFromJson reads the same names.
// A new field has to go into all three, or the text form, the Json form and a loaded state drift
// apart.
Json toJson(const GameState& s) {
  Json journal = Json::array();
  for (const auto& entry : s.journal) journal.push_back(toJson(entry));
  Json counters = Json::object();
  for (const auto& [name, value] : s.counters) counters[name] = value;
  return Json{{"scene", s.scene},     {"visited", s.visited},   {"flags", s.flags},
              {"inventory", s.inventory}, {"journal", std::move(journal)}, {"log", s.log},
              {"ticks", s.ticks},     {"rotation", s.rotation}, {"counters", std::move(counters)},
              {"puzzles", s.puzzles}, {"ended", s.ended}};
}

namespace {

// Appends a JSON string as nlohmann's dump writes it: quotes, backslashes and control characters
// escaped, everything else as it stands (the state's texts come from parsed JSON or the case, so
// they are valid UTF-8).
void appendString(std::string& out, std::string_view text) {
  static const char* const hex = "0123456789abcdef";
  out += '"';
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += "\\u00";
          out += hex[(c >> 4) & 0xf];
          out += hex[c & 0xf];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

void appendStrings(std::string& out, const std::vector<std::string>& list) {
  out += '[';
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i) out += ',';
    appendString(out, list[i]);
  }
  out += ']';
}

// Each field as toJson writes it; `before`, when given, leaves out the fields equal to its own.
std::string stateText(const GameState& s, const GameState* before) {
  std::string out;
  // A rough size to spare repeated growth, not a limit: ten list entries in total reserve 1024 +
  // 480 = 1504 bytes, and longer texts still fit because the string grows.
  out.reserve(1024 + 48 * (s.visited.size() + s.flags.size() + s.inventory.size() + s.journal.size() + s.log.size()));
  out += '{';
  // Decides whether a field is written and, if so, has already put down the comma and the name
  // when it returns true. The caller must append the value straight away, or the text is no longer
  // valid JSON.
  auto field = [&](const char* name, bool same) {
    if (before && same) return false;
    // A length of 1 means only the opening brace is there, so the first field written gets no
    // comma, whichever field that is.
    if (out.size() > 1) out += ',';
    out += '"';
    out += name;
    out += "\":";
    return true;
  };
  // The test for before is needed here as well as inside field, because the argument is evaluated
  // ahead of the call and would otherwise read through a null pointer.
  if (field("scene", before && before->scene == s.scene)) appendString(out, s.scene);
  if (field("visited", before && before->visited == s.visited)) appendStrings(out, s.visited);
  if (field("flags", before && before->flags == s.flags)) appendStrings(out, s.flags);
  if (field("inventory", before && before->inventory == s.inventory)) appendStrings(out, s.inventory);
  if (field("journal", before && before->journal == s.journal)) {
    out += '[';
    for (std::size_t i = 0; i < s.journal.size(); ++i) {
      const JournalEntry& e = s.journal[i];
      out += i ? ",{\"ticks\":" : "{\"ticks\":";
      out += std::to_string(e.ticks);
      out += ",\"key\":";
      appendString(out, e.key);
      for (auto it = e.extra.begin(); it != e.extra.end(); ++it) {
        out += ',';
        appendString(out, it.key());
        out += ':';
        // Compact output with non-ASCII text left as it is. The replace handler puts a replacement
        // character where bytes are not valid UTF-8; nlohmann's default would throw in the middle
        // of a save.
        out += it.value().dump(-1, ' ', false, Json::error_handler_t::replace);
      }
      out += '}';
    }
    out += ']';
  }
  if (field("log", before && before->log == s.log)) appendStrings(out, s.log);
  if (field("ticks", before && before->ticks == s.ticks)) out += std::to_string(s.ticks);
  if (field("rotation", before && before->rotation == s.rotation)) out += std::to_string(s.rotation);
  if (field("counters", before && before->counters == s.counters)) {
    out += '{';
    for (std::size_t i = 0; i < s.counters.size(); ++i) {
      if (i) out += ',';
      appendString(out, s.counters[i].first);
      out += ':' + std::to_string(s.counters[i].second);
    }
    out += '}';
  }
  // Puzzles are compared as one value, so a change in a single puzzle writes the whole record
  // again.
  if (field("puzzles", before && before->puzzles == s.puzzles)) out += s.puzzles.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (field("ended", before && before->ended == s.ended)) appendString(out, s.ended);
  out += '}';
  return out;
}

}  // namespace

namespace detail {
void appendJsonString(std::string& out, std::string_view text) { appendString(out, text); }
}  // namespace detail

std::string toJsonText(const GameState& s) { return stateText(s, nullptr); }

// A changed field appears with its full new value, not as a delta: one more flag writes the entire
// flags list. Two equal states give {}.
std::string changedJsonText(const GameState& s, const GameState& before) { return stateText(s, &before); }

// Only the outer record is required. An absent field becomes an empty text, an empty list or 0, so
// a state that lacks some of the fields still loads.
GameState stateFromJson(const Json& json) {
  detail::Reader r(json, "state");
  if (!r.present() || !json.is_object()) r.fail("expected a record");
  auto strings = [](const detail::Reader& list) {
    return list.list<std::string>([](const detail::Reader& e) { return e.str(); });
  };
  GameState s;
  s.scene = r.opt("scene").strOr("");
  s.visited = strings(r.opt("visited"));
  s.flags = strings(r.opt("flags"));
  s.inventory = strings(r.opt("inventory"));
  s.journal = r.opt("journal").list<JournalEntry>([](const detail::Reader& e) {
    e.object();
    // Unlike the outer fields, ticks and key are read with at instead of opt: an entry has no
    // default for them.
    return JournalEntry{e.at("ticks").integer(), e.at("key").str(), journalExtra(e.json())};
  });
  s.log = strings(r.opt("log"));
  s.ticks = r.opt("ticks").present() ? r.opt("ticks").integer() : 0;
  s.rotation = r.opt("rotation").present() ? r.opt("rotation").integer() : 0;
  r.opt("counters").forEach([&](const std::string& name, const detail::Reader& value) {
    s.counters.emplace_back(name, value.integer());
  });
  // Puzzle states are checked to be a record but not looked into; their contents stay raw Json.
  // Without the key, the value a new GameState starts with remains.
  if (auto p = r.opt("puzzles"); p.present()) {
    p.object();
    s.puzzles = p.json();
  }
  s.ended = r.opt("ended").strOr("");
  return s;
}

// ─── Conditions ──────────────────────────────────────────────────────────────────────────────────

namespace {

bool tokenHolds(const GameState& state, std::string_view token) {
  bool negated = !token.empty() && token.front() == '!';
  // The exclamation mark goes first, so that !has:key is then recognised as an inventory test and
  // holds while the key is not carried. Only one mark is removed: !!lit asks for the absence of a
  // flag named !lit.
  if (negated) token.remove_prefix(1);
  bool holds = token.starts_with("has:") ? contains(state.inventory, token.substr(4)) : contains(state.flags, token);
  return holds != negated;
}

}  // namespace

// The tokens are joined by "and", and an empty condition holds.
bool conditionHolds(const GameState& state, const Condition& condition) {
  return std::all_of(condition.begin(), condition.end(),
                     [&](const std::string& token) { return tokenHolds(state, token); });
}

bool conditionHolds(const GameState& state, const Json& condition) {
  // Anything but a list counts as no condition and holds. Inside a list it is the other way round:
  // a token that is not a text makes the whole condition fail.
  if (!condition.is_array()) return true;
  return std::all_of(condition.begin(), condition.end(), [&](const Json& token) {
    return token.is_string() && tokenHolds(state, token.get_ref<const std::string&>());
  });
}

// ─── Queries ─────────────────────────────────────────────────────────────────────────────────────

const Scene* findScene(const CaseDefinition& game, const std::string& id) { return game.scenes.find(id); }

std::vector<const Hotspot*> visibleHotspots(const CaseDefinition& game, const GameState& state) {
  return visibleHotspots(game, state, state.scene);
}

// The hotspots come in the order the scene declares them, and an unknown scene gives an empty
// list. The pointers lead into the case, so it must outlive them with its scenes unchanged.
std::vector<const Hotspot*> visibleHotspots(const CaseDefinition& game, const GameState& state,
                                            const std::string& sceneId) {
  std::vector<const Hotspot*> out;
  if (const Scene* scene = findScene(game, sceneId))
    for (const auto& h : scene->hotspots)
      if (conditionHolds(state, h.when)) out.push_back(&h);
  return out;
}

const Hotspot* findVisibleHotspot(const CaseDefinition& game, const GameState& state, const std::string& id) {
  const Scene* scene = findScene(game, state.scene);
  if (!scene) return nullptr;
  // A hidden hotspot does not end the search, so hotspots with the same id can take turns through
  // their conditions; the first one that is visible is returned.
  for (const auto& h : scene->hotspots)
    if (h.id == id && conditionHolds(state, h.when)) return &h;
  return nullptr;
}

// Only the first branch whose condition holds is taken, so the order of branches is their
// priority. An empty list may mean a hidden or unknown hotspot, no matching branch, or a branch
// without actions.
ActionList clickActions(const CaseDefinition& game, const GameState& state, const std::string& hotspotId) {
  if (const Hotspot* h = findVisibleHotspot(game, state, hotspotId))
    for (const auto& branch : h->click)
      if (conditionHolds(state, branch.when)) return branch.actions;
  return {};
}

// Asks about the case, not about a moment in play: the conditions of hotspots and branches are
// ignored, so a zoom that is still hidden counts too.
bool isZoomTarget(const CaseDefinition& game, const std::string& sceneId) {
  for (const auto& [id, scene] : game.scenes)
    for (const auto& h : scene.hotspots) {
      if (h.kind != HotspotKind::Zoom) continue;
      for (const auto& branch : h.click)
        for (const auto& action : branch.actions)
          if (action.kind() == ActionKind::Goto && *action.goTo == sceneId) return true;
    }
  return false;
}

std::vector<ObjectiveView> objectiveList(const CaseDefinition& game, const GameState& state) {
  std::vector<ObjectiveView> out;
  for (const auto& o : game.objectives)
    if (conditionHolds(state, o.when)) out.push_back({o.text, conditionHolds(state, o.done)});
  return out;
}

const Hint* currentHint(const CaseDefinition& game, const GameState& state) {
  for (const auto& h : game.hints)
    if (conditionHolds(state, h.when)) return &h;
  return nullptr;
}

std::string hintText(const CaseDefinition& game, const GameState& state) {
  const Hint* h = currentHint(game, state);
  return h ? h->text : std::string();
}

ItemView itemView(const CaseDefinition& game, const GameState& state, const std::string& itemId) {
  const Item* item = game.items.find(itemId);
  // The other queries answer an unknown id with an empty result or nullptr; here it is a fault.
  if (!item) throw CaseFault("unknown item " + itemId);
  ItemView view{itemId, item->name, item->desc, item->icon, item->pages};
  for (const auto& v : item->variants) {
    if (!conditionHolds(state, v.when)) continue;
    if (v.desc) view.desc = *v.desc;
    if (v.icon) view.icon = *v.icon;
    if (v.pages) view.pages = *v.pages;
    // Only the first matching variant applies, and it replaces just the fields it has: one with a
    // desc alone keeps the item's own icon and pages. The name does not vary.
    break;
  }
  return view;
}

std::vector<EvidenceView> evidenceList(const CaseDefinition& game, const GameState& state) {
  std::vector<EvidenceView> out;
  for (const auto& e : game.notes.evidence) out.push_back({e.flag, e.name, e.text, state.hasFlag(e.flag)});
  return out;
}

std::vector<PersonView> peopleList(const CaseDefinition& game, const GameState& state) {
  std::vector<PersonView> out;
  for (const auto& p : game.notes.people) {
    if (!conditionHolds(state, p.when)) continue;
    bool extra = p.extra && conditionHolds(state, p.extra->when);
    out.push_back({p.id, p.name, p.role, p.text, extra ? p.extra->text : std::string()});
  }
  return out;
}

// Lists where a scene can ever lead, with conditions ignored and repeated targets kept. Exits come
// first, then the gotos of hotspot clicks; gotos in use branches or in onFirstEnter are not
// collected.
std::vector<std::string> sceneLinks(const CaseDefinition& game, const std::string& sceneId) {
  std::vector<std::string> out;
  const Scene* scene = findScene(game, sceneId);
  if (!scene) return out;
  for (const auto& e : scene->exits)
    if (e.to) out.push_back(*e.to);
  for (const auto& h : scene->hotspots)
    for (const auto& branch : h.click)
      for (const auto& action : branch.actions)
        if (action.kind() == ActionKind::Goto) out.push_back(*action.goTo);
  return out;
}

Json toJson(const ObjectiveView& v) { return Json{{"text", v.text}, {"done", v.done}}; }

Json toJson(const ItemView& v) {
  return Json{{"id", v.id}, {"name", v.name}, {"desc", v.desc}, {"icon", v.icon}, {"pages", v.pages}};
}

Json toJson(const EvidenceView& v) {
  return Json{{"flag", v.flag}, {"name", v.name}, {"text", v.text}, {"found", v.found}};
}

Json toJson(const PersonView& v) {
  return Json{{"id", v.id}, {"name", v.name}, {"role", v.role}, {"text", v.text}, {"extra", v.extra}};
}

}  // namespace velmora
