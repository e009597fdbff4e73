// The case definition: the complete, declarative description of one playable case.
//
// Sections
//   1. Faults            CaseFault, the one exception type of the engine
//   2. Basic values      Condition, Point, Polygon, OrderedMap
//   3. Actions           Action, DocAction, Branch
//   4. Scenes            ExitDir, HotspotKind, Exit, Hotspot, Overlay, Scene, Transition
//   5. Items             Item, ItemVariant, Combo
//   6. Documents         TextBlock, Document
//   7. Puzzles           Puzzle, Party
//   8. Progress          Objective, Hint, Rank, Notes, Rules
//   9. The case          CaseDefinition
//  10. JSON              caseFromJson, caseToJson and the per-record converters
//  11. Authoring         rectShape, polyShape, docRef, the action constructors, makeHotspot, ...
//
// The engine only reads a case; it never changes one. References between records are plain string
// ids, resolved when they are used: a case that names a missing item fails only when that item is
// asked for. Rendering data that only the presentation reads (paper surfaces, outlines, marks, puzzle
// params) stays a JSON value.
//
// Writing a case back gives every required key, every optional record that is present, and every
// optional list or map that is not empty, in the order of the case format; unknown keys are dropped.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "velmora/engine/json.hpp"
#include "velmora/engine/names.hpp"

namespace velmora {

// ─── 1. Faults ───────────────────────────────────────────────────────────────────────────────────

// A fault of the case data ("unknown item lamp", "unknown puzzle safe") or of malformed input.
// The reducer works on a copy, so a fault abandons the command and the caller keeps its state.
struct CaseFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// ─── 2. Basic values ─────────────────────────────────────────────────────────────────────────────

// Tokens that must all hold: "flag", "!flag", "has:item", "!has:item". Empty always holds.
using Condition = std::vector<std::string>;

// [x, y] in normalised photo coordinates (or document pixels where a document says so).
using Point = std::array<double, 2>;
using Polygon = std::vector<Point>;

// A map that keeps declaration order, as the case's JSON objects do; lookups are by hash.
template <class T>
class OrderedMap {
 public:
  using Entry = std::pair<std::string, T>;

  // The value under `id`, or nullptr.
  const T* find(const std::string& id) const {
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  bool contains(const std::string& id) const { return index_.count(id) != 0; }
  // Adds or replaces the value under `id`; a replaced value keeps its place.
  T& put(const std::string& id, T value) {
    auto it = index_.find(id);
    if (it != index_.end()) return entries_[it->second].second = std::move(value);
    index_.emplace(id, entries_.size());
    entries_.emplace_back(id, std::move(value));
    return entries_.back().second;
  }
  const std::vector<Entry>& entries() const { return entries_; }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t> index_;
};

// ─── 3. Actions ──────────────────────────────────────────────────────────────────────────────────

struct DocAction {
  std::string title;
  std::vector<std::string> pages;  // page references, "doc:" + document id
  std::optional<std::string> caption;
};

enum class ActionKind { None, Say, Set, Unset, Give, Remove, Goto, Journal, Doc, Puzzle, Hint, Count, End };

// One action. An authored action has exactly one key; a record with several keys is classified by
// the first of say, set, unset, give, remove, goto, journal, doc, puzzle, hint, count, end that it
// has. All keys are kept because a scene's leave list applies both `set` and `unset` of one record.
struct Action {
  std::optional<std::string> say;
  std::optional<std::vector<std::string>> set;
  std::optional<std::vector<std::string>> unset;
  std::optional<std::string> give;
  std::optional<std::string> remove;
  std::optional<std::string> goTo;  // the key "goto"
  std::optional<std::string> journal;
  std::optional<DocAction> doc;
  std::optional<std::string> puzzle;
  bool hint = false;  // the key "hint" is present
  std::optional<std::string> count;
  std::optional<std::string> end;

  // Which action this record is; None when it has none of the keys.
  ActionKind kind() const;
};

using ActionList = std::vector<Action>;

struct Branch {
  Condition when;  // the key "if"; empty always holds
  ActionList actions;  // the key "do"
};

using BranchList = std::vector<Branch>;

// ─── 4. Scenes ───────────────────────────────────────────────────────────────────────────────────

// The edge an exit arrow sits on; each direction has a fixed screen region.
enum class ExitDir { Left, Right, Back };

template <>
struct JsonNames<ExitDir> {
  static constexpr std::array<std::pair<ExitDir, std::string_view>, 3> table{{
      {ExitDir::Left, "left"},
      {ExitDir::Right, "right"},
      {ExitDir::Back, "back"},
  }};
  static_assert(completeTable(table));
};

// An object clicked or used with an item, a door to another scene, or the way into a close-up.
enum class HotspotKind { Look, Exit, Zoom };

template <>
struct JsonNames<HotspotKind> {
  static constexpr std::array<std::pair<HotspotKind, std::string_view>, 3> table{{
      {HotspotKind::Look, "look"},
      {HotspotKind::Exit, "exit"},
      {HotspotKind::Zoom, "zoom"},
  }};
  static_assert(completeTable(table));
};

struct Exit {
  ExitDir dir = ExitDir::Left;
  std::optional<std::string> to;
  std::string label;
  ActionList actions;  // the key "do"; run only when there is no `to`
};

struct Hotspot {
  std::string id;
  std::string name;
  Polygon shape;
  HotspotKind kind = HotspotKind::Look;
  Condition when;  // the key "if"
  BranchList click;
  OrderedMap<BranchList> use;  // item id to branches
};

struct DecalText {
  std::string key;
  std::string text;
  double x = 0, y = 0, size = 0, rot = 0;
  std::string font;
  std::string color;
};

// A layer over the photograph. Which keys matter depends on `type` ("image", "surface", "video",
// anything else is a decal); the scene view reads them, the engine does not.
struct Overlay {
  std::string type;
  Condition when;  // the key "if"
  std::optional<std::string> image;
  std::optional<std::array<double, 4>> rect;
  std::optional<std::string> view;
  std::optional<std::vector<Point>> quad;
  std::optional<double> glare;
  std::optional<double> tint;
  std::optional<std::string> video;
  std::optional<double> every;
  std::optional<std::array<double, 2>> firstWithin;
  std::optional<std::string> mask;
  std::optional<double> x, y, scale, rot;
  std::optional<Json> blur;
  std::optional<Json> marks;
  std::optional<DecalText> text;
};

struct Scene {
  std::string name;
  std::string image;
  std::vector<Overlay> overlays;
  std::vector<Exit> exits;
  std::vector<Hotspot> hotspots;
  ActionList onFirstEnter;
  ActionList onLeave;
};

struct Transition {
  std::string from;
  std::string to;
  std::string video;
};

// ─── 5. Items ────────────────────────────────────────────────────────────────────────────────────

struct ItemVariant {
  Condition when;  // the key "if"
  std::optional<std::string> desc;
  std::optional<std::string> icon;
  std::optional<std::vector<std::string>> pages;
};

struct Item {
  std::string name;
  std::string desc;
  std::string icon;  // image locator or page reference
  std::vector<std::string> pages;
  std::vector<ItemVariant> variants;
};

struct Combo {
  std::string a;
  std::string b;
  ActionList actions;  // the key "do"
};

// ─── 6. Documents ────────────────────────────────────────────────────────────────────────────────

struct TextBlock {
  std::string name;
  std::optional<std::string> text;     // translatable
  std::optional<std::string> literal;  // shown untranslated
  std::optional<std::string> key;      // an explicit text key
  double x = 0, y = 0, w = 0, h = 0;
  std::string font;
  double size = 0;
  std::string color;
  std::string align;
  std::optional<double> lineHeight;
  std::optional<double> rot;
  std::optional<bool> blur;
};

struct DocumentCrop {
  std::string of;  // document id
  Polygon outline;
};

struct Document {
  std::array<double, 2> size{0, 0};
  double rot = 0;
  std::optional<Json> surface;  // paper parameters, read by the paper painter
  std::optional<Json> outline;  // edge shape record
  std::optional<Json> marks;
  std::optional<Json> overlay;
  std::vector<TextBlock> blocks;
  std::optional<DocumentCrop> crop;
  std::optional<std::string> photo;
  std::optional<std::string> ns;
};

// ─── 7. Puzzles ──────────────────────────────────────────────────────────────────────────────────

struct Puzzle {
  std::string type;
  Json params = Json::object();  // read by the puzzle type and its view
  OrderedMap<BranchList> on;     // outcome to branches
};

struct PartyMember {
  std::string portrait;
  Condition when;  // the key "if"
};

struct Party {
  OrderedMap<PartyMember> members;
  std::string lead;
  OrderedMap<std::string> flavours;  // flavour name to member id
};

// ─── 8. Progress ─────────────────────────────────────────────────────────────────────────────────

struct Objective {
  std::string text;
  Condition when;  // the key "if"
  Condition done;
};

struct HintTarget {
  std::string scene;
  std::string hotspot;
};

struct Hint {
  Condition when;  // the key "if"
  std::string text;
  std::vector<HintTarget> at;
};

struct Rank {
  double min = 0;
  std::string title;
  std::string text;
};

struct Evidence {
  std::string flag;
  std::string name;
  std::string text;
};

struct PersonExtra {
  Condition when;  // the key "if"
  std::string text;
};

struct Person {
  std::string id;
  std::string name;
  std::string role;
  std::string text;
  Condition when;  // the key "if"
  std::optional<PersonExtra> extra;
};

struct Notes {
  std::string title;
  std::vector<Evidence> evidence;
  std::vector<Person> people;
  std::optional<std::string> notebook;
};

struct ClockRule {
  std::optional<std::string> date;  // ISO 8601 calendar date of the case day
  long long start = 0;              // minutes after midnight at tick 0
  long long ticksPerMinute = 1;
  long long cap = 0;
};

struct ScoreRule {
  double base = 0;
  double bonus = 0;
  std::vector<std::string> optionalFlags;  // optional.flags
  double optionalWeight = 0;               // optional.weight
  std::optional<std::string> penaltyCounter;
  double penaltyEach = 0;
  double penaltyMax = 0;
};

struct Rules {
  std::optional<ClockRule> clock;
  std::optional<ScoreRule> score;
};

// ─── 9. The case ─────────────────────────────────────────────────────────────────────────────────

struct StartRecord {
  std::string scene;
  std::optional<std::string> journal;
  std::optional<std::string> opening;
  std::optional<std::string> video;
};

struct StoryRecord {
  std::string heading;
  std::string background;
  std::vector<std::string> pages;
  std::string finish;
  std::optional<std::string> video;  // epilogue only
};

struct AtlasLocation {
  std::string name;
  std::vector<std::string> scenes;
};

struct AtlasChapter {
  std::string name;
  std::vector<AtlasLocation> locations;
};

struct CaseDefinition {
  std::string id;
  std::string title;
  std::string subtitle;
  StartRecord start;
  std::optional<StoryRecord> intro;
  std::optional<StoryRecord> epilogue;
  OrderedMap<Scene> scenes;
  std::vector<Transition> transitions;
  OrderedMap<Item> items;
  std::vector<Combo> combos;
  std::vector<std::string> genericUse;      // generic.use
  std::vector<std::string> genericCombine;  // generic.combine
  OrderedMap<Document> documents;
  OrderedMap<Puzzle> puzzles;
  std::vector<Objective> objectives;
  std::vector<Hint> hints;
  std::vector<Rank> ranks;
  Notes notes;
  std::optional<long long> saveVersion;  // save.version
  Rules rules;
  OrderedMap<std::string> ui;  // text key to text
  std::optional<std::vector<AtlasChapter>> atlas;
  std::optional<Party> party;
};

// The chapters of the developer jump menu: the case's atlas, or one chapter "Scenes" with one
// unnamed location holding every scene id in declaration order.
std::vector<AtlasChapter> atlasOf(const CaseDefinition& game);

// ─── 10. JSON ────────────────────────────────────────────────────────────────────────────────────
// Readers throw CaseFault naming the path of the first malformed value ("scenes.hall.hotspots[2].
// shape: expected a list"); absent keys take their defaults and unknown keys are ignored.

CaseDefinition caseFromJson(const Json& json);
Json caseToJson(const CaseDefinition& game);

Condition conditionFromJson(const Json& json, const std::string& path = "condition");
Polygon polygonFromJson(const Json& json, const std::string& path = "polygon");
Point pointFromJson(const Json& json, const std::string& path = "point");
Action actionFromJson(const Json& json, const std::string& path = "action");
ActionList actionListFromJson(const Json& json, const std::string& path = "actions");
BranchList branchListFromJson(const Json& json, const std::string& path = "branches");
Hotspot hotspotFromJson(const Json& json, const std::string& path = "hotspot");
Json toJson(const Polygon& polygon);
Json toJson(const Action& action);
Json toJson(const ActionList& actions);
Json toJson(const Branch& branch);
Json toJson(const BranchList& branches);
Json toJson(const Hotspot& hotspot);
Json toJson(const Exit& exit);
Json toJson(const Rank& rank);

// ─── 11. Authoring ───────────────────────────────────────────────────────────────────────────────
// The constructors a case written in C++ is built with, in a namespace of their own so that short
// names like `say`, `set` and `end` never meet other code by accident: a case's sources say
// `using namespace velmora::authoring;`. Shapes are authored in percent of the photograph.

namespace authoring {

Polygon rectShape(double x0, double y0, double x1, double y1);
Polygon polyShape(std::initializer_list<Point> points);
std::string docRef(const std::string& documentId);

Action say(std::string text);
Action journal(std::string text);
Action give(std::string item);
Action remove(std::string item);
Action goTo(std::string scene);
Action puzzle(std::string puzzleId);
Action count(std::string counter);
Action end(std::string ending);
Action set(std::vector<std::string> flags);
Action unset(std::vector<std::string> flags);
Action hint();
Action doc(std::string title, std::vector<std::string> pages, std::string caption = "");

Branch branchIf(Condition when, ActionList actions);
Branch branchAlways(ActionList actions);

Hotspot makeHotspot(std::string id, std::string name, Polygon shape, BranchList click = {},
                    OrderedMap<BranchList> use = {}, Condition when = {}, HotspotKind kind = HotspotKind::Look);
Hotspot makeExitHotspot(std::string id, std::string name, Polygon shape, std::string to, Condition when = {});
Hotspot makeZoomHotspot(std::string id, std::string name, Polygon shape, std::string to);
Exit makeExit(ExitDir dir, std::string to, std::string label);

}  // namespace authoring
}  // namespace velmora
