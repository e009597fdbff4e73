// The living room, where the detective wakes, and the air monitor's close-up; addScenes, which
// puts every room family into the case in map order, and the transition films between rooms.

#include "scenes.hpp"

namespace velmora::quorril::detail {

namespace {

// Builds two scenes, the living room and the close-up of its air monitor, as plain data, and
// assembles the scenes of the whole case. What the player has done is kept in named flags: a
// hotspot's first branch is guarded by a negated flag and sets it, which moves later clicks on to
// the next branch and lets the matching overlay appear. Scene ids, flags and item names are bare
// strings, so each must be spelt alike wherever it is used. addScenes calls the four room families
// in turn and then adds the films that join their rooms.
Action tvHistory() {
  return doc("Marek's search history", {docRef("tv_history")}, "On the living-room TV, newest first");
}

// The television is cut by the right edge of the photo, so its screen quad runs past x = 1.
Overlay televisionScreen() {
  Overlay tv;
  tv.type = "surface";
  // The flag is set by the first click on the "tv" hotspot, so the lit screen and the opened
  // search history arrive together.
  tv.when = {"tv_on"};
  tv.view = "tv";
  // Corners run top left, top right, bottom right, bottom left, as fractions of the photo. The
  // "tv" hotspot traces the visible part of the same screen in percent: at x = 0.998 the top edge
  // has risen to 0.33 - 0.201 * 0.114 / 0.563 = 0.289, which is its corner (99.8, 28.9). Move one
  // and the other has to follow.
  tv.quad = std::vector<Point>{{0.797, 0.33}, {1.36, 0.216}, {1.36, 0.546}, {0.797, 0.524}};
  tv.glare = 0.9;
  tv.tint = 0.92;
  return tv;
}

// Items, flags and journal lines of a find sit together in one guarded branch, so a second click
// cannot give the item again. The scissors set quorril_seam_seen as well as quorril_opened: if the
// player cuts before ever looking, the next click would otherwise still meet the first branch and
// describe a closed seam. The sofa reads blister_found, which the cushion sets. The television
// calls tvHistory in both branches, so the list can be opened again after the first time.
std::vector<Hotspot> livingHotspots() {
  // Shapes are in percent of the photo, and some overlap: the jeans lie across the big quorril,
  // and the cushion is almost wholly within the sofa. In both pairs the smaller target is listed
  // first; keep that order when adding or moving hotspots.
  return {
      makeHotspot(
          "cushion", "Sofa cushion", rectShape(1, 70, 28, 81),
          {branchIf({"!blister_found"},
                    {say("Something hard under the cushion: a blister of sleeping tablets, two pockets pressed "
                         "out."),
                     give("blister"), set({"blister_found"}),
                     journal("Under the sofa cushion I found a blister of Zopiclone sleeping tablets with two "
                             "pills missing. That would explain my head.")}),
           branchAlways({say("Crumbs, a hair tie and one lost euro cent. The cushion has told me its secret.")})}),
      makeZoomHotspot("air", "Air monitor", rectShape(90.5, 58, 99.5, 64.5), "cu_monitor"),
      plainSpot("small_quorril", "Small quorril", polyShape({{28.1, 74.6}, {30.2, 74.2}, {31.5, 76}, {31.5, 77.9}, {28.9, 81.6}, {28.1, 81.8}}),
                "A pocket-sized quorril, wedged into the sofa beside me. It watched me sleep and kept its opinions "
                "to itself."),
      makeHotspot(
          "jeans", "Jeans",
          polyShape({{50.5, 58}, {56, 57}, {63, 60}, {63, 69}, {60, 69}, {60, 77.5}, {51, 77.5}, {52, 64}}),
          {branchIf({"!jeans_searched"},
                    {say("Men's jeans, flung over the big quorril. In the back pocket, a folded betting slip."),
                     give("betting_slip"), set({"jeans_searched"}),
                     journal("Marek's jeans were thrown over the quorril in the living room. In the pocket: a "
                             "losing betting slip from Lanza Sport, the betting office near Hackescher Markt.")}),
           branchAlways({say("Marek changed his trousers before he went out. A man in a hurry, with empty "
                             "pockets now.")})}),
      makeHotspot(
          "quorril", "Big quorril",
          polyShape({{40.5, 64},
                     {43, 58.5},
                     {47, 58},
                     {50.5, 58.5},
                     {64, 61},
                     {64, 69},
                     {63, 77},
                     {50, 79},
                     {45, 79},
                     {41, 67}}),
          {branchIf(
               {"!quorril_seam_seen"},
               {say("Lena's big quorril has a fresh seam down its belly: small, careful stitches in purple thread."),
                set({"quorril_seam_seen"}),
                journal("The big quorril in the living room had been opened and sewn shut again, recently and "
                        "neatly. Something was hidden inside it.")}),
           branchIf({"!quorril_opened"},
                    {say("The seam holds when I pull at it. Whoever sewed it meant it; I need something sharp.")}),
           branchAlways({say("The quorril sits a little flatter now. I'll sew it shut for Lena myself.")})},
          useWith(
              "scissors",
              {branchIf({"!quorril_opened"},
                        {say("I snip the purple stitches. Inside the stuffing: a freezer bag of banknotes and coins, "
                             "labelled 'Pawnshop' in a teenager's hand."),
                         set({"quorril_opened", "quorril_seam_seen"}),
                         journal("Inside the quorril were Lena's savings, notes and coins in a bag marked "
                                 "'Pawnshop'. She was saving to buy something back.")}),
               branchAlways({say("The seam is open already. The money stays where Lena put it.")})})),
      makeHotspot(
          "tv", "Television", polyShape({{79.7, 33}, {99.8, 28.9}, {99.8, 53.2}, {79.7, 52.4}}),
          {branchIf({"!tv_on"},
                    {say("I switch the TV on. It wakes up on Marek's profile, search history first."), set({"tv_on"}),
                     tvHistory(),
                     journal("The living-room TV was still logged in to Marek's profile. His recent searches "
                             "were all about money, and how to get some fast.")}),
           branchAlways({say("Marek's search history is still glowing. Every line of it is about money."),
                         tvHistory()})}),
      plainSpot("cabinet", "TV cabinet", polyShape({{74.2, 65}, {100, 65}, {100, 70.9}, {80.5, 73.6}, {76.3, 70.3}, {74.7, 67.4}}),
                "Game controllers, Zofia's first-aid manuals and a drawer of takeaway menus. Every family's archive."),
      plainSpot("switch", "Light switch", polyShape({{39.1, 37.1}, {42.4, 37.1}, {42.4, 42}, {39.1, 42}}),
                "The light switch. I leave it off; the late sun is kinder to my head."),
      makeExitHotspot("door_kitchen", "Kitchen door",
                      polyShape({{58, 21}, {74.5, 16.5}, {74.5, 57}, {68.5, 60}, {68.5, 67}, {58, 66}}),
                      "kitchen_sink"),
      makeExitHotspot("door_hall", "Door to the hall", rectShape(5.5, 20.5, 36, 66.5), "hall_coats"),
      makeHotspot("sofa", "Sofa", polyShape({{0, 63.5}, {25.5, 63.5}, {26, 72}, {45, 100}, {0, 100}}),
                  {branchIf({"!blister_found"},
                            {say("The sofa where I woke at half past four. Something digs into my back through the "
                                 "cushion.")}),
                   branchAlways({say("I lost an hour and a half on this sofa. It isn't the sofa's fault.")})}),
  };
}

// The exit list is empty because the ways out are the two door hotspots in the photo. Overlay
// boxes use fractions from 0 to 1 where hotspots use 0 to 100, so the cut seam at 0.45, 0.68 lies
// on the big quorril's shape around 45, 68. It is tied to quorril_opened, the flag the scissors
// set.
Scene living() {
  Scene scene = room("living", "Living room", {}, livingHotspots());
  // the seam Lena sewed, cut open again
  scene.overlays = {televisionScreen(), imagePatch("living_quorril_cut", {0.45, 0.68, 0.065, 0.1}, "quorril_opened")};
  return scene;
}

// Reached through the "air" zoom hotspot of the living room, with one exit leading back there. The
// first look at the display sets time_known and writes the journal entry; later looks give just
// the short remark.
Scene airMonitor() {
  return room(
      "cu_monitor", "Air monitor", {makeExit(ExitDir::Back, "living", "Back to the living room")},
      {makeHotspot(
           "display", "Display", rectShape(67, 33, 99, 80),
           {branchIf({"!time_known"},
                     {say("The CO2 curve climbs from three o'clock, two people breathing, and drops sharply just "
                          "after four. One of us left."),
                      set({"time_known"}),
                      journal("The air monitor's curve showed two people in the living room from 15:00 and "
                              "only one from about 16:00. Marek left while I slept.")}),
            branchAlways({say("Two breathers until four, one after. The monitor remembers better than I do.")})}),
       plainSpot("quorril2", "Quorril figure", polyShape({{11.2, 55.9}, {16.1, 31.8}, {17.4, 31.2}, {44.8, 31.2}, {46.4, 32.2}, {51, 58.8}, {49.5, 66.6}, {42.7, 80.1}, {39.8, 81.4}, {19.5, 81.4}, {16.9, 80.3}, {11.2, 61.3}}),
                 "A vinyl quorril leaning on the monitor, ears up, as if it were reading the numbers too.")});
}

// Films between rooms; moves into and out of close-ups cross-fade instead.
void addTransitions(CaseDefinition& game) {
  // Each pair is one direction, so a passage takes two entries: the sixteen here are eight
  // passages, both ways. A new passage entered once would have a film going in and none coming
  // back.
  const std::pair<const char*, const char*> moves[] = {
      {"living", "kitchen_sink"},
      {"kitchen_sink", "kitchen_stove"},
      {"kitchen_stove", "kitchen_fridge"},
      {"kitchen_fridge", "kitchen_stove"},
      {"kitchen_stove", "kitchen_sink"},
      {"kitchen_sink", "living"},
      {"kitchen_fridge", "kitchen_pantry"},
      {"kitchen_pantry", "kitchen_fridge"},
      {"kitchen_pantry", "kitchen_dining"},
      {"kitchen_dining", "kitchen_pantry"},
      {"hall_coats", "hall_corridor"},
      {"hall_corridor", "hall_coats"},
      {"living", "hall_coats"},
      {"hall_coats", "living"},
      {"hall_corridor", "bedroom"},
      {"bedroom", "hall_corridor"},
  };
  // The film's name is the two scene ids joined by a hyphen, as in "living-kitchen_sink". The name
  // is looked up in the media table while the case is built, so a pair without its film there
  // stops the build with a missing asset fault.
  for (const auto& [from, to] : moves)
    game.transitions.push_back(Transition{from, to, video(std::string(from) + "-" + to)});
}

}  // namespace

// The key given to put repeats the id passed to room inside each builder; rename both together,
// along with the exits and zooms that lead there.
void addLivingScenes(CaseDefinition& game) {
  game.scenes.put("living", living());
  game.scenes.put("cu_monitor", airMonitor());
}

// The order of the four family calls is the order in which their scenes enter the case, so
// swapping two of them reorders it. addTransitions reads no scene; it appends pairs of ids and
// looks up their films.
void addScenes(CaseDefinition& game) {
  addLivingScenes(game);
  addKitchenScenes(game);
  addHallScenes(game);
  addBedroomScenes(game);
  addTransitions(game);
}

}  // namespace velmora::quorril::detail
