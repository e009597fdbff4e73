// The hallway: the coat rack by the front door, the corridor with its doors, and the close-ups of
// the map, the record player and the sideboard where the treasure hunt begins and ends.

#include "scenes.hpp"

namespace velmora::quorril::detail {

namespace {

// ─── Coats ───────────────────────────────────────────────────────────────────────────────────────

Action schoolLetter() { return doc("Letter from school", {docRef("school_letter")}, "Found in Zofia's tote bag"); }

// Tote bag and puffer jacket tell their discovery once and set a flag in the same branch, so the
// journal entry is written on the first click. The tote then keeps opening the letter without the
// introduction, and schoolLetter() gives both of its branches the same title and caption. The
// backpack differs: its click starts the puzzle but sets nothing itself, so the puzzle is offered
// again until backpack_open is set.
Scene hallCoats() {
  // The backpack and the tote bag share a strip of the photo, x 80–83 and y 35–50, where their
  // rectangles overlap. The backpack is listed first. Check how a click in that strip is settled
  // before changing the order or the rectangles.
  Scene scene = room(
      "hall_coats", "Hall", {makeExit(ExitDir::Back, "living", "Living room"), makeExit(ExitDir::Left, "hall_corridor", "Corridor")},
      {
          makeHotspot("backpack", "Lena's backpack", rectShape(80, 34.5, 94, 50),
                      {branchIf({"!backpack_open"},
                                {say("Lena's school backpack, its zips chained together with a three-digit padlock. "
                                     "She means it."),
                                 puzzle("backpack")}),
                       branchAlways({say("The padlock hangs open. What the backpack guarded is in my pocket now.")})}),
          makeHotspot(
              "tote", "Tote bag", rectShape(67.5, 35, 83, 60.5),
              {branchIf({"!letter_read"},
                        {say("In Zofia's tote bag, between a water bottle and her ASB lanyard: an opened letter "
                             "from Lena's school."),
                         schoolLetter(), set({"letter_read"}),
                         journal("Zofia's tote bag held a letter from Lena's school, opened and read. Zofia "
                                 "had had more on her mind this month than a missing earring.")}),
               branchAlways({schoolLetter()})}),
          plainSpot("bags", "Shopping bags", polyShape({{56, 42.8}, {60.7, 35.5}, {61.2, 35.5}, {65.1, 40.8}, {66.4, 43.9}, {65.9, 58}, {56.5, 58.4}, {56, 57.8}}),
                    "Shopping bags on a hook, one still holding a receipt from the greengrocer on Torstraße."),
          plainSpot("crossbody", "Crossbody bag", polyShape({{48.4, 50}, {51.3, 36.9}, {51.6, 36.9}, {54.4, 49.4}, {54.4, 56.8}, {48.4, 56.8}}),
                    "Zofia's off-duty bag: lipstick, plasters, and a spare pair of nitrile gloves. Once a paramedic."),
          makeHotspot(
              "puffer", "Puffer jacket", rectShape(15, 35, 35, 63),
              {branchIf({"!coat_checked"},
                        {say("Every pocket of the puffer jacket is turned inside out. Someone searched the "
                             "coats, and not for gloves."),
                         set({"coat_checked"}),
                         journal("Every pocket of the puffer jacket in the hall had been turned out. While I "
                                 "slept, Marek searched the coats for something small.")}),
               branchAlways({say("The pockets still hang out like tongues. Nothing more to learn from them.")})}),
          plainSpot("plaid", "Plaid blanket", polyShape({{19, 73.8}, {22.9, 70.5}, {30.5, 70.3}, {35.2, 70.7}, {35.2, 74.4}, {33.9, 76.8}, {25.8, 77.1}, {19.8, 76.8}, {19, 76}}),
                    "A checked blanket folded at the end of the bench, for Oma's visits when the stairs wear her out."),
          plainSpot("blue_jacket", "Blue jacket", polyShape({{35.7, 38.5}, {37.2, 37.1}, {41.9, 34.4}, {46.9, 37.7}, {47.7, 38.7}, {47.4, 54.3}, {45.3, 57}, {37.8, 57}, {35.4, 54.3}}),
                    "Marek's blue jacket. The inside pocket gapes, its button torn off: something was pulled out in a "
                    "hurry."),
          plainSpot("hats", "Hat shelf", polyShape({{21.9, 27.1}, {28.9, 21.5}, {50.8, 19.5}, {52.9, 19.9}, {55.5, 21.3}, {56.8, 23}, {58.1, 27.9}, {57, 29.9}, {54.2, 31.8}, {28.1, 31.8}, {21.9, 27.7}}),
                    "A beanie, Zofia's ASB cap and a straw sun hat that nobody will admit to owning."),
          plainSpot("umbrella", "Umbrella", polyShape({{87, 74.8}, {88.8, 75}, {89.6, 79.7}, {89.6, 85.4}, {89.1, 85.7}, {88.3, 85}, {87.2, 80.9}}),
                    "A folding umbrella, bone dry. Nobody has come in from the rain today."),
          plainSpot("bench", "Shoe bench", polyShape({{15.9, 79.1}, {18.8, 76.2}, {35.2, 73.6}, {78.6, 73.6}, {84.1, 79.1}, {83.9, 91.4}, {16.1, 91.4}}),
                    "Three pairs are missing: Zofia's work boots, Lena's trainers and Marek's loafers. Everybody left; "
                    "I stayed."),
      });
  // This line belongs to the first visit, so it holds atmosphere and nothing the player needs
  // later. Clues that must stay available sit in the hotspots, which can be clicked again.
  scene.onFirstEnter = {
      say("The hall smells of Marek's aftershave. He stood here not long ago, putting on his shoes.")};
  return scene;
}

// ─── Corridor and its close-ups ──────────────────────────────────────────────────────────────────

Scene hallCorridor() {
  // The exit list leads back to the coats alone; Lena's room, the record player, the sideboard and
  // the map are reached through hotspots in the picture. Several outlines cross. The record
  // player's rectangle cuts into the bathroom and the chest of drawers, and the sideboard's
  // outline also overlaps the chest. In each of these pairs the hotspot that leads somewhere is
  // listed before the one that merely talks, and new scenery should be added with that in mind.
  return room(
      "hall_corridor", "Corridor", {makeExit(ExitDir::Back, "hall_coats", "Coats")},
      {
          makeZoomHotspot("turntable", "Record player", rectShape(49, 39, 75, 54), "hall_turntable"),
          makeExitHotspot("door_bedroom", "Lena's door", rectShape(18.5, 11, 39.5, 58), "bedroom"),
          plainSpot("bathroom", "Bathroom", polyShape({{44.5, 11.5}, {61.5, 11.5}, {61.5, 39.1}, {48.2, 52}, {44.5, 52}}),
                    "The bathroom cabinet stands open, its bottles shuffled about. Marek wasn't looking for aspirin."),
          makeZoomHotspot("sideboard", "Sideboard",
                          polyShape({{62, 50}, {82, 50}, {93, 56}, {93, 68}, {70, 68}, {62, 58}}), "hall_sideboard"),
          makeZoomHotspot("map", "Map", rectShape(73.5, 10, 87, 28.5), "cu_map"),
          plainSpot("radiator", "Radiator", polyShape({{1.3, 55.3}, {2.1, 53.9}, {3.6, 52.7}, {9.9, 49.2}, {12.2, 49.2}, {13.5, 49.8}, {13.5, 50.8}, {12.2, 54.7}, {10.7, 57}, {7.6, 59.8}, {4.2, 61.5}, {1.3, 61.3}}),
                    "An old ribbed radiator with a pair of football socks drying on it. Lena's, size 38."),
          plainSpot("vase", "Vase", polyShape({{83.9, 38.5}, {88.5, 37.9}, {89.3, 38.1}, {90.4, 39.1}, {88.8, 51.6}, {87, 51.8}, {85.7, 51.4}}),
                    "A vase of dried lavender from somewhere sunnier than Berlin in September."),
          plainSpot("drawers", "Chest of drawers", polyShape({{33.9, 58}, {39.6, 52}, {48.2, 52}, {62, 53.9}, {75.3, 68}, {75.3, 73.2}, {73.4, 75.2}, {36.2, 75.2}, {34.4, 73.2}}),
                    "Every drawer of the chest is a finger's width open. Searched, and shut by someone in a hurry."),
          plainSpot("mirror", "Hall mirror", polyShape({{3.1, 13.3}, {4.2, 13.1}, {14.6, 15.2}, {14.6, 41.2}, {4.4, 46.7}, {3.1, 46.7}}),
                    "The hall mirror. I look like someone who slept through a crime in their own clothes."),
          plainSpot("switch", "Light switches", polyShape({{40.4, 29.1}, {43, 29.1}, {43, 34.2}, {40.4, 34}}),
                    "Switches for the hall and the bathroom. The corridor bulb has been dead for a while."),
      });
}

// Lena's word beside the heart on the map, in felt-tip, in the player's language; it starts at
// (0.551, 0.553) of the close-up, a decal unit 1/4800 of the photo's height.
Overlay mapWord() {
  Overlay decal;
  decal.type = "decal";
  // These are fractions of the close-up itself, so no remapping as in onCalendar is needed. The
  // word is shown in this scene alone, and a new crop of the map picture would need new values
  // here.
  decal.x = 0.551;
  decal.y = 0.553;
  // The 1.0 matters: 1 / 4800 would be an integer division with the result 0, and the word would
  // shrink to nothing.
  decal.scale = 1.0 / 4800;
  decal.blur = 0.6;
  // The text starts right at the decal's origin, with both offsets 0, unlike the month's name on
  // the calendar, which is shifted left to centre it. At 160 units the letters take up about 3.3
  // percent of the photo's height. The last two digits of the colour, e6, make the ink about 90
  // percent opaque, so a little of the map shows through.
  decal.text = DecalText{"scene.map.oma", "Oma", 0, 0, 160, -4, "hand", "#7b2fbfe6"};
  return decal;
}

// One hotspot covers nearly the whole picture, so a click almost anywhere on the map gives the
// same line. That line quotes the word 'Oma' which mapWord() paints beside the heart, so the
// spoken text and the decal should be translated alike.
Scene cityMap() {
  Scene scene =
      room("cu_map", "Map of Mitte", {makeExit(ExitDir::Back, "hall_corridor", "Back to the corridor")},
           {plainSpot("mapdetail", "Map of Mitte", polyShape({{8.3, 10.9}, {91.7, 10.9}, {91.9, 93.9}, {8.3, 94.1}}),
                      "A framed map of Mitte. A purple felt-tip line runs from this building three streets over, to "
                      "a heart and the word 'Oma'.")});
  // The word is part of the scene from the first visit: no flag is attached to it, unlike the
  // patches on the sideboard, which wait for something to be taken.
  scene.overlays = {mapWord()};
  return scene;
}

// The records are the link between note4 and note5. With found_note4 set, the first click finds
// the ringed song and sets track_known, which is what the jeans in Lena's room wait for. Before
// that the player hears only about the collection, so the song cannot be found ahead of the note.
// The robot vacuum needs no earlier flag. It gives all three torn pieces in one branch together
// with robot_checked, so the set cannot be collected in part or twice.
Scene hallTurntable() {
  // The robot's rectangle lies entirely inside the outline of the record cabinet, and the records'
  // rectangle overlaps the cabinet's top right corner. Both are listed before it. If the cabinet
  // were to take those clicks, the torn pieces could not be reached at all, so keep this order
  // unless overlaps are known to be settled in another way.
  return room(
      "hall_turntable", "Record player", {makeExit(ExitDir::Back, "hall_corridor", "Back to the corridor")},
      {
          makeHotspot("record", "Records", rectShape(79, 33.5, 100, 58.5),
                      {branchIf({"found_note4", "!track_known"},
                                {say("On the front of the stack, one LP with a song ringed in purple pen: 'Blue "
                                     "Jeans'. Lena's clues are getting cheeky."),
                                 set({"track_known"}),
                                 journal("Lena's fourth note led to the records in the corridor. One song was "
                                         "ringed in purple: 'Blue Jeans'. The next note must be in her jeans.")}),
                       branchIf({"track_known"}, {say("'Blue Jeans', ringed in purple. The jeans are in her room.")}),
                       branchAlways({say("Niemen, Kraftwerk, Lana Del Rey: mother and daughter share one record "
                                         "collection.")})}),
          makeHotspot("robot", "Robot vacuum", rectShape(20.5, 56.5, 28.5, 63),
                      {branchIf({"!robot_checked"},
                                {say("I open the robot vacuum's dust bin. Among the fluff: three torn scraps of paper "
                                     "with handwriting on them."),
                                 give("torn_a"), give("torn_b"), give("torn_c"), set({"robot_checked"}),
                                 journal("In the robot vacuum's dust bin I found three torn pieces of a note in "
                                         "Zofia's handwriting. Someone had hidden them where nobody ever looks.")}),
                       branchAlways({say("Nothing left in the dust bin but fluff and one of Lena's hair ties.")})}),
          plainSpot("dyson", "Stick vacuum", polyShape({{74.5, 14.8}, {78.4, 14.6}, {79.7, 16.2}, {80.5, 23.4}, {80.5, 32}, {78.6, 44.5}, {76.3, 44.5}, {75, 32.6}}),
                    "A cordless stick vacuum on its wall mount. Two vacuums in one flat, and still the crumbs win."),
          plainSpot("switch_console", "Game console", polyShape({{33.6, 56.8}, {34.1, 56.2}, {44, 56.1}, {44, 61.3}, {33.6, 61.3}}),
                    "A game console in its dock, a quorril adventure paused on the title screen."),
          plainSpot("turntable", "Turntable", polyShape({{45.1, 44.7}, {45.8, 34}, {75.3, 34.2}, {78.9, 43.4}, {78.9, 52}, {45.3, 52}}),
                    "A belt-drive record player from the eighties, kept with love. The stylus is new."),
          plainSpot("glass", "Glass", polyShape({{30.5, 40.8}, {31.5, 40.4}, {35.7, 40.4}, {36.2, 40.8}, {35.9, 51.8}, {32, 52}, {30.7, 51.6}}),
                    "A glass with a ring of dried apple juice. Abandoned halfway through a song."),
          plainSpot("socket", "Socket", polyShape({{29.9, 33.8}, {31, 33}, {35.4, 33}, {36.2, 34.2}, {36.2, 36.3}, {35.2, 40.4}, {30.2, 46.9}}),
                    "One socket, four plugs: record player, console, router and the robot's dock."),
          plainSpot("cabinet", "Record cabinet", polyShape({{16.1, 53.1}, {22.4, 51.6}, {78.9, 52}, {98.4, 58.6}, {98.4, 85}, {94.8, 89.3}, {20.6, 89.3}, {17.4, 85.2}}),
                    "A low cabinet of LPs sorted by the colour of their spines, not by artist. That's Lena."),
      });
}

// ─── Sideboard ───────────────────────────────────────────────────────────────────────────────────

Action framePhoto() { return doc("Back of the photo", {docRef("frame_back")}, "Written on the back of the frame"); }

// The two conditions overlap: with note5 found and the glasses on, both of the first branches fit.
// The narrower one therefore has to stand first, or the player would hear about the blur even
// while wearing the glasses. A player with found_note5 but without the glasses gets the second
// branch, which hints at what is needed, and before note5 the dish passes for costume jewellery.
// Taking the earring sets earring_found, which also changes the picture through an overlay in
// hallSideboard().
Hotspot earringDish() {
  return makeHotspot(
      "earring_real", "Dish of earrings", rectShape(33.5, 73.5, 42, 82.3),
      {branchIf({"found_note5", "glasses_on"},
                {say("Through the glasses I see it: among the glass and tin, one dark red stone set in old gold. Oma "
                     "Irena's garnet."),
                 give("earring"), set({"earring_found"}),
                 journal("With the reading glasses on, I found the real garnet earring among the costume jewellery "
                         "on the sideboard. Lena hid it in plain sight for her mother's birthday.")}),
       branchIf({"found_note5"},
                {say("The last note says it's here, but the dish is a blur of red and gold. My eyes need help.")}),
       branchAlways({say("A dish of costume earrings, glass and tin. Pretty, and worth nothing.")})});
}

// The glasses do two separate jobs. Clicking them sets glasses_on, but only between finding note5
// and finding the earring; before note5 the click gives just a hint about small print. Using the
// pawn ticket on them works at any point in the story, because that list looks at pawn_read and
// neither at glasses_on nor at found_note5. The first use sets pawn_read and writes the journal
// entry, and later uses get the closing remark.
Hotspot readingGlasses() {
  return makeHotspot(
      "glasses", "Reading glasses", rectShape(5.5, 68.5, 33, 77),
      {branchIf({"found_note5", "!earring_found"},
                {say("I borrow Zofia's reading glasses. The sideboard snaps into focus, down to the scratches. Small "
                     "print I would still hold right under the lenses."),
                 set({"glasses_on"})}),
       branchIf({"glasses_on"}, {say("I'm wearing them already. Everything small looks big and honest; a paper held right "
                                     "under the lenses would too.")}),
       branchAlways({say("Reading glasses, plus one and a half. Zofia's. Close things have gone a little soft for me "
                         "lately, too: small print held under these lenses would come clear.")})},
      useWith(
          "pawn_ticket",
          {branchIf({"!pawn_read"},
                    {say("Under the lenses the smudged print comes clear: one garnet earring, pledged in the name "
                         "of Marek Wolski."),
                     set({"pawn_read"}),
                     journal("Through Zofia's reading glasses I could read the pawn ticket at last: Marek had pawned "
                             "one of Oma Irena's garnet earrings.")}),
           branchAlways({say("I've read the ticket. Once was enough.")})}));
}

// The scissors have a single unconditional branch that gives the item, so no branch stops a second
// helping. That is the task of the hotspot's last argument, the condition !has_taken_scissors,
// while the empty braces before it stand for the use map. The same flag switches on the overlay
// that removes them from the picture, so hotspot and image change together.
std::vector<Hotspot> sideboardHotspots() {
  // The other finds here guard themselves with a flag set in the same branch: found_note1 for the
  // sewing box, which starts the treasure hunt, thread_match for the thread and frame_seen for the
  // photo. The thread also waits for quorril_seam_seen, because matching the colour means nothing
  // before the seam has been noticed. Hoops and key bowl only change their wording with glasses_on
  // and set nothing, so they can be clicked in any order.
  return {
      earringDish(),
      makeHotspot("hoops", "Hoop earrings", rectShape(56.5, 71.5, 70, 79.5),
                  {branchIf({"glasses_on"},
                            {say("Gold-plated hoops, the plating rubbed off at the hinge. Pretty, but not these.")}),
                   branchAlways({say("Big hoop earrings, a golden blur at this distance.")})}),
      makeHotspot("scissors", "Scissors",
                  polyShape({{56.6, 77.9}, {57.6, 79.3}, {51, 83.6},   {47.5, 85.8}, {45, 88.3},   {42.5, 90.3},
                             {33.5, 92.3}, {30.6, 94.6}, {27.5, 98.3}, {22, 99.4},   {16.5, 98.8}, {14.8, 95.3},
                             {16.5, 92.8}, {13.3, 91.5}, {12, 88.6},   {14.5, 86},   {20, 84.5},   {30, 84},
                             {37.5, 84.8}, {42, 84.4},   {46.5, 82.3}, {53.5, 78.8}}),
                  {branchAlways({say("Small sewing scissors with a sharp point. I'll borrow them."), give("scissors"),
                                 set({"has_taken_scissors"})})},
                  {}, {"!has_taken_scissors"}),
      readingGlasses(),
      makeHotspot("thread", "Thread", rectShape(67, 78, 75, 86.5),
                  {branchIf({"quorril_seam_seen", "!thread_match"},
                            {say("Purple thread, the exact shade of the quorril's new seam, and the reel nearly "
                                 "empty."),
                             set({"thread_match"}),
                             journal("The purple thread in the sewing box matched the fresh seam on the quorril. Lena "
                                     "had sewn it shut herself.")}),
                   branchAlways({say("Reels of thread in every colour. The purple one is almost used up.")})}),
      makeHotspot("box", "Sewing box",
                  polyShape({{22, 45.5}, {46, 38}, {52, 38.5}, {78, 55.5}, {78, 63}, {49, 76}, {46.5, 74}, {22, 55}}),
                  {branchIf({"!found_note1"},
                            {say("Under the pincushion in the sewing box: a folded note with 'MAMA' on the outside, "
                                 "in Lena's hand."),
                             give("note1"), set({"found_note1"}),
                             journal("In the sewing box on the sideboard I found a note from Lena to her mother: the "
                                     "first clue of a birthday treasure hunt.")}),
                   branchAlways({say("Needles, buttons, a measuring tape. The first note came from here.")})}),
      makeHotspot(
          "bowl", "Key bowl", rectShape(4.5, 27.5, 29, 41.5),
          {branchIf({"glasses_on"}, {say("Keys, coins, a two-złoty piece and a tram ticket from this morning. Nothing "
                                         "hidden.")}),
           branchAlways({say("A bowl of keys and loose change, a blur of metal.")})}),
      plainSpot("tree", "Jewellery tree", polyShape({{73.4, 31.2}, {76.8, 21.3}, {83.6, 17}, {85.7, 17}, {90.6, 21.5}, {88.8, 31.4}, {82.6, 40.6}, {80.5, 41.6}, {77.6, 41.6}, {74.7, 40.4}, {74.2, 39.6}}),
                "A little brass tree hung with bracelets and a silver chain. No earrings on its branches."),
      makeHotspot(
          "frame", "Photo frame", rectShape(22, 13, 37.5, 38),
          {branchIf({"!frame_seen"},
                    {say("Lena and Zofia on a windy beach, both laughing. Something is written on the back of "
                         "the frame."),
                     framePhoto(), set({"frame_seen"}),
                     journal("Behind the photo of Lena and Zofia on the sideboard, Lena had written the date of "
                             "their best day and a line about her lock.")}),
           branchAlways({framePhoto()})}),
      plainSpot("rabbit", "China rabbit", polyShape({{7.6, 48.2}, {11.7, 48.2}, {16.4, 52.1}, {17.2, 53.3}, {17.2, 55.9}, {16.7, 57}, {15.1, 58.4}, {12.5, 59.2}, {9.9, 58.6}, {8.6, 57.6}, {7.8, 55.9}}),
                "A china rabbit with a chipped ear. Oma's, kept for luck, and dusted more often than the rest."),
      plainSpot("lid", "Box lid", polyShape({{38.5, 23.4}, {38.8, 22.5}, {39.8, 21.7}, {66.7, 21.9}, {67.2, 22.9}, {67.2, 25.4}, {65.9, 35}, {65.1, 35.7}, {40.4, 35.7}, {39.8, 35.4}, {39.3, 34.2}}),
                "The sewing box's quilted lid, propped against the wall. Embroidered inside: 'Irena 1961'."),
      plainSpot("bb", "BB cream", polyShape({{80.7, 59.8}, {86.2, 59.2}, {91.7, 59.2}, {92.2, 59.8}, {92.2, 61.5}, {89.1, 62.9}, {82, 63.3}, {80.7, 60.7}}),
                "A tube of BB cream, Zofia's one concession to make-up before a twelve-hour shift."),
      plainSpot("punch", "Hole punch", polyShape({{76.8, 66.8}, {91.4, 66.8}, {94.8, 77.1}, {79.2, 77.1}}),
                "A hole punch, its tray full of paper dots. Not for Lena's notes: they were torn off a spiral pad, "
                "a whole row of holes along the top."),
      plainSpot("cables", "Chargers", polyShape({{81, 81.6}, {81.5, 81.2}, {88.3, 82}, {94.3, 83.4}, {95.8, 87.1}, {95.6, 88.3}, {93, 91.6}, {84.1, 92}, {82.6, 91.4}, {80.7, 88.5}}),
                "A nest of chargers. Not one of them fits anything I own."),
      plainSpot("zigzag", "Pinking shears", polyShape({{52.6, 88.1}, {53.6, 86.5}, {57, 84.8}, {59.9, 84.6}, {70.3, 86.5}, {67.2, 92.6}, {57, 92.6}, {53.1, 90.4}, {52.6, 89.6}}),
                "Pinking shears, the zigzag kind. Useless on a seam that has to be sewn shut again."),
  };
}

// Two kinds of state meet in this scene. has_taken_scissors and earring_found record lasting
// changes, while glasses_on is dropped on leaving. A player who puts the glasses on, walks out and
// returns before finding the earring must pick them up again, and until then the dish is a blur
// once more. Both the dish and the glasses are in this one scene, so the puzzle can be finished
// without leaving it.
Scene hallSideboard() {
  Scene scene = room("hall_sideboard", "Sideboard", {makeExit(ExitDir::Back, "hall_corridor", "Back to the corridor")},
                     sideboardHotspots());
  // The reading glasses only help while the detective stays at the sideboard.
  scene.onLeave = {unset({"glasses_on"})};
  // Patch rectangles are given as left, top, width and height in fractions of the photo, while
  // hotspot rectangles are given as two corners in percent. The glasses patch covers x 0.03–0.345
  // and y 0.67–0.78, which encloses their hotspot at 5.5–33 by 68.5–77. Each patch repaints its
  // whole rectangle, and the three overlap: scissors and glasses share a strip at y 0.754–0.78.
  // Their order and the content of each picture near the edges therefore matter when one is
  // rendered again.
  scene.overlays = {
      imagePatch("sideboard_no_scissors",
                 {0.08649553571428571, 0.7539583333333333, 0.5231584821428571, 0.24604166666666666},
                 "has_taken_scissors"),
      imagePatch("sideboard_no_earring", {0.31138392857142855, 0.7175, 0.13113839285714285, 0.123125},
                 "earring_found"),
      // borrowed: the detective wears them until she leaves the sideboard
      imagePatch("sideboard_no_glasses", {0.03, 0.67, 0.315, 0.11}, "glasses_on"),
  };
  return scene;
}

}  // namespace

// The keys must equal the ids given to room() and the targets used by exits and zooms, such as
// "hall_turntable" in the corridor. Links also cross into the other families: the coats lead back
// to "living" and Lena's door leads to "bedroom", while the bedroom's own Back exit names
// "hall_corridor". A scene renamed here can therefore break a link in another room family.
void addHallScenes(CaseDefinition& game) {
  game.scenes.put("hall_coats", hallCoats());
  game.scenes.put("hall_corridor", hallCorridor());
  game.scenes.put("cu_map", cityMap());
  game.scenes.put("hall_turntable", hallTurntable());
  game.scenes.put("hall_sideboard", hallSideboard());
}

}  // namespace velmora::quorril::detail
