// The scenes of "quorril": map order, priority orders, links, transitions, overlays, the calendar
// decal, hotspot geometry, and the scene behaviour played through the reducer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "velmora/content/quorril.hpp"
#include "velmora/engine/geometry.hpp"
#include "velmora/engine/reducer.hpp"
#include "velmora/engine/state.hpp"

namespace velmora {

using namespace velmora::authoring;
namespace {

// ─── Helpers ─────────────────────────────────────────────────────────────────────────────────────

const CaseDefinition& scenesOnly() {
  // Built on first use and shared by the tests. Only addScenes has run on it, so it is good for
  // reading scenes and testing hits; playableScenes adds the records that commands need.
  static const CaseDefinition game = [] {
    CaseDefinition built;
    quorril::detail::addScenes(built);
    return built;
  }();
  return game;
}

// The reference stays valid for the whole run because it points into the static case. An unknown
// id throws, which fails the test with the id in the message instead of dereferencing null.
const Scene& sceneOf(const std::string& id) {
  const Scene* scene = scenesOnly().scenes.find(id);
  if (scene == nullptr) throw std::runtime_error("no scene " + id);
  return *scene;
}

std::string joined(const std::vector<std::string>& words) {
  std::string out;
  // The space is added only once something has been written, so {"say", "give"} becomes "say give"
  // and an empty list becomes "". Lists are compared as such strings to keep failures readable.
  for (const auto& word : words) out += (out.empty() ? "" : " ") + word;
  return out;
}

// One say, nothing else, whenever it is clicked.
bool isPlain(const Hotspot& spot) {
  // The size checks must come before the indexing, as && stops at the first false one. A hotspot
  // with a condition or an item use is not plain, even if a click on it only says a line.
  return spot.kind == HotspotKind::Look && spot.when.empty() && spot.use.empty() && spot.click.size() == 1 &&
         spot.click[0].when.empty() && spot.click[0].actions.size() == 1 &&
         spot.click[0].actions[0].kind() == ActionKind::Say;
}

// The middle of the bounding box, not the centre of mass. For a bent shape it can fall outside the
// shape, in which case PlainHotspotsAreHitAtTheirCentre fails for it.
Point centreOf(const Polygon& shape) {
  Box box = boundingBox(shape);
  return {(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2};
}

// Sets the scene directly on a new state, so no entry list runs and no flag is set by arriving.
GameState standingIn(const std::string& scene) {
  GameState state = newGameState();
  state.scene = scene;
  return state;
}

// Serves both as the expected order and as the list of scene ids that other tests loop over.
const std::vector<std::string> kSceneOrder = {
    "living",         "cu_monitor",     "kitchen_sink",   "kitchen_stove",  "cu_magnets",
    "kitchen_dining", "kitchen_window", "kitchen_fridge", "kitchen_pantry", "hall_coats",
    "hall_corridor",  "cu_map",         "hall_turntable", "hall_sideboard", "bedroom",
    "bedroom_desk",   "cu_calendar",    "bedroom_bed",    "cu_drawings",    "bedroom_nightstand"};

// The scenes that a Zoom hotspot may open. The set is checked from two sides: each zoom must lead
// into it, and isZoomTarget must agree with it for each scene.
const std::set<std::string> kZoomTargets = {"cu_monitor",     "cu_magnets",     "kitchen_window",
                                            "hall_turntable", "hall_sideboard", "cu_map",
                                            "bedroom_desk",   "cu_calendar",    "cu_drawings"};

// ─── Structure ───────────────────────────────────────────────────────────────────────────────────

TEST(SceneStructure, TwentyScenesInMapOrderEachWithItsPhotograph) {
  std::vector<std::string> ids;
  for (const auto& [id, scene] : scenesOnly().scenes) {
    ids.push_back(id);
    // The picture's name is derived from the scene id, so renaming a scene means renaming its
    // photograph too.
    EXPECT_EQ(scene.image, quorril::sceneImage(id)) << id;
    EXPECT_FALSE(scene.name.empty()) << id;
  }
  EXPECT_EQ(ids, kSceneOrder);
}

// A zoom opens one of the close-up scenes and an exit hotspot leads to a scene of the case.
TEST(SceneStructure, HotspotKindsAndTargetsHold) {
  const auto& game = scenesOnly();
  for (const auto& [id, scene] : game.scenes) {
    for (const auto& spot : scene.hotspots) {
      SCOPED_TRACE(id + "." + spot.id);
      // Look hotspots may do anything; the demand to lead somewhere applies to zooms and exits
      // only.
      if (spot.kind != HotspotKind::Look) {
        bool moves = false;
        // One moving action in any branch is enough to pass, but each target found on the way is
        // checked.
        for (const auto& branch : spot.click)
          for (const auto& action : branch.actions)
            if (action.goTo) {
              moves = true;
              EXPECT_NE(game.scenes.find(*action.goTo), nullptr) << *action.goTo;
              if (spot.kind == HotspotKind::Zoom) {
                EXPECT_TRUE(kZoomTargets.contains(*action.goTo)) << *action.goTo;
              }
            }
        EXPECT_TRUE(moves) << "a " << nameOf(spot.kind) << " hotspot that goes nowhere";
      }
    }
  }
}

TEST(SceneStructure, HotspotsInPriorityOrder) {
  // Where hotspots overlap, the earlier one takes the click. So small things stand before the
  // large ones around them, as cushion does before sofa or pillow before duvet, and a new hotspot
  // has to be placed with that in mind.
  const std::vector<std::pair<std::string, std::string>> orders = {
      {"living", "cushion air small_quorril jeans quorril tv cabinet switch door_kitchen door_hall sofa"},
      {"cu_monitor", "display quorril2"},
      {"kitchen_sink",
       "rooster blue_plate shelf mug toaster lunchbox tin_box utensils fruit pod_machine "
       "filter_machine tea_tin jug sink filters under_sink"},
      {"kitchen_stove", "magnets oven_clock kettle pot hob knife bottles bowl oven drawers sockets"},
      {"cu_magnets", "m_schwartz m_samariter m_hackescher m_cards m_hood"},
      {"kitchen_dining", "window chair_grey table chair_left chair_right curtain_l curtain_r lamp picture larder"},
      {"kitchen_window", "handle courtyard orchid succulents can spray frog hairtie"},
      {"kitchen_fridge", "lemon smietana milk dessert eggs jar crisper door_bottles"},
      {"kitchen_pantry", "choc honey pumpkin basket rolls rolls2 wine magazine toothpicks syrup biscuits towels bags"},
      {"hall_coats", "backpack tote bags crossbody puffer plaid blue_jacket hats umbrella bench"},
      {"hall_corridor", "turntable door_bedroom bathroom sideboard map radiator vase drawers mirror switch"},
      {"cu_map", "mapdetail"},
      {"hall_turntable", "record robot dyson switch_console turntable glass socket cabinet"},
      {"hall_sideboard",
       "earring_real hoops scissors glasses thread box bowl tree frame rabbit lid bb punch cables "
       "zigzag"},
      {"bedroom", "desk jeans_mirror mirror chair backpack window poster floor_bag bed"},
      {"bedroom_desk",
       "calendar phone power_strip cables checklist headphones books book2 laptop folder flowers "
       "pencils pig frame_desk wall_art"},
      {"cu_calendar", "bday cal_art pendant"},
      {"bedroom_bed", "drawings pillow drawer basket wardrobe rug duvet"},
      {"cu_drawings", "boat flowers_pic watch ring"},
      {"bedroom_nightstand", "fox manga lamp plush glasses_ns nivea clutter magazines"},
  };
  // Guards against a scene that was added to the case but not to this table.
  ASSERT_EQ(orders.size(), kSceneOrder.size());
  for (const auto& [scene, order] : orders) {
    SCOPED_TRACE(scene);
    std::vector<std::string> ids;
    for (const auto& spot : sceneOf(scene).hotspots) ids.push_back(spot.id);
    EXPECT_EQ(joined(ids), order);
  }
}

// Exits as "dir>target", doors and close-ups as "id:kind>target".
TEST(SceneStructure, ExitsDoorsAndCloseUpsLeadWhereTheyShould) {
  struct Links {
    std::string scene, exits, doors;
  };
  // The living room has no exits and is left through its hotspots. Links need not run both ways:
  // hall_corridor reaches bedroom through a door hotspot, while bedroom returns by its back exit.
  const std::vector<Links> table = {
      {"living", "", "air:zoom>cu_monitor door_kitchen:exit>kitchen_sink door_hall:exit>hall_coats"},
      {"cu_monitor", "back>living", ""},
      {"kitchen_sink", "back>living right>kitchen_stove", ""},
      {"kitchen_stove", "left>kitchen_sink right>kitchen_fridge", "magnets:zoom>cu_magnets"},
      {"cu_magnets", "back>kitchen_stove", ""},
      {"kitchen_dining", "left>kitchen_pantry", "window:zoom>kitchen_window"},
      {"kitchen_window", "back>kitchen_dining", ""},
      {"kitchen_fridge", "left>kitchen_stove right>kitchen_pantry", ""},
      {"kitchen_pantry", "left>kitchen_fridge right>kitchen_dining", ""},
      {"hall_coats", "back>living left>hall_corridor", ""},
      {"hall_corridor", "back>hall_coats",
       "turntable:zoom>hall_turntable door_bedroom:exit>bedroom sideboard:zoom>hall_sideboard map:zoom>cu_map"},
      {"cu_map", "back>hall_corridor", ""},
      {"hall_turntable", "back>hall_corridor", ""},
      {"hall_sideboard", "back>hall_corridor", ""},
      {"bedroom", "back>hall_corridor right>bedroom_bed", "desk:zoom>bedroom_desk bed:exit>bedroom_bed"},
      {"bedroom_desk", "back>bedroom", "calendar:zoom>cu_calendar"},
      {"cu_calendar", "back>bedroom_desk", ""},
      {"bedroom_bed", "back>bedroom left>bedroom_nightstand", "drawings:zoom>cu_drawings"},
      {"cu_drawings", "back>bedroom_bed", ""},
      {"bedroom_nightstand", "back>bedroom_bed", ""},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.scene);
    const Scene& scene = sceneOf(row.scene);
    std::vector<std::string> exits, doors;
    for (const auto& exit : scene.exits) {
      // An exit without a target shows up as "?", so it fails the comparison with its direction
      // visible.
      exits.push_back(std::string(nameOf(exit.dir)) + ">" + exit.to.value_or("?"));
      EXPECT_TRUE(exit.actions.empty());
      EXPECT_FALSE(exit.label.empty());
    }
    for (const auto& spot : scene.hotspots) {
      if (spot.kind == HotspotKind::Look) continue;
      // Doors and close-ups have exactly one branch with one action. Both sizes are asserted
      // because the line that builds the link indexes the first of each.
      ASSERT_EQ(spot.click.size(), 1u);
      ASSERT_EQ(spot.click[0].actions.size(), 1u);
      doors.push_back(spot.id + ":" + std::string(nameOf(spot.kind)) + ">" + spot.click[0].actions[0].goTo.value_or("?"));
    }
    EXPECT_EQ(joined(exits), row.exits);
    EXPECT_EQ(joined(doors), row.doors);
  }
}

TEST(SceneStructure, NineCloseUpsAreZoomTargets) {
  // Compares both ways: a listed scene that is no longer a zoom target fails, and so does a new
  // zoom target that is not listed.
  for (const auto& id : kSceneOrder) EXPECT_EQ(isZoomTarget(scenesOnly(), id), kZoomTargets.count(id) == 1) << id;
}

TEST(SceneStructure, FirstEntryAndLeaveLists) {
  for (const auto& [id, scene] : scenesOnly().scenes) {
    SCOPED_TRACE(id);
    // The three scenes with a spoken line on first entry. FirstEntryLinesAreSaidOnce plays the
    // same three through the reducer.
    const bool greets = id == "kitchen_sink" || id == "hall_coats" || id == "bedroom";
    // Asserted, because the line after it reads the first action.
    ASSERT_EQ(scene.onFirstEnter.size(), greets ? 1u : 0u);
    if (greets) {
      EXPECT_EQ(scene.onFirstEnter[0].kind(), ActionKind::Say);
    }
    // The only leave list in the case. It takes the glasses off, which is why the earring needs
    // them put on again after each visit.
    if (id == "hall_sideboard") {
      ASSERT_EQ(scene.onLeave.size(), 1u);
      EXPECT_EQ(scene.onLeave[0].unset, std::vector<std::string>{"glasses_on"});
    } else {
      EXPECT_TRUE(scene.onLeave.empty());
    }
  }
}

// A walk is filmed only between two scenes that an exit or an exit hotspot joins, once each way
// at most, and its film is on disk under the name the case gives it.
TEST(SceneStructure, EveryTransitionFilmJoinsLinkedScenesAndExists) {
  // Answers whether a player can walk from one scene to another. Zoom hotspots are passed over on
  // purpose, so a film into a close-up fails unless an exit leads there as well.
  auto leadsTo = [](const Scene& scene, const std::string& to) {
    for (const auto& exit : scene.exits)
      if (exit.to == to) return true;
    for (const auto& spot : scene.hotspots) {
      if (spot.kind != HotspotKind::Exit) continue;
      for (const auto& branch : spot.click)
        for (const auto& action : branch.actions)
          if (action.goTo == to) return true;
    }
    return false;
  };
  const auto& game = scenesOnly();
  // With no films the loop would check nothing and still pass.
  ASSERT_FALSE(game.transitions.empty());
  std::set<std::pair<std::string, std::string>> seen;
  for (const auto& film : game.transitions) {
    SCOPED_TRACE(film.from + " -> " + film.to);
    // The pair is ordered, so the way there and the way back count as two films; only the same
    // direction twice is refused.
    EXPECT_TRUE(seen.emplace(film.from, film.to).second) << "filmed twice";
    EXPECT_TRUE(leadsTo(sceneOf(film.from), film.to)) << "no exit joins the two scenes";
    // The file is named after both ids, for example "living-kitchen_sink.mp4" for a walk from
    // living to kitchen_sink. The case must refer to it by that name, and the file must be present
    // in the media directory given at build time.
    const std::string name = film.from + "-" + film.to;
    EXPECT_EQ(film.video, quorril::video(name));
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(VELMORA_MEDIA_DIR) / "video" / (name + ".mp4")));
  }
}

// Every text is read out or shown as it is; none may carry a placeholder.
TEST(SceneStructure, EveryTextIsPlainAndPresent) {
  // An opening brace is taken as the sign of a placeholder, so texts in the scenes cannot use that
  // character at all.
  auto check = [](const std::string& where, const std::string& text) {
    EXPECT_FALSE(text.empty()) << where;
    EXPECT_EQ(text.find('{'), std::string::npos) << where;
  };
  auto checkActions = [&](const std::string& where, const ActionList& actions) {
    for (const auto& action : actions) {
      if (action.say) check(where, *action.say);
      if (action.journal) check(where, *action.journal);
      if (action.doc) {
        check(where, action.doc->title);
        // A missing caption is turned into an empty text, so it fails in the same way as a blank
        // one.
        check(where, action.doc->caption.value_or(""));
      }
    }
  };
  for (const auto& [id, scene] : scenesOnly().scenes) {
    check(id, scene.name);
    checkActions(id, scene.onFirstEnter);
    for (const auto& spot : scene.hotspots) {
      const std::string where = id + "." + spot.id;
      check(where, spot.name);
      for (const auto& branch : spot.click) checkActions(where, branch.actions);
      // Item uses are labelled apart from clicks, as in "living.quorril.use.scissors", so a
      // failure names the exact list.
      for (const auto& [item, branches] : spot.use)
        for (const auto& branch : branches) checkActions(where + ".use." + item, branch.actions);
    }
  }
}

// ─── Overlays ────────────────────────────────────────────────────────────────────────────────────

TEST(SceneOverlays, TelevisionScreenWhileTheTvIsOnAndTheCutSeam) {
  // Overlays are looked up by position, so the order is part of what is tested: the television
  // first, the cut seam second.
  const auto& overlays = sceneOf("living").overlays;
  ASSERT_EQ(overlays.size(), 2u);
  EXPECT_EQ(overlays[1].image, quorril::overlayImage("living_quorril_cut"));
  EXPECT_EQ(overlays[1].when, Condition{"quorril_opened"});
  const Overlay& tv = overlays[0];
  EXPECT_EQ(tv.type, "surface");
  EXPECT_EQ(tv.view, "tv");
  EXPECT_EQ(tv.when, Condition{"tv_on"});
  // Two corners lie at x = 1.36, beyond the 0 to 1 range that hotspot shapes must keep, so the
  // surface runs on past the right edge. Exact comparison works because the values are copied, not
  // computed.
  EXPECT_EQ(tv.quad, (std::vector<Point>{{0.797, 0.33}, {1.36, 0.216}, {1.36, 0.546}, {0.797, 0.524}}));
  EXPECT_EQ(tv.glare, 0.9);
  EXPECT_EQ(tv.tint, 0.92);
}

TEST(SceneOverlays, SideboardPatchesForTheTakenScissorsEarringAndGlasses) {
  const auto& overlays = sceneOf("hall_sideboard").overlays;
  ASSERT_EQ(overlays.size(), 3u);
  EXPECT_EQ(overlays[0].type, "image");
  EXPECT_EQ(overlays[0].image, quorril::overlayImage("sideboard_no_scissors"));
  // The last two numbers fit a width and a height rather than a second corner: 0.754 + 0.246 comes
  // to 1, the bottom edge of the photo.
  EXPECT_EQ(overlays[0].rect,
            (std::array<double, 4>{0.08649553571428571, 0.7539583333333333, 0.5231584821428571, 0.24604166666666666}));
  // Each patch hangs on the flag that marks its object as gone, so the photo changes in the same
  // moment as the state.
  EXPECT_EQ(overlays[0].when, Condition{"has_taken_scissors"});
  EXPECT_EQ(overlays[1].type, "image");
  EXPECT_EQ(overlays[1].image, quorril::overlayImage("sideboard_no_earring"));
  EXPECT_EQ(overlays[1].rect, (std::array<double, 4>{0.31138392857142855, 0.7175, 0.13113839285714285, 0.123125}));
  EXPECT_EQ(overlays[1].when, Condition{"earring_found"});
  EXPECT_EQ(overlays[2].image, quorril::overlayImage("sideboard_no_glasses"));
  EXPECT_EQ(overlays[2].when, Condition{"glasses_on"});
  // The five scenes named in the condition are left out; the other fifteen must have no overlay at
  // all, so a new one has to be entered here.
  for (const auto& id : kSceneOrder) {
    if (id != "living" && id != "hall_sideboard" && id != "bedroom_desk" && id != "cu_calendar" && id != "cu_map") {
      EXPECT_TRUE(sceneOf(id).overlays.empty()) << id;
    }
  }
}

// Mulberry32 written out again, so the decal is checked against the generator's definition rather
// than against the engine's own implementation.
double mulberry32(std::uint32_t& state) {
  // The state is advanced in place, so consecutive calls give consecutive draws. The arithmetic
  // relies on unsigned 32-bit wrap-around; a wider or signed type would give other numbers.
  state += 1831565813u;
  std::uint32_t z = state;
  z = (z ^ (z >> 15)) * (z | 1u);
  z ^= z + (z ^ (z >> 7)) * (z | 61u);
  // Dividing by 2 to the power of 32 gives a value from 0 up to but not including 1.
  return static_cast<double>(z ^ (z >> 14)) / 4294967296.0;
}

TEST(SceneOverlays, CalendarDecalOnTheDeskAndInTheCloseUp) {
  struct Placement {
    std::string scene;
    double x, y, scale;
  };
  // The close-up shows a cut-out of the desk photo that starts at (0.11, 0.027) and measures 0.36
  // by 0.315. The decal's x there is 0.16 / 0.36, and 0.11 + 0.16 = 0.27 is its x on the desk. The
  // scale follows the height: 0.315 / 1512 = 1 / 4800.
  const std::vector<Placement> table = {
      {"bedroom_desk", 0.27, 0.2682, 1.0 / 4800},
      {"cu_calendar", 0.16 / 0.36, 0.2412 / 0.315, 1.0 / 1512},
  };
  std::uint32_t seed = 4;
  // The declarations are evaluated from left to right, so r1 is surely the first draw and r2 the
  // second. Swapping them would swap the two radii.
  const double r1 = mulberry32(seed), r2 = mulberry32(seed);
  // Each draw shifts a radius by up to 1.5 either way: a draw of 0.5 leaves 30 and 21 unchanged, a
  // draw of 0 gives 28.5 and 19.5.
  const double across = 30 + (-1.5 + 3 * r1), down = 21 + (-1.5 + 3 * r2);
  // The circle starts at -30 degrees. With the unshifted radii 30 and 21 that point would be about
  // (25.98, -11.5); the final -1 moves it along y.
  const Point firstCirclePoint = {across * std::cos(-std::numbers::pi / 6), down * std::sin(-std::numbers::pi / 6) - 1};

  for (const auto& row : table) {
    SCOPED_TRACE(row.scene);
    const auto& overlays = sceneOf(row.scene).overlays;
    ASSERT_EQ(overlays.size(), 2u);
    const Overlay& decal = overlays[0];
    EXPECT_EQ(decal.type, "decal");
    EXPECT_TRUE(decal.when.empty());
    // A missing value becomes -1, far from any expected number, so it fails as a normal mismatch
    // instead of reading an empty optional.
    EXPECT_NEAR(decal.x.value_or(-1), row.x, 1e-12);
    EXPECT_NEAR(decal.y.value_or(-1), row.y, 1e-12);
    // Scales are around 0.0002 to 0.0007, so the tolerance is much tighter than the one for
    // positions.
    EXPECT_NEAR(decal.scale.value_or(-1), row.scale, 1e-15);
    EXPECT_EQ(decal.rot, 8);
    EXPECT_EQ(decal.blur, Json(0.8));

    // The pointer-like `marks` is tested before it is used, and the assertion stops the test
    // before the two entries are indexed.
    ASSERT_TRUE(decal.marks && decal.marks->is_array() && decal.marks->size() == 2);
    const Json& circle = (*decal.marks)[0];
    EXPECT_EQ(circle["type"], "line");
    EXPECT_EQ(circle["closed"], false);
    EXPECT_EQ(circle["stroke"], "#d61c46d7");
    EXPECT_EQ(circle["width"], 5);
    // Fifty points on a line that is not closed. Checking the first of them is enough to notice
    // another seed, another order of draws or another start angle.
    ASSERT_EQ(circle["points"].size(), 50u);
    EXPECT_NEAR(circle["points"][0][0].get<double>(), firstCirclePoint[0], 1e-12);
    EXPECT_NEAR(circle["points"][0][1].get<double>(), firstCirclePoint[1], 1e-12);

    const Json& heart = (*decal.marks)[1];
    EXPECT_EQ(heart["type"], "line");
    // A closed shape that is filled and has no outline, the reverse of the circle, which is
    // stroked and left open.
    EXPECT_EQ(heart["closed"], true);
    EXPECT_EQ(heart["fill"], "#d61c46be");
    EXPECT_FALSE(heart.contains("stroke"));
    // Sixty points make steps of 6 degrees, so index 15 is 90 degrees. The expected values fit the
    // well-known heart curve scaled by 0.75 around (36, -30): at 0 its height is 13 - 5 - 2 - 1 =
    // 5, giving -30 - 3.75 = -33.75; at 90 degrees it is 16 wide and 4 high, giving (48, -33).
    ASSERT_EQ(heart["points"].size(), 60u);
    EXPECT_NEAR(heart["points"][0][0].get<double>(), 36, 1e-12);  // θ = 0: the dip between the lobes
    EXPECT_NEAR(heart["points"][0][1].get<double>(), -33.75, 1e-12);
    EXPECT_NEAR(heart["points"][15][0].get<double>(), 48, 1e-12);  // θ = 90°: the right lobe
    EXPECT_NEAR(heart["points"][15][1].get<double>(), -33, 1e-12);

    ASSERT_TRUE(decal.text.has_value());
    EXPECT_EQ(decal.text->key, "scene.calendar.bday");
    EXPECT_EQ(decal.text->text, "Oma!");
    EXPECT_EQ(decal.text->x, -46.45);
    EXPECT_EQ(decal.text->y, 28.74);
    EXPECT_EQ(decal.text->size, 30);
    // The opposite of the decal's own rotation of 8, checked above.
    EXPECT_EQ(decal.text->rot, -8);
    EXPECT_EQ(decal.text->font, "hand_bold");
    EXPECT_EQ(decal.text->color, "#d61c46d7");
  }
  // The drawing is identical in both views, so it is only position and scale that make it fit the
  // photo.
  EXPECT_EQ(sceneOf("bedroom_desk").overlays[0].marks, sceneOf("cu_calendar").overlays[0].marks);
  // the month's name, in the player's language, sits on the same spot of the page in both views
  const Overlay& desk = sceneOf("bedroom_desk").overlays[1];
  const Overlay& closeup = sceneOf("cu_calendar").overlays[1];
  ASSERT_TRUE(desk.text && closeup.text);
  EXPECT_EQ(desk.text->key, "scene.calendar.month");
  EXPECT_EQ(closeup.text->key, "scene.calendar.month");
  // Maps the close-up's position back onto the desk with the same cut-out as for the decal: start
  // plus fraction times size, and for the scale the height 0.315 alone.
  EXPECT_NEAR(0.11 + closeup.x.value_or(-1) * 0.36, desk.x.value_or(-1), 1e-12);
  EXPECT_NEAR(0.027 + closeup.y.value_or(-1) * 0.315, desk.y.value_or(-1), 1e-12);
  EXPECT_NEAR(closeup.scale.value_or(-1) * 0.315, desk.scale.value_or(-1), 1e-15);
}

// ─── Geometry ────────────────────────────────────────────────────────────────────────────────────

TEST(SceneGeometry, EveryShapeLiesInsideThePhoto) {
  // Coordinates are fractions of the photo, with the edges themselves allowed. Fewer than three
  // corners would enclose no area and could not be hit.
  for (const auto& [id, scene] : scenesOnly().scenes) {
    for (const auto& spot : scene.hotspots) {
      SCOPED_TRACE(id + "." + spot.id);
      EXPECT_GE(spot.shape.size(), 3u);
      for (const auto& [x, y] : spot.shape) {
        EXPECT_TRUE(x >= 0 && x <= 1 && y >= 0 && y <= 1) << x << ", " << y;
      }
    }
  }
}

// A plain object is laid out beside the named ones: a click on its middle reaches it, not an
// exit arrow or a hotspot listed earlier.
TEST(SceneGeometry, PlainHotspotsAreHitAtTheirCentre) {
  for (const auto& [id, scene] : scenesOnly().scenes) {
    // A state without progress is enough, because plain hotspots have no condition and are present
    // from the start.
    const GameState state = standingIn(id);
    for (const auto& spot : scene.hotspots) {
      if (!isPlain(spot)) continue;
      auto hit = hitTest(scenesOnly(), state, centreOf(spot.shape));
      ASSERT_TRUE(hit.has_value()) << id << "." << spot.id;
      // Kind and id are compared together, so a failure shows what took the click instead, be it
      // an exit or another hotspot.
      EXPECT_EQ(std::string(nameOf(hit->kind)) + ":" + hit->id, "hotspot:" + spot.id) << id;
    }
  }
}

// No hotspot is buried under exits and earlier hotspots, so the hint pointer can reach each.
TEST(SceneGeometry, EveryHotspotCanBeClickedSomewhere) {
  for (const auto& [id, scene] : scenesOnly().scenes) {
    const GameState state = standingIn(id);
    // Unlike the test above, this one covers hotspots of each kind, including those with
    // conditions, and is content with one free point anywhere in the shape.
    for (const auto& spot : scene.hotspots)
      EXPECT_TRUE(anchorPoint(scenesOnly(), state, spot.id).has_value()) << id << "." << spot.id;
  }
}

// Where a click lands on an exit instead of a hotspot: the exit's region, or the arrow's bounding
// box widened by 10.5 px, which covers more of a small photo than of a large one. The boxes are the
// photo boxes of the two layouts at 1600 x 900 (columns) and 390 x 844 (stack).
struct PhotoBox {
  const char* layout;
  double width, height;
};
// Both boxes have the same 3 to 4 proportions, so only the size differs. The fixed 10.5 px are
// about 1.6 % of the large width and 2.7 % of the small one.
constexpr PhotoBox kPhotoBoxes[] = {{"columns", 675, 900}, {"stack", 390, 520}};

// Returns two zones, the exit's region and its widened arrow, both as fractions of the photo so
// that they can be compared with hotspot shapes.
std::vector<Box> exitZones(ExitDir dir, const PhotoBox& box) {
  const Box region = exitRegion(dir);
  // The arrow is measured in pixels, so the region's middle is converted to pixels first and the
  // finished box is divided back at the end.
  const double cx = (region.x0 + region.x1) / 2 * box.width, cy = (region.y0 + region.y1) / 2 * box.height;
  // the chevrons' extents around their anchors, widened by 10.5 px on every side
  Box arrow;
  // Across, 25 px with 17.5 px on either side gives 7.5 to 42.5 px. That ends at about 0.063 of
  // the large photo's width and 0.109 of the small one's.
  if (dir == ExitDir::Left) arrow = {25 - 7 - 10.5, cy - 14 - 10.5, 25 + 7 + 10.5, cy + 14 + 10.5};
  // The right arrow sits 28.5 px from its edge, not 25 like the left one, so the two are not
  // mirror images.
  if (dir == ExitDir::Right) arrow = {box.width - 28.5 - 7 - 10.5, cy - 14 - 10.5, box.width - 28.5 + 7 + 10.5, cy + 14 + 10.5};
  // The back arrow is not symmetrical along y: it reaches 5.6 px up and 7 px down from its anchor
  // before widening. On the 900 px photo that is 855.4 to 889. Each direction needs its own line
  // here, since nothing else fills the box.
  if (dir == ExitDir::Back) arrow = {cx - 14 - 10.5, box.height - 28.5 - 5.6 - 10.5, cx + 14 + 10.5, box.height - 28.5 + 7 + 10.5};
  return {region, {arrow.x0 / box.width, arrow.y0 / box.height, arrow.x1 / box.width, arrow.y1 / box.height}};
}

// The share of a shape's area that lies under any of the zones, sampled on a 100 x 100 grid over its box.
double shareUnder(const Polygon& shape, const std::vector<Box>& zones) {
  const Box bounds = boundingBox(shape);
  int inside = 0, covered = 0;
  for (int i = 0; i < 100; ++i) {
    for (int j = 0; j < 100; ++j) {
      // Samples sit in the middle of their grid cells, so none falls exactly on the edge of the
      // bounding box.
      const Point p{bounds.x0 + (bounds.x1 - bounds.x0) * (i + 0.5) / 100,
                    bounds.y0 + (bounds.y1 - bounds.y0) * (j + 0.5) / 100};
      // Points of the box outside the shape are left out of both counts, so the share refers to
      // the shape and not to its box.
      if (!pointInPolygon(shape, p)) continue;
      ++inside;
      const auto& [x, y] = p;
      // A point under several zones counts once. Region and arrow overlap, and adding their areas
      // would give too much.
      if (std::any_of(zones.begin(), zones.end(),
                      [&](const Box& z) { return x >= z.x0 && x <= z.x1 && y >= z.y0 && y <= z.y1; }))
        ++covered;
    }
  }
  // A shape so thin that no sample falls inside it gives 0 instead of a division by zero.
  return inside == 0 ? 0 : static_cast<double>(covered) / inside;
}

TEST(ExitZoneShares, NoHotspotLiesMuchUnderAnExitArrow) {
  // Up to a tenth of a hotspot may lie under the exits. Moving a hotspot or adding an exit to a
  // scene can break this in one layout and not in the other.
  constexpr double kMostUnderAnExit = 0.1;
  for (const auto& box : kPhotoBoxes) {
    for (const auto& [id, scene] : scenesOnly().scenes) {
      // Collected anew for each scene and layout, since the arrow's share of the photo depends on
      // the box. A scene without exits leaves the list empty and its shares at 0.
      std::vector<Box> zones;
      for (const auto& exit : scene.exits)
        for (const Box& zone : exitZones(exit.dir, box)) zones.push_back(zone);
      for (const auto& spot : scene.hotspots)
        EXPECT_LE(shareUnder(spot.shape, zones), kMostUnderAnExit) << box.layout << " " << id << "." << spot.id;
    }
  }
}

// The share itself, on shapes whose answer is known.
TEST(ExitZoneShares, ShareOfASquareUnderAZone) {
  // A zone up to 0.3 covers half of this square. Two such zones, one along x and one along y, give
  // 0.5 + 0.5 - 0.25 = 0.75, which fails if the overlap is counted twice.
  const Polygon square{{0.2, 0.2}, {0.4, 0.2}, {0.4, 0.4}, {0.2, 0.4}};
  const struct {
    std::vector<Box> zones;
    double share;
  } cases[] = {
      {{}, 0},
      {{{0, 0, 0.3, 1}}, 0.5},
      {{{0, 0, 0.3, 1}, {0, 0, 1, 0.3}}, 0.75},
      {{{0, 0, 1, 1}}, 1},
  };
  // One column of the grid is worth 0.01, so the tolerance allows for rounding that puts one
  // column on the wrong side.
  for (const auto& c : cases) EXPECT_NEAR(shareUnder(square, c.zones), c.share, 0.011);
}

// ─── Behaviour ───────────────────────────────────────────────────────────────────────────────────

// The scenes with the few records their actions reach: the items that get used and the three
// locks, played as plain combination locks.
const CaseDefinition& playableScenes() {
  static const CaseDefinition game = [] {
    // A copy, so the added records do not appear in the case that the structure tests read.
    CaseDefinition built = scenesOnly();
    built.id = "quorril";
    built.start.scene = "living";
    // The items carry only an id and empty fields, which is all that giving and using them needs
    // in these stories.
    for (const char* item : {"blister", "scissors", "note3", "pawn_ticket", "tea_towel"})
      built.items.put(item, Item{item, "", "", {}, {}});
    built.genericUse = {"Nothing.", "That won't help."};
    // The number of digits is taken from the code, so "629" makes a lock of three and "5738" one
    // of four. A solved list is stored only if there is something in it.
    auto lock = [](const char* code, BranchList solved) {
      Puzzle puzzle;
      puzzle.type = "combination";
      puzzle.params = Json{{"digits", std::string(code).size()}, {"code", code}};
      if (!solved.empty()) puzzle.on.put("solved", std::move(solved));
      return puzzle;
    };
    built.puzzles.put("backpack", lock("629", {}));
    // The only lock that gets solved in the stories, and so the only one with a result: it sets
    // diary_read, after which the pillow shows the pages instead of the lock.
    built.puzzles.put("diary", lock("574", {branchAlways({set({"diary_read"})})}));
    built.puzzles.put("lena_phone", lock("5738", {}));
    return built;
  }();
  return game;
}

// One command with its expected outcome. `events` must match exactly and in order, whereas `after`
// names only the conditions of interest; left empty, it holds in any state.
struct Step {
  Command command;
  std::string events;  // the event types, space-separated
  Condition after = {};
  bool ok = true;
};

// Flags and inventory are what the player already has when the steps begin.
struct Story {
  std::string name;
  std::string scene;
  std::vector<std::string> flags;
  std::vector<std::string> inventory;
  std::vector<Step> steps;
};

std::string eventTypes(const std::vector<GameEvent>& events) {
  std::vector<std::string> types;
  for (const auto& event : events) types.push_back(std::string(nameOf(event.type)));
  return joined(types);
}

class ScenePlay : public ::testing::Test {
 protected:
  // Carries the state from one command to the next, also after a command that was refused. Going
  // around this helper would leave state_ behind.
  CommandResult run(const Command& command) {
    CommandResult result = applyCommand(playableScenes(), builtinPuzzleTypes(), state_, command);
    state_ = result.state;
    return result;
  }
  // Enters the scene as a developer jump would, then sets up flags and inventory by hand.
  void beginIn(const Story& story) {
    // The jump comes first and its result is dropped, so a first-entry line does not appear among
    // the events of step 1. The flags follow afterwards and so cannot influence what happens on
    // entry.
    state_ = newGameState();
    run(Command::goTo(story.scene));
    for (const auto& flag : story.flags) state_.flags.push_back(flag);
    for (const auto& item : story.inventory) state_.inventory.push_back(item);
  }
  void play(const Story& story) {
    SCOPED_TRACE(story.name);
    beginIn(story);
    for (std::size_t i = 0; i < story.steps.size(); ++i) {
      // Steps are numbered from 1 in failure messages, matching their order in the story.
      SCOPED_TRACE("step " + std::to_string(i + 1));
      const Step& step = story.steps[i];
      CommandResult result = run(step.command);
      EXPECT_EQ(eventTypes(result.events), step.events);
      EXPECT_EQ(result.ok, step.ok);
      // Conditions can mix flags, negated flags and items, as in {"blister_found", "has:blister"},
      // and the state must meet them together.
      EXPECT_TRUE(conditionHolds(state_, step.after)) << joined(step.after);
    }
  }
  std::string lastSay(const CommandResult& result) const {
    // Searches from the end, because a command may say more than one line. It returns the line's
    // key, not its text, and an empty string if nothing was said.
    for (auto it = result.events.rbegin(); it != result.events.rend(); ++it)
      if (it->type == EventType::Say) return it->key;
    return "";
  }

  GameState state_;
};

TEST_F(ScenePlay, StagedHotspots) {
  // The stories repeat clicks on purpose, since the repeat is where a stage could run twice. The
  // phone stays dead until cables has set cable_free; the next click charges it, and only the one
  // after opens the lock. Taken scissors give no event and a refused command, because their
  // hotspot has gone.
  const std::vector<Story> stories = {
      {"the cushion gives the blister once",
       "living",
       {},
       {},
       {{Command::click("cushion"), "say give journal", {"blister_found", "has:blister"}},
        {Command::click("cushion"), "say"},
        {Command::click("cushion"), "say"}}},
      {"the phone: dead, charged, then the lock",
       "bedroom_desk",
       {},
       {},
       {{Command::click("phone"), "say journal", {"phone_seen", "!phone_charged"}},
        {Command::click("phone"), "say journal", {"!phone_charged"}},
        {Command::click("cables"), "say journal", {"cable_free"}},
        {Command::click("phone"), "say journal", {"phone_charged", "phone_seen"}},
        {Command::click("phone"), "puzzle"},
        {Command::click("phone"), "puzzle"}}},
      {"the pillow: the diary, its lock, then its pages",
       "bedroom_bed",
       {},
       {},
       {{Command::click("pillow"), "say journal", {"diary_found"}},
        {Command::click("pillow"), "puzzle"},
        {Command::click("pillow"), "puzzle", {"!diary_read"}},
        {Command::puzzle("diary", "574"), "outcome", {"diary_read"}},
        {Command::click("pillow"), "doc"},
        {Command::click("pillow"), "doc"}}},
      {"the tote shows the school letter every time",
       "hall_coats",
       {},
       {},
       {{Command::click("tote"), "say doc journal", {"letter_read"}},
        {Command::click("tote"), "doc"},
        {Command::click("tote"), "doc"}}},
      {"the frame shows its back every time",
       "hall_sideboard",
       {},
       {},
       {{Command::click("frame"), "say doc journal", {"frame_seen"}}, {Command::click("frame"), "doc"}}},
      {"the scissors can be taken once",
       "hall_sideboard",
       {},
       {},
       {{Command::click("scissors"), "say give", {"has_taken_scissors", "has:scissors"}},
        {Command::click("scissors"), "", {}, false}}},
      {"the quorril opens with the scissors",
       "living",
       {},
       {"scissors"},
       {{Command::click("quorril"), "say journal", {"quorril_seam_seen"}},
        {Command::click("quorril"), "say", {"!quorril_opened"}},
        {Command::use("scissors", "quorril"), "say journal", {"quorril_opened"}},
        {Command::use("scissors", "quorril"), "say"},
        {Command::click("quorril"), "say"}}},
      {"an item without a use there gets a generic line",
       "living",
       {},
       {"scissors"},
       {{Command::use("scissors", "sofa"), "say", {}, false}}},
  };
  // Each story starts from a new state, so their order does not matter.
  for (const auto& story : stories) play(story);
}

TEST_F(ScenePlay, SofaNarratesDifferentlyOnceTheBlisterIsFound) {
  beginIn({"", "living", {}, {}, {}});
  const std::string before = lastSay(run(Command::click("sofa")));
  run(Command::click("cushion"));
  const std::string after = lastSay(run(Command::click("sofa")));
  // Both keys must be present first; otherwise a sofa that said nothing on one of the two clicks
  // would still count as different.
  EXPECT_FALSE(before.empty());
  EXPECT_FALSE(after.empty());
  EXPECT_NE(before, after);
}

TEST_F(ScenePlay, TakenScissorsLeaveTheSideboard) {
  beginIn({"", "hall_sideboard", {}, {}, {}});
  // Third in the priority order of the sideboard. The assertion on the id catches a reordering
  // before the point below is tried on the wrong shape.
  const Hotspot& scissors = sceneOf("hall_sideboard").hotspots[2];
  ASSERT_EQ(scissors.id, "scissors");
  const Point onTheBlades = {0.45, 0.855};
  ASSERT_TRUE(pointInPolygon(scissors.shape, onTheBlades));
  // Shows that neither of the two hotspots listed earlier covers this point, so the later miss is
  // due to the scissors having gone.
  EXPECT_EQ(hitTest(playableScenes(), state_, onTheBlades)->id, "scissors");
  // The patch and the hotspot must change together. If they did not, the player would see scissors
  // that cannot be taken, or could click on ones no longer in the picture.
  const Condition& patchShown = sceneOf("hall_sideboard").overlays[0].when;
  EXPECT_FALSE(conditionHolds(state_, patchShown));

  run(Command::click("scissors"));
  EXPECT_EQ(findVisibleHotspot(playableScenes(), state_, "scissors"), nullptr);
  auto hit = hitTest(playableScenes(), state_, onTheBlades);
  // The click may now reach something that lay beneath the scissors, or nothing; only the scissors
  // themselves are ruled out.
  EXPECT_TRUE(!hit || hit->id != "scissors");
  EXPECT_TRUE(conditionHolds(state_, patchShown));
}

TEST_F(ScenePlay, LeavingTheSideboardTakesTheGlassesOff) {
  // The note is found from the start, so the glasses are the one thing still lacking. The back
  // exit clears them through the scene's leave list, and returning does not bring them back. The
  // story ends with the glasses on, which the jump after it needs.
  play({"the earring needs the glasses, put on again after every visit",
        "hall_sideboard",
        {"found_note5"},
        {},
        {{Command::click("earring_real"), "say", {"!earring_found"}},
         {Command::click("glasses"), "say", {"glasses_on"}},
         {Command::exit(ExitDir::Back), "scene", {"!glasses_on"}},
         {Command::click("sideboard"), "scene", {"!glasses_on"}},
         {Command::click("earring_real"), "say", {"!earring_found"}},
         {Command::click("glasses"), "say", {"glasses_on"}},
         {Command::click("earring_real"), "say give journal", {"earring_found", "has:earring"}},
         {Command::click("glasses"), "say", {"glasses_on"}}}});
  // The jump to another scene clears the glasses too, not only the back arrow.
  run(Command::goTo("living"));
  EXPECT_FALSE(state_.hasFlag("glasses_on"));
}

TEST_F(ScenePlay, NoteThreeOnEverySourceOfHeat) {
  struct Heat {
    std::string scene, hotspot;
    bool reveals;
  };
  // Only toaster and lamp reveal the line, and these are the two heat sources that the hint
  // pointer chooses between.
  const std::vector<Heat> table = {
      {"kitchen_stove", "kettle", false}, {"kitchen_stove", "hob", false},      {"kitchen_stove", "oven", false},
      {"kitchen_sink", "toaster", true},  {"bedroom_nightstand", "lamp", true},
  };
  for (const auto& heat : table) {
    const Command use = Command::use("note3", heat.hotspot);
    // A revealing source writes to the journal once and afterwards only speaks, with the flag
    // staying set. The others never set it, however often the note is tried.
    if (heat.reveals) {
      play({heat.hotspot + " reveals the hidden line once",
            heat.scene,
            {},
            {"note3"},
            {{use, "say journal", {"note3_heated"}}, {use, "say", {"note3_heated"}}}});
    } else {
      play({heat.hotspot + " only narrates",
            heat.scene,
            {},
            {"note3"},
            {{use, "say", {"!note3_heated"}}, {use, "say", {"!note3_heated"}}}});
    }
  }
}

TEST_F(ScenePlay, FirstEntryLinesAreSaidOnce) {
  for (const char* scene : {"kitchen_sink", "hall_coats", "bedroom"}) {
    SCOPED_TRACE(scene);
    // A new state for each scene, so that its first entry really is the first.
    state_ = newGameState();
    EXPECT_EQ(eventTypes(run(Command::goTo(scene)).events), "scene say");
    // The scene has to be left and entered again, and cu_map serves as the stop between because it
    // has no entry line of its own.
    run(Command::goTo("cu_map"));
    EXPECT_EQ(eventTypes(run(Command::goTo(scene)).events), "scene");
  }
}

TEST_F(ScenePlay, LivingRoomIsLeftThroughItsDoors) {
  struct Way {
    std::string hotspot, to;
  };
  for (const auto& way :
       std::vector<Way>{{"door_kitchen", "kitchen_sink"}, {"door_hall", "hall_coats"}, {"air", "cu_monitor"}}) {
    SCOPED_TRACE(way.hotspot);
    beginIn({"", "living", {}, {}, {}});
    // The living room defines no exits, so each arrow command must be refused. The click that
    // follows then shows that the refusals did not move the player away.
    for (ExitDir dir : {ExitDir::Left, ExitDir::Right, ExitDir::Back}) EXPECT_FALSE(run(Command::exit(dir)).ok) << nameOf(dir);
    EXPECT_TRUE(run(Command::click(way.hotspot)).ok);
    EXPECT_EQ(state_.scene, way.to);
  }
}

}  // namespace
}  // namespace velmora
