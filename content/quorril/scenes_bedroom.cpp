// Lena's room: the room itself, her desk with the birthday calendar, her bed with the drawings
// above it, and the nightstand.

#include <cmath>
#include <numbers>

#include "scenes.hpp"
#include "velmora/engine/random.hpp"

namespace velmora::quorril::detail {

namespace {

// ─── Room ────────────────────────────────────────────────────────────────────────────────────────

Scene bedroom() {
  // The jeans hand out note5 once. Their first branch needs track_known, which the records in
  // hall_turntable set, and a missing found_note5, which the branch itself sets. After that the
  // second branch answers, and before track_known the unconditional one does. The jeans rectangle
  // (x 4–19.5, y 26.5–71) overlaps the mirror's outline below y 51.6 and is listed ahead of it, so
  // check how overlapping hotspots are resolved before reordering the list.
  Scene scene = room(
      "bedroom", "Lena's room",
      {makeExit(ExitDir::Back, "hall_corridor", "Corridor"), makeExit(ExitDir::Right, "bedroom_bed", "Bed")},
      {
          makeZoomHotspot("desk", "Desk", polyShape({{23.5, 32}, {37, 35}, {48, 49}, {48, 60}, {38, 67}, {24, 60}}),
                          "bedroom_desk"),
          makeHotspot("jeans_mirror", "Blue jeans", rectShape(4, 26.5, 19.5, 71),
                      {branchIf({"track_known", "!found_note5"},
                                {say("Lena's blue jeans, hung over the mirror. In the back pocket, folded small: note "
                                     "number five."),
                                 give("note5"), set({"found_note5"}),
                                 journal("Lena's fifth note was in the back pocket of the blue jeans hanging over her "
                                         "mirror. The hunt was nearly over.")}),
                       branchIf({"found_note5"}, {say("The back pocket is empty now, apart from a bus ticket.")}),
                       branchAlways({say("A pair of blue jeans slung over the mirror, worn soft at the knees.")})}),
          plainSpot("mirror", "Mirror", polyShape({{0, 51.6}, {21.9, 51.6}, {21.9, 90.4}, {20.1, 90.8}, {0, 90.8}}),
                    "A tall mirror framed with stickers: quorrils, stars and an old BVG ticket."),
          plainSpot("chair", "Desk chair", polyShape({{43.2, 63.3}, {47.9, 52.7}, {59.1, 52.7}, {59.9, 53.9}, {60.4, 60}, {59.9, 62.3}, {56, 72.9}, {48.2, 74.2}, {42.4, 72.3}}),
                    "A swivel chair with a hoodie slung over its back, the sleeves still pushed up."),
          plainSpot("backpack", "Old backpack", polyShape({{22.1, 67.2}, {23.7, 64.6}, {27.6, 62.1}, {31.5, 64.3}, {32.8, 67.2}, {32.6, 70.9}, {32, 71.5}, {21.9, 71.5}}),
                    "An old backpack, retired with a broken zip. The one with the padlock hangs in the hall."),
          plainSpot("window", "Window", polyShape({{53.1, 32.4}, {76, 32.4}, {78.1, 53.5}, {59.6, 53.5}, {53.1, 52.5}}),
                    "Roofs and the church spire on Oma Irena's street. Lena can almost wave from here."),
          plainSpot("poster", "Poster", polyShape({{81, 28.9}, {92.4, 28.9}, {92.4, 42.6}, {81, 42.6}}),
                    "A quorril poster: 'Be round. Be brave.' Lena seems to take it seriously."),
          plainSpot("floor_bag", "Gym bag", polyShape({{20, 89.5}, {27.6, 82.6}, {30.7, 79.9}, {36.5, 79.5}, {47.4, 79.9}, {64.1, 85.7}, {64.3, 91.2}, {29.8, 91.2}, {28.1, 95.9}, {25.8, 95.9}, {24.7, 95.5}, {20, 93.8}}),
                    "A gym bag, half unpacked: a swimsuit, a towel, a library book three weeks overdue."),
          makeExitHotspot("bed", "Bed", rectShape(62.5, 51.5, 93, 73.5), "bedroom_bed"),
      });
  // The words "as well" lean on the corridor, where the chest of drawers already shows signs of a
  // search. This room's Back exit leads there, so a new way into the room that skips the corridor
  // would need a different line.
  scene.onFirstEnter = {
      say("Lena's room: posters, drawings, a desk buried in cables. Someone has been through the "
          "drawers here as well.")};
  return scene;
}

// ─── Desk and calendar ───────────────────────────────────────────────────────────────────────────

enum class CalendarView { Scene, Closeup };

// A circle drawn by hand: a little more than one turn, each point's radii jittered and the loop
// drifting sideways as it closes.
Json handDrawnCircle(SeededRandom& draw) {
  Json points = Json::array();
  // Fifty points at 8 degree steps run from -30 to 362 degrees. That is 392 degrees in all, so the
  // last 32 pass over the start of the loop a second time, as a pen does.
  for (int n = 0; n < 50; ++n) {
    const double degrees = 8.0 * n - 30;
    const double angle = degrees * std::numbers::pi / 180;
    // Each point takes two numbers from the generator, the half-width first and the half-height
    // second, so the loop uses up a hundred draws in a fixed order. Swapping these two lines would
    // give another outline for the same seed. The jitter keeps the ring between about 28.5 and
    // 31.5 units across and 19.5 and 22.5 units down from its centre.
    const double across = 30 + uniform(draw, -1.5, 1.5);
    const double down = 21 + uniform(draw, -1.5, 1.5);
    // The sideways term grows by 0.096 units a point, so the overlapping ends lie side by side.
    // Point 4 sits at 2 degrees with a drift of about 0.4, while point 49 sits at 362 degrees, the
    // same direction, with a drift of about 4.7. Before jitter the two strokes are therefore some
    // 4.3 units apart.
    points.push_back(Json::array({across * std::cos(angle) + 0.012 * 8 * n, down * std::sin(angle) - 1}));
  }
  Json line = Json::object();
  line["type"] = "line";
  line["points"] = std::move(points);
  // The line stays open because closing it would add a straight stroke from the end at 362 degrees
  // back to the start at -30 degrees, across the overlap.
  line["closed"] = false;
  line["stroke"] = "#d61c46d7";
  line["width"] = 5;
  return line;
}

// The classic heart curve, shrunk to three quarters and set off to the upper right of the circle.
Json heart() {
  Json points = Json::array();
  // Sixty samples at 6 degree steps cover 0 to 354 degrees. The point at 360 would repeat the
  // first one, so it is left out and the closed flag below joins the last sample to the first.
  for (int t = 0; t < 60; ++t) {
    const double theta = 6.0 * t * std::numbers::pi / 180;
    const double x = 36 + 0.75 * 16 * std::pow(std::sin(theta), 3);
    // Photo coordinates grow downwards, so the curve is subtracted to stand upright. At theta 0
    // the bracket is 13 - 5 - 2 - 1 = 5, which puts the notch between the lobes at (36, -33.75).
    // At 180 degrees it is -17, which puts the tip lower down at (36, -17.25). With x running from
    // 24 to 48, the shape starts inside the ring's right edge and reaches past it.
    const double y =
        -30 - 0.75 * (13 * std::cos(theta) - 5 * std::cos(2 * theta) - 2 * std::cos(3 * theta) - std::cos(4 * theta));
    points.push_back(Json::array({x, y}));
  }
  Json shape = Json::object();
  shape["type"] = "line";
  shape["points"] = std::move(points);
  shape["closed"] = true;
  shape["fill"] = "#d61c46be";
  return shape;
}

// A decal at (x, y) of the desk photograph, where a decal unit is 1/4800 of the photo's height;
// the close-up shows the region x 0.11–0.47, y 0.027–0.342 of that photo (its last row of days
// clear of the back arrow), so there the same decal is moved and enlarged.
Overlay onCalendar(CalendarView view, double x, double y) {
  const bool closeup = view == CalendarView::Closeup;
  // The four numbers are the left, top, right and bottom edges of the visible region as fractions
  // of the desk photograph. The desk view uses the whole photo, 0 to 1, which makes the mapping
  // below leave x and y as they are. If the close-up picture is ever cropped differently, these
  // edges have to change with it, or both decals slide off their places.
  const double x0 = closeup ? 0.11 : 0, y0 = closeup ? 0.027 : 0;
  const double x1 = closeup ? 0.47 : 1, y1 = closeup ? 0.342 : 1;
  Overlay decal;
  decal.type = "decal";
  // Callers pass desk-photo positions for either view, and this turns them into fractions of the
  // picture shown. The birthday at (0.27, 0.2682) becomes (0.16 / 0.36, 0.2412 / 0.315), about
  // (0.444, 0.766), in the close-up. That falls inside the "bday" hotspot of cu_calendar, which
  // spans 40.5–48.5 by 74–79.9 in percent.
  decal.x = (x - x0) / (x1 - x0);
  decal.y = (y - y0) / (y1 - y0);
  // One scale serves both directions and is taken from the height, so round marks stay round and
  // letters keep their proportions. The desk view gets 1/4800. The close-up gets 1/(4800 × 0.315)
  // = 1/1512, which makes the same decal about 3.2 times as large relative to the picture's
  // height.
  decal.scale = 1 / (4800 * (y1 - y0));
  return decal;
}

// Lena's mark around Oma's birthday, at (0.27, 0.2682) of the desk photograph.
Overlay calendarDecal(CalendarView view) {
  // The generator is created afresh with a fixed seed on each call, so the desk view and the
  // close-up draw the very same wobbly ring. Sharing one generator between the two calls, or
  // seeding it differently per view, would make the mark change shape when the player zooms in.
  SeededRandom draw = seededRandom(4);
  Overlay decal = onCalendar(view, 0.27, 0.2682);
  decal.rot = 8;
  decal.blur = 0.8;
  // Both marks use decal units around the decal's own origin, so position and zoom come from
  // onCalendar alone. The ring is listed first and the heart second. The heart takes nothing from
  // the generator, so editing it leaves the ring's shape untouched.
  decal.marks = Json::array({handDrawnCircle(draw), heart()});
  decal.text = DecalText{"scene.calendar.bday", "Oma!", -46.45, 28.74, 30, -8, "hand_bold", "#d61c46d7"};
  return decal;
}

// The month's name, printed under the July picture, in the player's language: its top sits at
// (0.3425, 0.1988) of the desk photograph, its letters 94 units high, started by about half the
// width of a four-letter name to the left so that the name stays centred on the page.
Overlay monthDecal(CalendarView view) {
  // Position and size go through the same mapping as the birthday mark, so the name stays
  // registered with the page in both views. In the close-up it lands at about (0.646, 0.545).
  // Letters 94 units high take up about 2 percent of the desk photo's height and about 6 percent
  // of the close-up's.
  Overlay decal = onCalendar(view, 0.3425, 0.1988);
  decal.blur = 0.6;
  decal.text = DecalText{"scene.calendar.month", "July", -82, 0, 94, 0, "serif", "#2b2340"};
  return decal;
}

// The phone goes through three stages, decided by cable_free and phone_charged. With neither set
// it is dead, with cable_free alone the click charges it, and with phone_charged set each click
// opens the lena_phone puzzle. The charging branch sets phone_seen as well as phone_charged,
// because a player who untangles the cables before touching the phone skips the first branch and
// would otherwise miss that flag.
Hotspot phone() {
  return makeHotspot(
      "phone", "Lena's phone", polyShape({{63, 50.3}, {74.5, 49.5}, {75.5, 53.8}, {64, 54.5}}),
      {branchIf({"!phone_charged", "!cable_free"},
                {say("Lena's phone, face down and dead. Its charger cable vanishes into the tangle under the desk."),
                 set({"phone_seen"}),
                 journal("Lena had left her phone on her desk with a flat battery. She must have left in a hurry.")}),
       branchIf({"!phone_charged", "cable_free"},
                {say("I plug in the freed charger. The phone lights up and asks for a four-digit PIN."),
                 set({"phone_charged", "phone_seen"}),
                 journal("I charged Lena's phone with the cable from under her desk. It wanted a four-digit PIN.")}),
       branchAlways({puzzle("lena_phone")})});
}

// The desk's small puzzle is tied together by cable_free. Only the "cables" hotspot here sets it,
// while the power strip changes its line on it and phone() uses it to choose between the dead
// phone and the charging one. Renaming the flag means changing all three. Hotspot ids need not be
// unique across the case: "cables" is also the id of the chargers on the sideboard, and "backpack"
// appears both in Lena's room and in the hall.
Scene bedroomDesk() {
  Scene scene = room(
      "bedroom_desk", "Lena's desk", {makeExit(ExitDir::Back, "bedroom", "Back to the room")},
      {
          makeZoomHotspot("calendar", "Birthday calendar", rectShape(23, 3, 45.5, 31.5), "cu_calendar"),
          phone(),
          makeHotspot("power_strip", "Power strip", rectShape(30, 82, 49, 87),
                      {branchIf({"!cable_free"},
                                {say("A power strip on the floor, switched on. The phone charger's lead disappears "
                                     "into the knot beside it.")}),
                       branchAlways({say("The power strip feeds the phone charger now. A small light, a small "
                                         "victory.")})}),
          makeHotspot("cables", "Cables",
                      polyShape({{46, 85}, {55, 79}, {69, 75}, {72, 85}, {71, 93}, {60, 94}, {46, 93}}),
                      {branchIf({"!cable_free"},
                                {say("I pick the knot of cables apart on my knees until the phone charger's lead comes "
                                     "free."),
                                 set({"cable_free"}),
                                 journal("Under Lena's desk I freed the phone charger from a knot of cables.")}),
                       branchAlways({say("The rest of the cables can stay tangled. I have what I need.")})}),
          plainSpot("checklist", "To-do list", polyShape({{47.9, 8}, {59.9, 8}, {59.9, 26}, {47.9, 26}}),
                    "A to-do list pinned to the wall: 'Biology report. Mama's birthday!! Quorril surgery (done).'"),
          plainSpot("headphones", "Headphones", polyShape({{77.6, 52.9}, {79.4, 51}, {82, 50.2}, {84.4, 50.4}, {91.7, 53.1}, {92.4, 53.7}, {92.7, 56.2}, {91.7, 57.6}, {81.5, 58}, {78.9, 57.2}, {77.6, 55.3}}),
                    "Big over-ear headphones, one cushion patched with purple tape."),
          plainSpot("books", "School books", polyShape({{5.2, 52.1}, {5.7, 51.8}, {17.4, 51.4}, {20.8, 52.3}, {20.8, 59.2}, {12.8, 61.9}, {5.2, 61.7}}),
                    "Biology, Polish grammar and a German novel with every other page dog-eared."),
          plainSpot("book2", "Sketchbook", polyShape({{20.8, 62.5}, {30.7, 58.2}, {38.8, 58}, {39.1, 58.6}, {37.5, 60.4}, {31, 65.8}, {21.4, 65.8}}),
                    "A sketchbook open at an unfinished quorril in a paramedic's vest. For Mama, surely."),
          plainSpot("laptop", "Laptop", polyShape({{39.1, 58.2}, {43.5, 45.9}, {44.3, 45.5}, {55.7, 45.5}, {56.5, 45.9}, {60.9, 58.2}, {60.9, 61.3}, {59.9, 61.9}, {40.1, 61.9}, {39.1, 61.3}}),
                    "A school laptop under a skin of stickers. Its battery is as flat as the phone's."),
          plainSpot("folder", "Folder", polyShape({{77.1, 63.5}, {77.9, 63.1}, {81.8, 63.1}, {94, 68.2}, {95.1, 69.3}, {94.8, 69.9}, {88.8, 69.9}, {77.1, 63.9}}),
                    "A folder marked 'OMA 88', full of old photos sorted by decade. A present in progress."),
          plainSpot("flowers", "Flowers", polyShape({{63.5, 35}, {68, 33}, {70.3, 33.6}, {68.8, 50}, {64.8, 50.2}, {63.5, 39.1}}),
                    "Asters wilting in a jam jar. Picked, not bought."),
          plainSpot("pencils", "Pencils", polyShape({{21.4, 48.8}, {22.7, 43.9}, {25.8, 43.9}, {26.8, 49}, {26.8, 54.7}, {21.6, 54.9}}),
                    "A mug of pencils and fineliners. Only the purple ones are chewed."),
          plainSpot("pig", "Piggy bank", polyShape({{75, 47.1}, {75.5, 44.7}, {77.3, 42.8}, {80.7, 42.4}, {83.1, 46.1}, {83.1, 49}, {78.1, 52.3}, {76.8, 52}, {76, 51.2}, {75.3, 49.6}}),
                    "A piggy bank that rattles with a few coins. Too light; the real savings are somewhere else."),
          plainSpot("frame_desk", "Photo of Oma", polyShape({{85.9, 30.3}, {96.1, 30.1}, {96.1, 44.9}, {85.9, 44.9}}),
                    "Lena and Oma Irena pulling the same face at the camera. Identical noses, seventy-odd years apart."),
          plainSpot("wall_art", "Drawings on the wall", polyShape({{60.4, 6.4}, {91.4, 6.2}, {90.4, 25.6}, {90.1, 26}, {61.7, 26}}),
                    "Pinned-up sketches: pigeons, hands, and a surprisingly good study of a radiator."),
      });
  // The ring and the month's name are painted over the photograph in code, and neither decal is
  // tied to a flag. The close-up asks the same two functions for its versions, so a change to
  // either mark shows in both scenes.
  scene.overlays = {calendarDecal(CalendarView::Scene), monthDecal(CalendarView::Scene)};
  return scene;
}

// The first click on the fifth of July sets bday_seen and writes the full date into the journal,
// and later clicks give a short reminder that still names the day and the year. The date is
// spelled out separately in the spoken lines, the journal entry and the hotspot's name, and the
// ring's position marks it once more, so all of these have to move together if it changes.
Scene calendar() {
  Scene scene = room(
      "cu_calendar", "Birthday calendar", {makeExit(ExitDir::Back, "bedroom_desk", "Back to the desk")},
      {
          makeHotspot("bday", "Fifth of July", rectShape(40.5, 74, 48.5, 79.9),
                      {branchIf({"!bday_seen"},
                                {say("The fifth of July, ringed with a red heart and 'Oma!'. In tiny print underneath: "
                                     "'*1938'."),
                                 set({"bday_seen"}),
                                 journal("Lena's birthday calendar marked Oma Irena's birthday: 5 July 1938.")}),
                       branchAlways({say("Fifth of July, Oma, 1938. Lena doesn't forget a birthday.")})}),
          plainSpot("cal_art", "Calendar pictures", rectShape(35, 2.2, 95, 51.2),
                    "A perpetual birthday calendar illustrated by Lena herself: a quorril for every month, in a "
                    "scarf by November."),
          plainSpot("pendant", "Pendant", rectShape(8, 16.2, 26, 56.2),
                    "A tin quorril pendant on a ribbon, hung from a pin beside the calendar. Slightly bent, much "
                    "loved."),
      });
  scene.overlays = {calendarDecal(CalendarView::Closeup), monthDecal(CalendarView::Closeup)};
  return scene;
}

// ─── Bed, drawings and nightstand ────────────────────────────────────────────────────────────────

Hotspot pillow() {
  // The diary takes three steps. The first click finds it and sets diary_found, but does not open
  // the lock. The next click starts the "diary" puzzle, and so do later ones for as long as
  // diary_read is missing. Once that flag is set, the four entries open directly. Nothing in this
  // hotspot sets diary_read, so reading depends on the flag and not on how often the pillow was
  // clicked.
  return makeHotspot(
      "pillow", "Pillow", polyShape({{8, 33}, {40, 33}, {40, 47}, {33, 50.5}, {4, 48}}),
      {branchIf({"!diary_found"},
                {say("Under the pillow: a diary with a three-digit lock and a picture rebus on its cover."),
                 set({"diary_found"}),
                 journal("Lena's diary was under her pillow, locked with a three-digit code. Its cover carried a "
                         "little picture rebus.")}),
       branchIf({"!diary_read"}, {puzzle("diary")}),
       branchAlways({doc("Lena's diary", {docRef("diary1"), docRef("diary2"), docRef("diary3"), docRef("diary4")},
                         "The last four entries")})});
}

// The duvet's outline runs under its neighbours: it overlaps the lower edge of the pillow and the
// upper part of the bed drawer. Both are listed before it, and the pillow matters most because the
// diary is found there. Keep the duvet behind them unless you have checked how a click on a shared
// spot is settled.
Scene bedroomBed() {
  return room(
      "bedroom_bed", "Lena's bed",
      {makeExit(ExitDir::Back, "bedroom", "Back to the room"), makeExit(ExitDir::Left, "bedroom_nightstand", "Nightstand")},
      {
          makeZoomHotspot("drawings", "Drawings", rectShape(48.5, 39, 71, 50), "cu_drawings"),
          pillow(),
          plainSpot("drawer", "Bed drawer", polyShape({{19.3, 73.8}, {21.6, 71.9}, {59.9, 71.9}, {60.7, 73.4}, {60.4, 81.6}, {19.8, 81.6}}),
                    "A drawer under the bed: winter jumpers and a shoebox of old birthday cards, all kept."),
          plainSpot("basket", "Laundry basket", polyShape({{78.6, 65.4}, {79.4, 65}, {83.9, 64.8}, {87.8, 65.2}, {90.6, 66.2}, {88.3, 83}, {87.5, 83.6}, {84.1, 83.6}, {82, 83}, {80.7, 81.6}}),
                    "A laundry basket, mostly black hoodies and odd socks."),
          plainSpot("wardrobe", "Wardrobe", polyShape({{72.4, 36.1}, {75.8, 34}, {99.5, 34}, {99, 75.2}, {76.3, 75.2}, {72.9, 72.3}, {72.4, 70.7}}),
                    "Inside the wardrobe door, a height chart in pencil: Lena at five, at ten, at fifteen."),
          plainSpot(
              "rug", "Rug", polyShape({{31.5, 87.1}, {35.4, 81.8}, {56, 81.8}, {58.1, 86.1}, {58.1, 88.7}, {56.8, 90.4}, {52.9, 92.6}, {35.4, 92.6}, {32.8, 91}, {31.5, 89.1}}),
              "A round rug shaped like a quorril's face. There is no way to the wardrobe except across its nose."),
          plainSpot("duvet", "Duvet", polyShape({{7.6, 48.2}, {71.9, 47.1}, {71.9, 80.3}, {69.3, 82}, {58.1, 82}, {15.4, 72.9}, {7.6, 58.2}}),
                    "A quorril-print duvet, thrown back. She got up quickly this morning and didn't make the bed."),
      });
}

// The clue numbers exist only inside the spoken lines: 7 on the boat, 5 on the flowers, 2 on the
// watch and 9 on the ring. Changing the digit of the boat or the flowers, or losing it in a
// translation, would break the hint for the diary's lock.
Scene drawings() {
  // Lena numbers every drawing in its corner; the flowers and the boat give two digits of her
  // diary's code.
  return room("cu_drawings", "Lena's drawings", {makeExit(ExitDir::Back, "bedroom_bed", "Back to the bed")},
              {
                  plainSpot("boat", "Boat", polyShape({{8.3, 8.2}, {45.8, 8.2}, {45.8, 43.9}, {8.1, 43.8}}),
                            "A sailing boat in purple ink on a choppy sea. In the corner, small and neat: '7'."),
                  plainSpot("flowers_pic", "Flowers", polyShape({{54.2, 8.2}, {91.7, 8.2}, {91.9, 43.8}, {54.2, 43.9}}),
                            "A bunch of wild flowers, and in the corner a small '5'. Lena numbers her drawings."),
                  plainSpot("watch", "Pocket watch", polyShape({{8.3, 50}, {46.1, 50.2}, {46.1, 85.5}, {45.6, 85.9}, {8.1, 85.7}}),
                            "A pocket watch drawn from life, every scratch on the case. Number '2' in the corner."),
                  plainSpot("ring", "Ring", polyShape({{53.9, 50.2}, {91.7, 50}, {91.9, 85.7}, {54.4, 85.9}, {53.9, 85.5}}),
                            "A ring with a dark red stone, shaded with care. Numbered '9'."),
              });
}

// A plain click gives the same line each time; the clue comes from using note3 on the lamp. The
// first use branch asks for has:note3 and a missing note3_heated, then sets that flag, so the
// writing is revealed and entered in the journal once. Later uses get the remark about scorching.
// The fox on the same nightstand waits for note3_heated.
Hotspot lamp() {
  return makeHotspot(
      "lamp", "Bedside lamp", rectShape(48, 22, 74.5, 54),
      {branchAlways({say("A bedside lamp with an old-fashioned bulb that runs properly hot.")})},
      useWith("note3",
              {branchIf({"has:note3", "!note3_heated"},
                        {say("I hold the note close to the hot bulb. Brown writing blooms on the blank paper: lemon "
                             "juice, heated into sight."),
                         set({"note3_heated"}),
                         journal("Held against the hot bulb of Lena's bedside lamp, the blank third note showed a "
                                 "hidden line written in lemon juice.")}),
               branchIf({"note3_heated"}, {say("The hidden line is out. More heat would only scorch it.")})}));
}

// The nightstand carries three links of the treasure hunt, each opened by the flag of the one
// before. Heating note3 at the lamp sets note3_heated, which lets the fox set fox_seen, which lets
// the manga give note4 and set found_note4. The records in the hall need that last flag. Clicked
// too early, the fox and the manga fall through to their harmless descriptions and set nothing, so
// the player can come back later.
Scene bedroomNightstand() {
  return room(
      "bedroom_nightstand", "Nightstand", {makeExit(ExitDir::Back, "bedroom_bed", "Back to the bed")},
      {
          makeHotspot("fox", "Porcelain fox", rectShape(55.5, 45.5, 66, 54),
                      {branchIf({"note3_heated", "!fox_seen"},
                                {say("The fox from the hidden line, sitting at the foot of the lamp. Its nose points "
                                     "straight at the manga."),
                                 set({"fox_seen"}),
                                 journal("The hidden line on Lena's third note led to the porcelain fox on her "
                                         "nightstand. The fox pointed at her manga.")}),
                       branchIf({"fox_seen"}, {say("The fox has made its point: the manga.")}),
                       branchAlways({say("A little porcelain fox at the foot of the lamp, its ears rubbed shiny.")})}),
          makeHotspot("manga", "Manga", rectShape(24, 51, 46, 64),
                      {branchIf({"fox_seen", "!found_note4"},
                                {say("Between the pages of the top volume, used as a bookmark: note number four."),
                                 give("note4"), set({"found_note4"}),
                                 journal("Lena's fourth note was a bookmark in the manga on her nightstand.")}),
                       branchIf({"found_note4"}, {say("The top volume has lost its bookmark. I'll remember the "
                                                      "page.")}),
                       branchAlways({say("A stack of dog-eared manga about a girl and a monster who is secretly her "
                                         "friend.")})}),
          lamp(),
          plainSpot("plush", "Plush quorril", polyShape({{10.7, 48.2}, {12.5, 41.4}, {21.9, 41.6}, {23.2, 49.8}, {23.2, 53.9}, {21.9, 57.2}, {18.2, 61.1}, {10.9, 61.1}}),
                    "A small quorril with one eye re-stitched. The sewing runs in the family."),
          plainSpot("glasses_ns", "Sunglasses", polyShape({{27.3, 48}, {28.6, 47.1}, {42.2, 47.1}, {43, 47.5}, {45.1, 50.2}, {44.8, 50.8}, {27.1, 50.8}}),
                    "Heart-shaped sunglasses with one lens missing. Summer's souvenir."),
          plainSpot("nivea", "Nivea tin", polyShape({{76, 48.2}, {85.7, 48.2}, {85.2, 53.7}, {76.3, 53.5}}),
                    "The blue Nivea tin: the smell of every grandmother's handbag."),
          plainSpot("clutter", "Clutter", polyShape({{49.7, 62.3}, {51, 60}, {53.6, 58}, {62.5, 58.2}, {63.3, 59.4}, {63.3, 62.3}, {62.8, 62.9}, {52.1, 64.3}, {49.7, 63.1}}),
                    "Hair clips, a phone case, a bubble-tea receipt and a dead battery."),
          plainSpot("magazines", "Magazines", polyShape({{13.8, 88.9}, {21.9, 77.9}, {43.8, 77.9}, {42.4, 89.5}, {38.8, 90}, {14.3, 90}}),
                    "Art magazines and a how-to-draw book, bristling with sticky notes."),
      });
}

}  // namespace

// Each key repeats the id that the scene's builder passes to room(), where it also names the
// photograph. Exits and zoom hotspots point at the same strings, for example the desk's zoom to
// cu_calendar and the bed's to cu_drawings. Renaming a scene therefore means changing the key, the
// room() id, every exit or zoom that targets it and the picture's name.
void addBedroomScenes(CaseDefinition& game) {
  game.scenes.put("bedroom", bedroom());
  game.scenes.put("bedroom_desk", bedroomDesk());
  game.scenes.put("cu_calendar", calendar());
  game.scenes.put("bedroom_bed", bedroomBed());
  game.scenes.put("cu_drawings", drawings());
  game.scenes.put("bedroom_nightstand", bedroomNightstand());
}

}  // namespace velmora::quorril::detail
