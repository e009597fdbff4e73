// Preparation: every text of the authored case is replaced by a key derived from its place, and the
// English text goes into the string table under that key.
//
// Sections
//   1. Registering     Keyer: the table under construction and the per-field rule
//   2. Actions         action lists, branch lists, stories
//   3. Puzzle params   text paths through the type's params
//   4. Case parts      one function per part of the case
//   5. prepareCase     the parts in the order their keys enter the table
//
// A key follows from a text's position, so inserting a branch before a text changes its key: the
// translations and the voice files are filed under the same keys and must follow.

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "velmora/content/text.hpp"

namespace velmora {

namespace {

// ─── 1. Registering ──────────────────────────────────────────────────────────────────────────────

class Keyer {
 public:
  explicit Keyer(StringTable& table) : table_(table) {}

  // Files `field` under `key` and leaves the key in the field. Shared document namespaces register
  // one key from several places, which is fine as long as the text agrees.
  void text(const std::string& key, std::string& field) {
    if (const std::string* known = table_.find(key)) {
      if (*known != field) throw CaseFault("text key " + key + " is produced twice with different text");
    } else {
      table_.put(key, field);
    }
    field = key;
  }

  void nonEmpty(const std::string& key, std::optional<std::string>& field) {
    if (field && !field->empty()) text(key, *field);
  }

 private:
  StringTable& table_;
};

// ─── 2. Actions ──────────────────────────────────────────────────────────────────────────────────

void keyActionList(Keyer& keys, const std::string& prefix, ActionList& actions) {
  // A record counts for every text kind it carries, not only for the kind it is classified as.
  const auto carrying = [&](auto member) {
    return static_cast<std::size_t>(
        std::count_if(actions.begin(), actions.end(), [&](const Action& a) { return (a.*member).has_value(); }));
  };
  const std::size_t says = carrying(&Action::say);
  const std::size_t journals = carrying(&Action::journal);
  const std::size_t docs = carrying(&Action::doc);
  std::size_t say = 0, entry = 0, shown = 0;
  for (Action& action : actions) {
    if (action.say) keys.text(prefix + ".say" + ordinalSuffix(says, ++say), *action.say);
    if (action.journal) keys.text(prefix + ".journal" + ordinalSuffix(journals, ++entry), *action.journal);
    if (action.doc) {
      const std::string d = prefix + ".doc" + ordinalSuffix(docs, ++shown);
      keys.text(d + ".title", action.doc->title);
      keys.nonEmpty(d + ".caption", action.doc->caption);
    }
  }
}

void keyBranchList(Keyer& keys, const std::string& prefix, BranchList& branches) {
  if (branches.size() == 1) {
    keyActionList(keys, prefix, branches.front().actions);
    return;
  }
  for (std::size_t i = 0; i < branches.size(); ++i) {
    keyActionList(keys, prefix + ".b" + std::to_string(i), branches[i].actions);
  }
}

void keyStory(Keyer& keys, std::optional<StoryRecord>& story, const std::string& kind) {
  if (!story) return;
  const std::string prefix = "story." + kind;
  keys.text(prefix + ".heading", story->heading);
  for (std::size_t n = 0; n < story->pages.size(); ++n) {
    keys.text(prefix + "." + std::to_string(n + 1), story->pages[n]);
  }
  keys.text(prefix + ".finish", story->finish);
}

// ─── 3. Puzzle params ────────────────────────────────────────────────────────────────────────────

std::vector<std::string> splitPath(const std::string& path) {
  std::vector<std::string> segments;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = path.find('.', start);
    segments.push_back(path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) return segments;
    start = dot + 1;
  }
}

// A missing field or a value of the wrong shape simply holds no text: params belong to the type.
void keyTextPath(Keyer& keys, Json& node, const std::vector<std::string>& segments, std::size_t at,
                 const std::string& key) {
  if (at == segments.size()) {
    if (node.is_string()) keys.text(key, node.get_ref<std::string&>());
    return;
  }
  const std::string& segment = segments[at];
  if (segment == "*") {
    if (!node.is_array()) return;
    for (std::size_t i = 0; i < node.size(); ++i) {
      keyTextPath(keys, node[i], segments, at + 1, key + "." + std::to_string(i + 1));
    }
  } else if (node.is_object() && node.contains(segment)) {
    keyTextPath(keys, node[segment], segments, at + 1, key + "." + segment);
  }
}

// ─── 4. Case parts ───────────────────────────────────────────────────────────────────────────────

// OrderedMap hands out its entries read-only, so a map is keyed by rebuilding it in its own order.
template <class T, class KeyEntry>
void rekeyMap(OrderedMap<T>& map, KeyEntry keyEntry) {
  OrderedMap<T> keyed;
  for (auto [id, value] : map) {
    keyEntry(id, value);
    keyed.put(id, std::move(value));
  }
  map = std::move(keyed);
}

void keyInterface(Keyer& keys, CaseDefinition& game, const StringTable& interface) {
  StringTable merged = interface;
  for (const auto& [key, text] : game.ui) merged.put(key, text);
  for (const auto& [key, text] : merged) {
    std::string field = text;
    keys.text(key, field);
  }
  game.ui = {};
}

void keyOpening(Keyer& keys, CaseDefinition& game) {
  keys.text("game.title", game.title);
  keys.text("game.subtitle", game.subtitle);
  keyStory(keys, game.intro, "intro");
  keys.nonEmpty("story.opening", game.start.opening);
  keys.nonEmpty("story.first_journal", game.start.journal);
}

void keyNotes(Keyer& keys, Notes& notes) {
  keys.text("case.title", notes.title);
  keys.nonEmpty("case.notebook", notes.notebook);
  for (Person& person : notes.people) {
    const std::string p = "people." + person.id;
    keys.text(p + ".name", person.name);
    keys.text(p + ".role", person.role);
    keys.text(p + ".text", person.text);
    if (person.extra) keys.text(p + ".extra", person.extra->text);
  }
  for (Evidence& card : notes.evidence) {
    keys.text("evidence." + card.flag + ".name", card.name);
    keys.text("evidence." + card.flag + ".text", card.text);
  }
}

void keyItem(Keyer& keys, const std::string& id, Item& item) {
  const std::string i = "item." + id;
  keys.text(i + ".name", item.name);
  keys.text(i + ".desc", item.desc);
  const auto described = [](const ItemVariant& v) { return v.desc && !v.desc->empty(); };
  const auto count = static_cast<std::size_t>(std::count_if(item.variants.begin(), item.variants.end(), described));
  std::size_t k = 0;
  for (ItemVariant& variant : item.variants) {
    if (described(variant)) keys.text(i + ".desc_alt" + ordinalSuffix(count, ++k), *variant.desc);
  }
}

// Image, surface and video layers carry no text; every other layer is drawn as a decal.
bool isDecal(const Overlay& overlay) {
  return overlay.type != "image" && overlay.type != "surface" && overlay.type != "video";
}

void keyScene(Keyer& keys, const std::string& id, Scene& scene) {
  const std::string s = "scene." + id;
  keys.text(s + ".name", scene.name);
  keyActionList(keys, s + ".on_first_enter", scene.onFirstEnter);
  keyActionList(keys, s + ".on_leave", scene.onLeave);
  for (Exit& exit : scene.exits) {
    const std::string at = s + ".exit." + std::string(nameOf(exit.dir));
    keys.text(at, exit.label);
    keyActionList(keys, at, exit.actions);
  }
  for (Overlay& overlay : scene.overlays) {
    // A decal's text names its own key, so it is found by the same key wherever the decal moves.
    if (isDecal(overlay) && overlay.text) keys.text(overlay.text->key, overlay.text->text);
  }
  for (Hotspot& hotspot : scene.hotspots) {
    const std::string h = s + "." + hotspot.id;
    keys.text(h + ".name", hotspot.name);
    keyBranchList(keys, h + ".click", hotspot.click);
    rekeyMap(hotspot.use,
             [&](const std::string& item, BranchList& branches) { keyBranchList(keys, h + ".use." + item, branches); });
  }
}

void keyCombosAndGeneric(Keyer& keys, CaseDefinition& game) {
  for (Combo& combo : game.combos) keyActionList(keys, "combo." + combo.a + "." + combo.b, combo.actions);
  for (std::size_t n = 0; n < game.genericUse.size(); ++n) {
    keys.text("generic.use." + std::to_string(n + 1), game.genericUse[n]);
  }
  for (std::size_t n = 0; n < game.genericCombine.size(); ++n) {
    keys.text("generic.combine." + std::to_string(n + 1), game.genericCombine[n]);
  }
}

void keyPuzzle(Keyer& keys, const std::string& id, Puzzle& puzzle, const PuzzleTypes& types) {
  const auto type = types.find(puzzle.type);
  if (type == types.end()) throw CaseFault("puzzle " + id + " has unknown type " + puzzle.type);
  for (const std::string& path : type->second.textFields) {
    keyTextPath(keys, puzzle.params, splitPath(path), 0, "puzzle." + id);
  }
  rekeyMap(puzzle.on, [&](const std::string& outcome, BranchList& branches) {
    keyBranchList(keys, "puzzle." + id + ".on." + outcome, branches);
  });
}

void keyClosing(Keyer& keys, CaseDefinition& game) {
  keyStory(keys, game.epilogue, "epilogue");
  for (Rank& rank : game.ranks) {
    const std::string r = "rank." + rankSlug(rank.title);
    keys.text(r + ".title", rank.title);
    keys.text(r + ".text", rank.text);
  }
  for (std::size_t n = 0; n < game.objectives.size(); ++n) {
    keys.text("objective." + std::to_string(n + 1), game.objectives[n].text);
  }
  for (std::size_t n = 0; n < game.hints.size(); ++n) {
    keys.text("hint." + std::to_string(n + 1), game.hints[n].text);
  }
}

// Blocks with a `literal`, or with only a `key`, are left alone: the latter show the text that
// another block registered under that key.
void keyDocument(Keyer& keys, const std::string& id, Document& document) {
  const std::string ns = document.ns ? *document.ns : id;
  for (TextBlock& block : document.blocks) {
    if (!block.text) continue;
    std::string key = block.key ? *block.key : "doc." + ns + "." + block.name;
    keys.text(key, *block.text);
    block.key = std::move(key);
    block.text.reset();
  }
}

}  // namespace

// ─── 5. prepareCase ──────────────────────────────────────────────────────────────────────────────

std::string ordinalSuffix(std::size_t count, std::size_t ordinal) {
  return count > 1 ? std::to_string(ordinal) : std::string();
}

std::string rankSlug(const std::string& title) {
  std::string slug = title;
  for (char& c : slug) {
    c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return slug;
}

PreparedCase prepareCase(const CaseDefinition& authored, const PuzzleTypes& types, const StringTable& interface) {
  // The copy goes through the case's JSON form, so only what the case format keeps survives.
  PreparedCase prepared{caseFromJson(caseToJson(authored)), {}};
  Keyer keys(prepared.strings);
  CaseDefinition& game = prepared.game;
  keyInterface(keys, game, interface);
  keyOpening(keys, game);
  keyNotes(keys, game.notes);
  rekeyMap(game.items, [&](const std::string& id, Item& item) { keyItem(keys, id, item); });
  rekeyMap(game.scenes, [&](const std::string& id, Scene& scene) { keyScene(keys, id, scene); });
  keyCombosAndGeneric(keys, game);
  rekeyMap(game.puzzles, [&](const std::string& id, Puzzle& puzzle) { keyPuzzle(keys, id, puzzle, types); });
  keyClosing(keys, game);
  rekeyMap(game.documents, [&](const std::string& id, Document& document) { keyDocument(keys, id, document); });
  return prepared;
}

}  // namespace velmora
