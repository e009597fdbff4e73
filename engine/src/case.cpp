// Reading a case from JSON, writing it back, and the authoring constructors.

#include <utility>

#include "velmora/engine/case.hpp"
#include "json_read.hpp"

namespace velmora {

using detail::Reader;

// ─── Actions ─────────────────────────────────────────────────────────────────────────────────────

ActionKind Action::kind() const {
  // The tests run in a fixed order and the first field that is set wins, so an action holding both
  // `say` and `give` reports Say. Presence counts, not content: an empty text or an empty flag
  // list still selects its kind. `hint` is a plain bool and counts when true.
  if (say) return ActionKind::Say;
  if (set) return ActionKind::Set;
  if (unset) return ActionKind::Unset;
  if (give) return ActionKind::Give;
  if (remove) return ActionKind::Remove;
  if (goTo) return ActionKind::Goto;
  if (journal) return ActionKind::Journal;
  if (doc) return ActionKind::Doc;
  if (puzzle) return ActionKind::Puzzle;
  if (hint) return ActionKind::Hint;
  if (count) return ActionKind::Count;
  if (end) return ActionKind::End;
  // Reached when no field is set, as for a default-constructed Action.
  return ActionKind::None;
}

// Returns the chapters by value. Without an atlas of its own, the case gets one chapter, "Scenes",
// with one unnamed location that lists every scene id in the order of the scene map. Scenes "hall"
// and "attic", stored in that order, give the list hall, attic.
std::vector<AtlasChapter> atlasOf(const CaseDefinition& game) {
  // An atlas that is present but has no chapters is returned as it is; the fallback is only for a
  // case without one.
  if (game.atlas) return *game.atlas;
  AtlasLocation all;
  for (const auto& [id, scene] : game.scenes) all.scenes.push_back(id);
  return {AtlasChapter{"Scenes", {std::move(all)}}};
}

// ─── Reading ─────────────────────────────────────────────────────────────────────────────────────

namespace {

// Yields a plain list, which cannot show whether the key was there. Callers for which that
// matters, such as `set`, `unset` and a variant's `pages`, test present() first and store the
// result in an optional.
std::vector<std::string> readStrings(const Reader& r) { return r.list<std::string>([](const Reader& e) { return e.str(); }); }

DocAction readDocAction(const Reader& r) {
  DocAction d;
  d.title = r.at("title").str();
  d.pages = readStrings(r.opt("pages"));
  d.caption = r.optStr("caption");
  return d;
}

// Every known field is read independently, and nothing here demands exactly one. An action with
// several fields keeps them all: toJson writes them all back, while kind() names just the first in
// its own order. A new action field needs a line here, in kind() and in toJson.
Action readAction(const Reader& r) {
  r.object();
  Action a;
  a.say = r.optStr("say");
  // The test keeps an absent list apart from an empty one. Without it every action would carry a
  // `set` list, and kind() would answer Set for anything that has no `say`.
  if (auto v = r.opt("set"); v.present()) a.set = readStrings(v);
  if (auto v = r.opt("unset"); v.present()) a.unset = readStrings(v);
  a.give = r.optStr("give");
  a.remove = r.optStr("remove");
  a.goTo = r.optStr("goto");
  a.journal = r.optStr("journal");
  if (auto v = r.opt("doc"); v.present()) a.doc = readDocAction(v);
  a.puzzle = r.optStr("puzzle");
  // Only the presence of the key is read, not its value; toJson writes it back as true.
  a.hint = r.opt("hint").present();
  a.count = r.optStr("count");
  a.end = r.optStr("end");
  return a;
}

ActionList readActions(const Reader& r) { return r.list<Action>(readAction); }
Condition readCondition(const Reader& r) { return readStrings(r); }

// The JSON keys `if` and `do` are C++ keywords, so the fields are called `when` and `actions`,
// here and in the other records that have them. `goto` becomes `goTo` for the same reason.
Branch readBranch(const Reader& r) {
  r.object();
  return Branch{readCondition(r.opt("if")), readActions(r.at("do"))};
}

BranchList readBranches(const Reader& r) { return r.list<Branch>(readBranch); }

Point readPoint(const Reader& r) {
  auto numbers = r.list<double>([](const Reader& e) { return e.number(); });
  // The size is checked before the indexing below, which relies on fail() not returning. [0.5] and
  // [0.1, 0.2, 0.3] are both refused.
  if (numbers.size() != 2) r.fail("expected a point [x, y]");
  return {numbers[0], numbers[1]};
}

Polygon readPolygon(const Reader& r) { return r.list<Point>(readPoint); }

// Builds a map by running readValue on each entry's value, in the order in which forEach hands the
// entries over. That order shows later: atlasOf and mapJson walk the map as it was filled.
template <class T, class F>
OrderedMap<T> readMap(const Reader& r, F&& readValue) {
  OrderedMap<T> map;
  r.forEach([&](const std::string& key, const Reader& value) { map.put(key, readValue(value)); });
  return map;
}

// `to` is optional, so an exit may have no target scene and carry just its actions. The direction
// is matched against the names of ExitDir, with "direction" as the word for the error message.
Exit readExit(const Reader& r) {
  r.object();
  Exit e;
  e.dir = r.at("dir").named<ExitDir>("direction");
  e.to = r.optStr("to");
  e.label = r.at("label").str();
  e.actions = readActions(r.opt("do"));
  return e;
}

Hotspot readHotspot(const Reader& r) {
  r.object();
  Hotspot h;
  h.id = r.at("id").str();
  h.name = r.at("name").str();
  h.shape = readPolygon(r.at("shape"));
  // Without a `kind` the hotspot keeps the default that Hotspot itself declares, so that default
  // is part of how case files are read.
  if (Reader kind = r.opt("kind"); kind.present()) h.kind = kind.named<HotspotKind>("kind");
  h.when = readCondition(r.opt("if"));
  h.click = readBranches(r.opt("click"));
  h.use = readMap<BranchList>(r.opt("use"), readBranches);
  return h;
}

// Reads a list of exactly N numbers into a fixed array. A `rect` is read with N = 4, so [1, 2, 3]
// fails with "expected 4 numbers". The copy loop relies on fail() not returning, since it indexes
// up to N − 1.
template <std::size_t N>
std::array<double, N> readNumbers(const Reader& r) {
  auto numbers = r.list<double>([](const Reader& e) { return e.number(); });
  if (numbers.size() != N) r.fail("expected " + std::to_string(N) + " numbers");
  std::array<double, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = numbers[i];
  return out;
}

// The numeric settings are optionals, so a given 0 stays distinct from a setting that was left
// out, and overlayJson can leave out exactly what was absent. Nothing here ties the fields to
// `type`: any mixture is accepted and kept.
Overlay readOverlay(const Reader& r) {
  r.object();
  Overlay o;
  o.type = r.opt("type").strOr("");
  o.when = readCondition(r.opt("if"));
  o.image = r.optStr("image");
  if (auto v = r.opt("rect"); v.present()) o.rect = readNumbers<4>(v);
  o.view = r.optStr("view");
  if (auto v = r.opt("quad"); v.present()) o.quad = readPolygon(v);
  o.glare = r.optNumber("glare");
  o.tint = r.optNumber("tint");
  o.video = r.optStr("video");
  o.every = r.optNumber("every");
  if (auto v = r.opt("firstWithin"); v.present()) o.firstWithin = readNumbers<2>(v);
  o.mask = r.optStr("mask");
  o.x = r.optNumber("x");
  o.y = r.optNumber("y");
  o.scale = r.optNumber("scale");
  o.rot = r.optNumber("rot");
  // `blur` and `marks` are kept as raw JSON and written back unchanged; their shape is not checked
  // here.
  o.blur = r.optJson("blur");
  o.marks = r.optJson("marks");
  // Once a text is present, its missing parts become "" or 0 and can no longer be told from given
  // ones. A text with just {"key": "k"} is therefore written back by overlayJson with all eight
  // fields.
  if (auto v = r.opt("text"); v.present()) {
    v.object();
    DecalText t;
    t.key = v.opt("key").strOr("");
    t.text = v.opt("text").strOr("");
    t.x = v.opt("x").numberOr(0);
    t.y = v.opt("y").numberOr(0);
    t.size = v.opt("size").numberOr(0);
    t.rot = v.opt("rot").numberOr(0);
    t.font = v.opt("font").strOr("");
    t.color = v.opt("color").strOr("");
    o.text = std::move(t);
  }
  return o;
}

// `hotspots` is asked for with at(), unlike the overlays, exits and action lists, which go through
// opt(). sceneJson matches this by writing the hotspots even when there are none.
Scene readScene(const Reader& r) {
  r.object();
  Scene s;
  s.name = r.at("name").str();
  s.image = r.at("image").str();
  s.overlays = r.opt("overlays").list<Overlay>(readOverlay);
  s.exits = r.opt("exits").list<Exit>(readExit);
  s.hotspots = r.at("hotspots").list<Hotspot>(readHotspot);
  s.onFirstEnter = readActions(r.opt("onFirstEnter"));
  s.onLeave = readActions(r.opt("onLeave"));
  return s;
}

// A variant holds only replacements, so desc, icon and pages are all optional. An empty `pages`
// list is a replacement too, different from no `pages` at all, which is why present() is tested.
ItemVariant readVariant(const Reader& r) {
  r.object();
  ItemVariant v;
  v.when = readCondition(r.opt("if"));
  v.desc = r.optStr("desc");
  v.icon = r.optStr("icon");
  if (auto x = r.opt("pages"); x.present()) v.pages = readStrings(x);
  return v;
}

Item readItem(const Reader& r) {
  r.object();
  Item i;
  i.name = r.at("name").str();
  i.desc = r.at("desc").str();
  i.icon = r.at("icon").str();
  i.pages = readStrings(r.opt("pages"));
  i.variants = r.opt("variants").list<ItemVariant>(readVariant);
  return i;
}

// `text`, `literal` and `key` are read side by side, and no rule here says that just one may be
// given. Position, size and style fall back to 0 or "", whereas `lineHeight`, `rot` and `blur`
// stay absent when not given.
TextBlock readBlock(const Reader& r) {
  r.object();
  TextBlock b;
  b.name = r.opt("name").strOr("");
  b.text = r.optStr("text");
  b.literal = r.optStr("literal");
  b.key = r.optStr("key");
  b.x = r.opt("x").numberOr(0);
  b.y = r.opt("y").numberOr(0);
  b.w = r.opt("w").numberOr(0);
  b.h = r.opt("h").numberOr(0);
  b.font = r.opt("font").strOr("");
  b.size = r.opt("size").numberOr(0);
  b.color = r.opt("color").strOr("");
  b.align = r.opt("align").strOr("");
  b.lineHeight = r.optNumber("lineHeight");
  b.rot = r.optNumber("rot");
  if (auto v = r.opt("blur"); v.present()) b.blur = v.boolean();
  return b;
}

Document readDocument(const Reader& r) {
  r.object();
  Document d;
  // A document without a size keeps the default of Document. documentJson writes the size in any
  // case, so the default then appears in the output.
  if (auto v = r.opt("size"); v.present()) d.size = readNumbers<2>(v);
  d.rot = r.opt("rot").numberOr(0);
  d.surface = r.optJson("surface");
  d.outline = r.optJson("outline");
  d.marks = r.optJson("marks");
  d.overlay = r.optJson("overlay");
  d.blocks = r.opt("blocks").list<TextBlock>(readBlock);
  if (auto v = r.opt("crop"); v.present()) {
    v.object();
    // `of` is asked for with at() and the outline with opt(), so a crop can name its source
    // without giving a shape.
    d.crop = DocumentCrop{v.at("of").str(), readPolygon(v.opt("outline"))};
  }
  d.photo = r.optStr("photo");
  d.ns = r.optStr("ns");
  return d;
}

Puzzle readPuzzle(const Reader& r) {
  r.object();
  Puzzle p;
  p.type = r.at("type").str();
  // The parameters stay raw JSON because their shape belongs to the puzzle type. The one demand
  // made here is that they form a record; checking their content is left to the `issues` function
  // of the type.
  p.params = r.at("params").json();
  // The value is looked up again so that the failure is raised on the reader for `params` rather
  // than on the one for the whole puzzle.
  if (!p.params.is_object()) r.at("params").fail("expected a record");
  p.on = readMap<BranchList>(r.opt("on"), readBranches);
  return p;
}

StoryRecord readStory(const Reader& r) {
  r.object();
  StoryRecord s;
  s.heading = r.opt("heading").strOr("");
  s.background = r.opt("background").strOr("");
  s.pages = readStrings(r.opt("pages"));
  s.finish = r.opt("finish").strOr("");
  s.video = r.optStr("video");
  return s;
}

Notes readNotes(const Reader& r) {
  r.object();
  Notes n;
  n.title = r.at("title").str();
  n.evidence = r.opt("evidence").list<Evidence>([](const Reader& e) {
    e.object();
    return Evidence{e.at("flag").str(), e.at("name").str(), e.at("text").str()};
  });
  n.people = r.opt("people").list<Person>([](const Reader& e) {
    e.object();
    // The braces fill the fields in declaration order, with `extra` empty at first because it
    // needs a check of its own. Reordering the fields of Person or Evidence would silently swap
    // texts here, as most of them are strings.
    Person p{e.at("id").str(), e.at("name").str(), e.at("role").str(), e.at("text").str(),
             readCondition(e.opt("if")), std::nullopt};
    if (auto x = e.opt("extra"); x.present()) {
      // The extra text has its own condition, separate from the one that decides about the
      // person's entry.
      x.object();
      p.extra = PersonExtra{readCondition(x.opt("if")), x.at("text").str()};
    }
    return p;
  });
  n.notebook = r.optStr("notebook");
  return n;
}

// Clock and score are independent, and a part that is missing stays nullopt. That is what makes
// the scoring functions answer "no clock" or 0, so an empty record is a valid set of rules.
Rules readRules(const Reader& r) {
  r.object();
  Rules rules;
  if (auto c = r.opt("clock"); c.present()) {
    c.object();
    ClockRule clock;
    clock.date = c.optStr("date");
    // Start and cap are minutes after midnight: 991 is 16 × 60 + 31, that is 16:31. All three
    // numbers are read as integers, unlike the score's numbers below, which may have fractions.
    clock.start = c.at("start").integer();
    clock.ticksPerMinute = c.at("ticksPerMinute").integer();
    clock.cap = c.at("cap").integer();
    rules.clock = clock;
  }
  if (auto s = r.opt("score"); s.present()) {
    s.object();
    ScoreRule score;
    score.base = s.opt("base").numberOr(0);
    score.bonus = s.opt("bonus").numberOr(0);
    if (auto o = s.opt("optional"); o.present()) {
      o.object();
      score.optionalFlags = readStrings(o.opt("flags"));
      score.optionalWeight = o.opt("weight").numberOr(0);
    }
    // Naming a counter is what switches the penalty on: penaltyCounter stays nullopt without this
    // record, and rulesJson uses it to decide whether to write a penalty at all.
    if (auto p = s.opt("penalty"); p.present()) {
      p.object();
      score.penaltyCounter = p.at("counter").str();
      score.penaltyEach = p.opt("each").numberOr(0);
      score.penaltyMax = p.opt("max").numberOr(0);
    }
    rules.score = score;
  }
  return rules;
}

// The map keeps the members in the order they were read, and this is the party's order that
// activeMembers follows. `lead` is stored as plain text and is not compared with the member ids
// here.
Party readParty(const Reader& r) {
  r.object();
  Party p;
  p.members = readMap<PartyMember>(r.at("members"), [](const Reader& m) {
    m.object();
    return PartyMember{m.opt("portrait").strOr(""), readCondition(m.opt("if"))};
  });
  p.lead = r.at("lead").str();
  p.flavours = readMap<std::string>(r.opt("flavours"), [](const Reader& f) { return f.str(); });
  return p;
}

// A location's name may be missing and then reads as "", the same as in the single location that
// atlasOf makes up.
std::vector<AtlasChapter> readAtlas(const Reader& r) {
  return r.list<AtlasChapter>([](const Reader& c) {
    c.object();
    return AtlasChapter{c.at("name").str(), c.opt("locations").list<AtlasLocation>([](const Reader& l) {
                          l.object();
                          return AtlasLocation{l.opt("name").strOr(""), readStrings(l.opt("scenes"))};
                        })};
  });
}

}  // namespace

// Reads the case top down from a reader rooted at "case". Each record is read on its own: ids that
// point elsewhere, such as the start scene, exit targets, combo items or hint targets, are stored
// as text and not looked up. A new field also needs its counterpart in caseToJson, or it is lost
// when the case is written.
CaseDefinition caseFromJson(const Json& json) {
  Reader r(json, "case");
  r.object();
  CaseDefinition c;
  c.id = r.at("id").str();
  c.title = r.at("title").str();
  c.subtitle = r.at("subtitle").str();
  {
    auto s = r.at("start");
    s.object();
    c.start.scene = s.at("scene").str();
    c.start.journal = s.optStr("journal");
    c.start.opening = s.optStr("opening");
    c.start.video = s.optStr("video");
  }
  if (auto v = r.opt("intro"); v.present()) c.intro = readStory(v);
  if (auto v = r.opt("epilogue"); v.present()) c.epilogue = readStory(v);
  c.scenes = readMap<Scene>(r.at("scenes"), readScene);
  c.transitions = r.opt("transitions").list<Transition>([](const Reader& t) {
    t.object();
    return Transition{t.at("from").str(), t.at("to").str(), t.at("video").str()};
  });
  c.items = readMap<Item>(r.at("items"), readItem);
  c.combos = r.at("combos").list<Combo>([](const Reader& e) {
    e.object();
    return Combo{e.at("a").str(), e.at("b").str(), readActions(e.at("do"))};
  });
  {
    // The `generic` record is asked for with at(), but its two lists with opt(), so {} is enough.
    auto g = r.at("generic");
    g.object();
    c.genericUse = readStrings(g.opt("use"));
    c.genericCombine = readStrings(g.opt("combine"));
  }
  c.documents = readMap<Document>(r.at("documents"), readDocument);
  c.puzzles = readMap<Puzzle>(r.at("puzzles"), readPuzzle);
  // `if` and `done` are two separate conditions: the first becomes `when`, the second tells
  // whether the objective is finished.
  c.objectives = r.at("objectives").list<Objective>([](const Reader& e) {
    e.object();
    return Objective{e.at("text").str(), readCondition(e.opt("if")), readCondition(e.opt("done"))};
  });
  c.hints = r.at("hints").list<Hint>([](const Reader& e) {
    e.object();
    return Hint{readCondition(e.opt("if")), e.at("text").str(), e.opt("at").list<HintTarget>([](const Reader& t) {
                  t.object();
                  return HintTarget{t.at("scene").str(), t.at("hotspot").str()};
                })};
  });
  c.ranks = r.at("ranks").list<Rank>([](const Reader& e) {
    e.object();
    return Rank{e.at("min").number(), e.at("title").str(), e.at("text").str()};
  });
  c.notes = readNotes(r.at("notes"));
  // The version stays nullopt unless both the record and its `version` are present. The free
  // function saveVersion() then answers 1, so the default lives there and not in the case.
  if (auto s = r.opt("save"); s.present()) {
    s.object();
    if (auto v = s.opt("version"); v.present()) c.saveVersion = v.integer();
  }
  c.rules = readRules(r.at("rules"));
  c.ui = readMap<std::string>(r.opt("ui"), [](const Reader& e) { return e.str(); });
  // Left absent when the file has none. Filling in the fallback here would make caseToJson write
  // an atlas the case never had; atlasOf derives it on demand instead.
  if (auto v = r.opt("atlas"); v.present()) c.atlas = readAtlas(v);
  if (auto v = r.opt("party"); v.present()) c.party = readParty(v);
  return c;
}

// These wrappers run the same readers on a fragment instead of a whole case, so a fragment follows
// the same rules as inside a case file. `path` tells the reader where the fragment sits, as "case"
// does in caseFromJson.
Condition conditionFromJson(const Json& json, const std::string& path) { return readCondition(Reader(json, path)); }
Polygon polygonFromJson(const Json& json, const std::string& path) { return readPolygon(Reader(json, path)); }
Point pointFromJson(const Json& json, const std::string& path) { return readPoint(Reader(json, path)); }
Action actionFromJson(const Json& json, const std::string& path) { return readAction(Reader(json, path)); }
ActionList actionListFromJson(const Json& json, const std::string& path) { return readActions(Reader(json, path)); }
BranchList branchListFromJson(const Json& json, const std::string& path) { return readBranches(Reader(json, path)); }
Hotspot hotspotFromJson(const Json& json, const std::string& path) { return readHotspot(Reader(json, path)); }

// ─── Writing ─────────────────────────────────────────────────────────────────────────────────────

namespace {

// Serves element types that have a toJson of their own. Types with a differently named writer,
// such as Overlay or TextBlock, are looped over by hand. `out` starts as an array, so an empty
// list is written as [].
template <class T>
Json listJson(const std::vector<T>& values) {
  Json out = Json::array();
  for (const auto& v : values) out.push_back(toJson(v));
  return out;
}

// Starts from an object, so an empty map is written as {}. Callers that want the key left out for
// an empty map test empty() themselves.
template <class T, class F>
Json mapJson(const OrderedMap<T>& map, F&& write) {
  Json out = Json::object();
  for (const auto& [key, value] : map) out[key] = write(value);
  return out;
}

Json strings(const std::vector<std::string>& values) { return Json(values); }

// An absent value leaves the key out, while a present empty string is written. Reading the result
// back therefore gives the same optional. The two overloads below do the same for numbers and raw
// JSON.
void putIf(Json& out, const char* key, const std::optional<std::string>& value) {
  if (value) out[key] = *value;
}
void putIf(Json& out, const char* key, const std::optional<double>& value) {
  if (value) out[key] = *value;
}
void putIf(Json& out, const char* key, const std::optional<Json>& value) {
  if (value) out[key] = *value;
}
// `written` is an argument, so the caller builds it before the test runs, even for an empty value,
// where it is thrown away. The test looks at `value`, not at the JSON.
template <class T>
void putNonEmpty(Json& out, const char* key, const T& value, Json written) {
  if (!value.empty()) out[key] = std::move(written);
}

Json pointJson(const Point& p) { return Json::array({p[0], p[1]}); }

// `type` is written even when it is "", whereas the optional settings appear only when set. The
// order of keys follows readOverlay, which makes the two easy to compare when a field is added.
Json overlayJson(const Overlay& o) {
  Json out = Json::object();
  out["type"] = o.type;
  putNonEmpty(out, "if", o.when, strings(o.when));
  putIf(out, "image", o.image);
  if (o.rect) out["rect"] = Json(*o.rect);
  putIf(out, "view", o.view);
  if (o.quad) out["quad"] = toJson(*o.quad);
  putIf(out, "glare", o.glare);
  putIf(out, "tint", o.tint);
  putIf(out, "video", o.video);
  putIf(out, "every", o.every);
  if (o.firstWithin) out["firstWithin"] = Json(*o.firstWithin);
  putIf(out, "mask", o.mask);
  putIf(out, "x", o.x);
  putIf(out, "y", o.y);
  putIf(out, "scale", o.scale);
  putIf(out, "rot", o.rot);
  putIf(out, "blur", o.blur);
  putIf(out, "marks", o.marks);
  if (o.text) {
    const auto& t = *o.text;
    out["text"] = Json{{"key", t.key}, {"text", t.text}, {"x", t.x},       {"y", t.y},
                       {"size", t.size}, {"rot", t.rot}, {"font", t.font}, {"color", t.color}};
  }
  return out;
}

Json sceneJson(const Scene& s) {
  Json out = Json::object();
  out["name"] = s.name;
  out["image"] = s.image;
  if (!s.overlays.empty()) {
    out["overlays"] = Json::array();
    for (const auto& o : s.overlays) out["overlays"].push_back(overlayJson(o));
  }
  putNonEmpty(out, "exits", s.exits, listJson(s.exits));
  // Written even when empty, because readScene asks for this key with at().
  out["hotspots"] = listJson(s.hotspots);
  putNonEmpty(out, "onFirstEnter", s.onFirstEnter, toJson(s.onFirstEnter));
  putNonEmpty(out, "onLeave", s.onLeave, toJson(s.onLeave));
  return out;
}

Json itemJson(const Item& i) {
  Json out{{"name", i.name}, {"desc", i.desc}, {"icon", i.icon}};
  putNonEmpty(out, "pages", i.pages, strings(i.pages));
  if (!i.variants.empty()) {
    Json variants = Json::array();
    for (const auto& v : i.variants) {
      Json vj = Json::object();
      // A variant's condition is written even when it is empty, unlike the conditions of hotspots,
      // overlays and people. Both forms read back as the same empty condition.
      vj["if"] = strings(v.when);
      putIf(vj, "desc", v.desc);
      putIf(vj, "icon", v.icon);
      // Presence is tested rather than emptiness, so a variant that replaces the pages with none
      // keeps that meaning.
      if (v.pages) vj["pages"] = strings(*v.pages);
      variants.push_back(std::move(vj));
    }
    out["variants"] = std::move(variants);
  }
  return out;
}

Json blockJson(const TextBlock& b) {
  Json out = Json::object();
  out["name"] = b.name;
  putIf(out, "text", b.text);
  putIf(out, "literal", b.literal);
  putIf(out, "key", b.key);
  out["x"] = b.x;
  out["y"] = b.y;
  out["w"] = b.w;
  out["h"] = b.h;
  out["font"] = b.font;
  out["size"] = b.size;
  out["color"] = b.color;
  out["align"] = b.align;
  putIf(out, "lineHeight", b.lineHeight);
  putIf(out, "rot", b.rot);
  if (b.blur) out["blur"] = *b.blur;
  return out;
}

// Size and rotation are written in any case, defaults included, so a document read from {} comes
// back with more keys than it had. The meaning is unchanged, since those are the values reading
// would fill in.
Json documentJson(const Document& d) {
  Json out = Json::object();
  out["size"] = Json(d.size);
  out["rot"] = d.rot;
  putIf(out, "surface", d.surface);
  putIf(out, "outline", d.outline);
  putIf(out, "marks", d.marks);
  putIf(out, "overlay", d.overlay);
  if (!d.blocks.empty()) {
    out["blocks"] = Json::array();
    for (const auto& b : d.blocks) out["blocks"].push_back(blockJson(b));
  }
  if (d.crop) out["crop"] = Json{{"of", d.crop->of}, {"outline", toJson(d.crop->outline)}};
  putIf(out, "photo", d.photo);
  putIf(out, "ns", d.ns);
  return out;
}

Json branchesJson(const BranchList& branches) { return toJson(branches); }

Json storyJson(const StoryRecord& s) {
  Json out{{"heading", s.heading}, {"background", s.background}, {"pages", s.pages}, {"finish", s.finish}};
  putIf(out, "video", s.video);
  return out;
}

// Empty evidence and people lists are left out, which matches the opt() calls in readNotes; the
// title is written in any case.
Json notesJson(const Notes& n) {
  Json out{{"title", n.title}};
  if (!n.evidence.empty()) {
    out["evidence"] = Json::array();
    for (const auto& e : n.evidence) out["evidence"].push_back(Json{{"flag", e.flag}, {"name", e.name}, {"text", e.text}});
  }
  if (!n.people.empty()) {
    out["people"] = Json::array();
    for (const auto& p : n.people) {
      Json pj{{"id", p.id}, {"name", p.name}, {"role", p.role}, {"text", p.text}};
      putNonEmpty(pj, "if", p.when, strings(p.when));
      if (p.extra) {
        Json extra = Json::object();
        putNonEmpty(extra, "if", p.extra->when, strings(p.extra->when));
        extra["text"] = p.extra->text;
        pj["extra"] = std::move(extra);
      }
      out["people"].push_back(std::move(pj));
    }
  }
  putIf(out, "notebook", n.notebook);
  return out;
}

Json rulesJson(const Rules& rules) {
  Json out = Json::object();
  if (rules.clock) {
    const auto& c = *rules.clock;
    Json cj = Json::object();
    putIf(cj, "date", c.date);
    cj["start"] = c.start;
    cj["ticksPerMinute"] = c.ticksPerMinute;
    cj["cap"] = c.cap;
    out["clock"] = std::move(cj);
  }
  if (rules.score) {
    const auto& s = *rules.score;
    // The `optional` part is written even if the case file had none: the output then holds an
    // empty flag list and weight 0, which reads back to the same rule.
    Json sj{{"base", s.base}, {"bonus", s.bonus},
            {"optional", Json{{"flags", s.optionalFlags}, {"weight", s.optionalWeight}}}};
    // Without a counter the whole penalty is dropped, including any `each` and `max` set in code,
    // since readRules asks for the counter with at().
    if (s.penaltyCounter)
      sj["penalty"] = Json{{"counter", *s.penaltyCounter}, {"each", s.penaltyEach}, {"max", s.penaltyMax}};
    out["score"] = std::move(sj);
  }
  return out;
}

// Members and lead are written in any case because readParty asks for both with at(); flavours
// only when there are some.
Json partyJson(const Party& p) {
  Json out = Json::object();
  out["members"] = mapJson(p.members, [](const PartyMember& m) {
    Json mj{{"portrait", m.portrait}};
    putNonEmpty(mj, "if", m.when, strings(m.when));
    return mj;
  });
  out["lead"] = p.lead;
  if (!p.flavours.empty()) out["flavours"] = mapJson(p.flavours, [](const std::string& s) { return Json(s); });
  return out;
}

Json atlasJson(const std::vector<AtlasChapter>& atlas) {
  Json out = Json::array();
  for (const auto& chapter : atlas) {
    Json locations = Json::array();
    for (const auto& l : chapter.locations) locations.push_back(Json{{"name", l.name}, {"scenes", l.scenes}});
    out.push_back(Json{{"name", chapter.name}, {"locations", std::move(locations)}});
  }
  return out;
}

}  // namespace

// Coordinates are written as stored. Shapes made by rectShape and polyShape are already fractions
// by then, so no factor of 100 is applied here.
Json toJson(const Polygon& polygon) {
  Json out = Json::array();
  for (const auto& p : polygon) out.push_back(pointJson(p));
  return out;
}

// Writes every field that is set, not only the one kind() would name, so an action with several
// fields survives a round trip.
Json toJson(const Action& a) {
  Json out = Json::object();
  putIf(out, "say", a.say);
  if (a.set) out["set"] = strings(*a.set);
  if (a.unset) out["unset"] = strings(*a.unset);
  putIf(out, "give", a.give);
  putIf(out, "remove", a.remove);
  putIf(out, "goto", a.goTo);
  putIf(out, "journal", a.journal);
  if (a.doc) {
    Json d{{"title", a.doc->title}, {"pages", a.doc->pages}};
    putIf(d, "caption", a.doc->caption);
    out["doc"] = std::move(d);
  }
  putIf(out, "puzzle", a.puzzle);
  if (a.hint) out["hint"] = true;
  putIf(out, "count", a.count);
  putIf(out, "end", a.end);
  return out;
}

Json toJson(const ActionList& actions) { return listJson(actions); }

Json toJson(const Branch& branch) {
  Json out = Json::object();
  putNonEmpty(out, "if", branch.when, strings(branch.when));
  // `do` is written even for an empty list, because readBranch asks for it with at(). A branch
  // that does nothing is thus still a branch, and can stop later ones from being chosen.
  out["do"] = toJson(branch.actions);
  return out;
}

Json toJson(const BranchList& branches) { return listJson(branches); }

Json toJson(const Hotspot& h) {
  // The kind is written by name even when it is the default, so written cases do not depend on
  // that default.
  Json out{{"id", h.id}, {"name", h.name}, {"shape", toJson(h.shape)}, {"kind", nameOf(h.kind)}};
  putNonEmpty(out, "if", h.when, strings(h.when));
  putNonEmpty(out, "click", h.click, toJson(h.click));
  if (!h.use.empty()) out["use"] = mapJson(h.use, branchesJson);
  return out;
}

Json toJson(const Exit& e) {
  Json out{{"dir", nameOf(e.dir)}};
  putIf(out, "to", e.to);
  out["label"] = e.label;
  putNonEmpty(out, "do", e.actions, toJson(e.actions));
  return out;
}

Json toJson(const Rank& rank) { return Json{{"min", rank.min}, {"title", rank.title}, {"text", rank.text}}; }

// The counterpart of caseFromJson. Keys read with at() are written even when empty, and optional
// parts only when present or non-empty. The output reads back to the same content but need not
// match the source text: defaults inside nested records are spelled out, and keys the reader does
// not know are gone.
Json caseToJson(const CaseDefinition& c) {
  Json out = Json::object();
  out["id"] = c.id;
  out["title"] = c.title;
  out["subtitle"] = c.subtitle;
  Json start{{"scene", c.start.scene}};
  putIf(start, "journal", c.start.journal);
  putIf(start, "opening", c.start.opening);
  putIf(start, "video", c.start.video);
  out["start"] = std::move(start);
  if (c.intro) out["intro"] = storyJson(*c.intro);
  if (c.epilogue) out["epilogue"] = storyJson(*c.epilogue);
  out["scenes"] = mapJson(c.scenes, sceneJson);
  if (!c.transitions.empty()) {
    out["transitions"] = Json::array();
    for (const auto& t : c.transitions)
      out["transitions"].push_back(Json{{"from", t.from}, {"to", t.to}, {"video", t.video}});
  }
  out["items"] = mapJson(c.items, itemJson);
  out["combos"] = Json::array();
  for (const auto& combo : c.combos)
    out["combos"].push_back(Json{{"a", combo.a}, {"b", combo.b}, {"do", toJson(combo.actions)}});
  out["generic"] = Json{{"use", c.genericUse}, {"combine", c.genericCombine}};
  out["documents"] = mapJson(c.documents, documentJson);
  out["puzzles"] = mapJson(c.puzzles, [](const Puzzle& p) {
    Json pj{{"type", p.type}, {"params", p.params}};
    if (!p.on.empty()) pj["on"] = mapJson(p.on, branchesJson);
    return pj;
  });
  out["objectives"] = Json::array();
  for (const auto& o : c.objectives)
    out["objectives"].push_back(Json{{"text", o.text}, {"if", o.when}, {"done", o.done}});
  out["hints"] = Json::array();
  for (const auto& h : c.hints) {
    Json hj{{"if", h.when}, {"text", h.text}};
    if (!h.at.empty()) {
      hj["at"] = Json::array();
      for (const auto& t : h.at) hj["at"].push_back(Json{{"scene", t.scene}, {"hotspot", t.hotspot}});
    }
    out["hints"].push_back(std::move(hj));
  }
  out["ranks"] = listJson(c.ranks);
  out["notes"] = notesJson(c.notes);
  if (c.saveVersion) out["save"] = Json{{"version", *c.saveVersion}};
  out["rules"] = rulesJson(c.rules);
  if (!c.ui.empty()) out["ui"] = mapJson(c.ui, [](const std::string& s) { return Json(s); });
  // Only the case's own atlas is written, never the fallback from atlasOf.
  if (c.atlas) out["atlas"] = atlasJson(*c.atlas);
  if (c.party) out["party"] = partyJson(*c.party);
  return out;
}

// ─── Authoring ───────────────────────────────────────────────────────────────────────────────────

namespace authoring {

// Takes percentages and stores fractions, listing the corners from (x0, y0) by way of (x1, y0).
// rectShape(10, 20, 30, 60) gives (0.1, 0.2), (0.3, 0.2), (0.3, 0.6), (0.1, 0.6). The arguments
// are not sorted, so swapped corners give the same rectangle in another order of points.
Polygon rectShape(double x0, double y0, double x1, double y1) {
  x0 /= 100, y0 /= 100, x1 /= 100, y1 /= 100;
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Percentages as well: the point (50, 25) becomes (0.5, 0.25). Points that are already fractions
// must not be passed in, as they would be divided again.
Polygon polyShape(std::initializer_list<Point> points) {
  Polygon out;
  for (const auto& p : points) out.push_back({p[0] / 100, p[1] / 100});
  return out;
}

// Only joins the prefix to the id, so docRef("letter") is "doc:letter"; whether such a document
// exists is not checked.
std::string docRef(const std::string& documentId) { return "doc:" + documentId; }

// Each of these builders sets exactly one field, so kind() gives the matching kind whatever the
// argument holds. set({}) is still a Set action, because the optional then holds an empty list.
Action say(std::string text) { Action a; a.say = std::move(text); return a; }
Action journal(std::string text) { Action a; a.journal = std::move(text); return a; }
Action give(std::string item) { Action a; a.give = std::move(item); return a; }
Action remove(std::string item) { Action a; a.remove = std::move(item); return a; }
Action goTo(std::string scene) { Action a; a.goTo = std::move(scene); return a; }
Action puzzle(std::string puzzleId) { Action a; a.puzzle = std::move(puzzleId); return a; }
Action count(std::string counter) { Action a; a.count = std::move(counter); return a; }
Action end(std::string ending) { Action a; a.end = std::move(ending); return a; }
Action set(std::vector<std::string> flags) { Action a; a.set = std::move(flags); return a; }
Action unset(std::vector<std::string> flags) { Action a; a.unset = std::move(flags); return a; }
Action hint() { Action a; a.hint = true; return a; }

Action doc(std::string title, std::vector<std::string> pages, std::string caption) {
  Action a;
  a.doc = DocAction{std::move(title), std::move(pages), std::nullopt};
  // An empty caption stays absent rather than becoming "", so toJson leaves the key out.
  if (!caption.empty()) a.doc->caption = std::move(caption);
  return a;
}

Branch branchIf(Condition when, ActionList actions) { return Branch{std::move(when), std::move(actions)}; }
// An empty condition has no token that could fail, so it holds in any state. As the first branch
// that holds is taken, this one belongs at the end of a list: branches after it are never reached.
Branch branchAlways(ActionList actions) { return Branch{{}, std::move(actions)}; }

Hotspot makeHotspot(std::string id, std::string name, Polygon shape, BranchList click, OrderedMap<BranchList> use,
                    Condition when, HotspotKind kind) {
  // The fields of Hotspot come in a different order from the parameters: kind and condition
  // precede click and use here, but follow them in the signature. Keep the two apart when adding a
  // field.
  return Hotspot{std::move(id),   std::move(name),  std::move(shape), kind,
                 std::move(when), std::move(click), std::move(use)};
}

// `when` decides whether the hotspot is shown at all; the branch inside has no condition, so a
// visible exit leads to `to` on every click.
Hotspot makeExitHotspot(std::string id, std::string name, Polygon shape, std::string to, Condition when) {
  return makeHotspot(std::move(id), std::move(name), std::move(shape), {branchAlways({goTo(std::move(to))})}, {},
                     std::move(when), HotspotKind::Exit);
}

// Has no condition, so the close-up is shown in any state. The goto in its click branch is also
// what isZoomTarget looks for when it asks whether a scene is a close-up.
Hotspot makeZoomHotspot(std::string id, std::string name, Polygon shape, std::string to) {
  return makeHotspot(std::move(id), std::move(name), std::move(shape), {branchAlways({goTo(std::move(to))})}, {}, {},
                     HotspotKind::Zoom);
}

// The action list stays empty, so the exit has just its target; one with actions, or without a
// target, has to be filled in by hand.
Exit makeExit(ExitDir dir, std::string to, std::string label) {
  return Exit{dir, std::move(to), std::move(label), {}};
}

}  // namespace authoring
}  // namespace velmora
