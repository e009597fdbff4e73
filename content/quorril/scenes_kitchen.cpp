// The kitchen, photographed from five standpoints (sink, stove, fridge, pantry, dining table), with
// the magnets on the cooker hood and the window above the table as close-ups.

#include "scenes.hpp"

namespace velmora::quorril::detail {

namespace {

// ─── Sink ────────────────────────────────────────────────────────────────────────────────────────

Hotspot rooster() {
  // The branches go from the narrowest condition to the unconditional one, which is the fallback
  // and belongs last. Before found_note1 is set, a look gives only the plain description. With it,
  // a look sets rooster_needs_chair, which the grey chair in kitchenDining requires before it
  // hands over note2. That branch stays open until the chair sets rooster_done, so the player can
  // reread the clue; setting the flag again changes nothing.
  return makeHotspot(
      "rooster", "Ceramic rooster", rectShape(68.5, 30.5, 79, 38.5),
      {branchIf({"found_note1", "!rooster_done"},
                {say("Tucked behind the rooster's tail: a sticky note with a tiny drawing of the grey kitchen chair. "
                     "The hunt moves on."),
                 set({"rooster_needs_chair"})}),
       branchIf({"rooster_done"}, {say("The rooster has crowed its clue. It can go back to guarding the spices.")}),
       branchAlways({say("A ceramic rooster keeping watch over the kitchen. Proud, chipped, and no use at all.")})});
}

// Looking at the mug and using the blister on it share two flags. Looks alone go from mug_seen
// unset to the hint about comparing the residue, and they stay there: drug_proof is set only by
// the useWith part. Once drug_proof is set, a look gives the closing line and another try with the
// blister gives the short refusal, so the journal entry is written once.
Hotspot mug() {
  // The blister branch sets mug_seen along with drug_proof because a player may use the blister
  // before ever looking at the mug. With drug_proof alone, the next look would still meet
  // "!mug_seen" and describe the white film as a new discovery, after the journal had already
  // explained it.
  return makeHotspot(
      "mug", "Tea mug", rectShape(81, 56, 87.5, 61),
      {branchIf({"!mug_seen"},
                {say("The mug Marek handed me at ten past three. A gritty white film has dried at the bottom."),
                 set({"mug_seen"})}),
       branchIf({"!drug_proof"}, {say("That chalky residue wants comparing with something. Tea doesn't leave grit.")}),
       branchAlways({say("The mug that put me to sleep. Evidence now; nobody rinse it.")})},
      useWith("blister",
              {branchIf({"!drug_proof"},
                        {say("The grit in the mug and the pressed-out tablets match: the same chalky white, the same "
                             "bitter smell."),
                         set({"drug_proof", "mug_seen"}),
                         journal("The residue in my tea mug matched the Zopiclone blister from the sofa. Marek crushed "
                                 "two sleeping pills into the tea he made me at 15:10.")}),
               branchAlways({say("Mug and blister tell the same story. Once is enough.")})}));
}

// The toaster and the bedside lamp are the two gentle heats that bring out the lemon-juice line.
Hotspot toaster() {
  // A plain look never changes state; only note3 does. Its two branches cover the note before and
  // after heating, so no unconditional branch follows. Heating sets a flag and leaves the item as
  // note3, so other hotspots must test note3_heated, not just possession, to know whether the
  // hidden line is out. The lemon in kitchenFridge does this with the same pair of conditions.
  return makeHotspot(
      "toaster", "Toaster", rectShape(54.5, 50, 68.5, 57),
      {branchAlways({say("A chrome toaster that glows properly red. The smoke alarm above it has a dent.")})},
      useWith("note3",
              {branchIf({"has:note3", "!note3_heated"},
                        {say("I hold the blank note over the toaster's glow. Brown letters creep out of nothing: "
                             "lemon juice."),
                         set({"note3_heated"}),
                         journal("Warmed over the toaster, Lena's blank third note showed a hidden line written in "
                                 "lemon juice.")}),
               branchIf({"note3_heated"}, {say("The hidden line is out. Any more heat and I'll toast the clue.")})}));
}

// This is a one-time find. The flag tested, receipt_found, is also the flag set in the same
// branch, so the receipt and its journal entry are handed out together and only once. Drop the set
// step and each further click would give the receipt and write the entry again.
Hotspot underSink() {
  // The guard is a flag of its own rather than a "has:receipt" test, so the find stays closed
  // whatever later happens to the item. The tea towels in kitchenPantry work the other way: they
  // test possession and set no flag.
  return makeHotspot(
      "under_sink", "Under the sink", rectShape(36, 71.5, 68, 93),
      {branchIf({"!receipt_found"},
                {say("Behind the bin bags, screwed into a ball: a pharmacy receipt. Hidden, but not thrown away."),
                 give("receipt"), set({"receipt_found"}),
                 journal("Under the sink I found a pharmacy receipt for sleeping tablets on Oma Irena's prescription. "
                         "Marek collected them.")}),
       branchAlways({say("Bin bags, dish soap and a dripping U-bend. Nothing else worth my knees.")})});
}

// This is the kitchen's way in and out: its Back exit is the only one in these scenes that leads
// elsewhere, to "living". From here the standpoints form a chain through Right exits: sink, stove,
// fridge, pantry, dining table. Each step has a matching Left exit on the other side, so adding or
// moving a standpoint means editing the exits of both neighbours.
Scene kitchenSink() {
  // The scene is kept in a local variable, unlike the other kitchen scenes, because onFirstEnter
  // still has to be filled in after room has built it. Coordinates run from 0 to 100 on both axes,
  // with y growing downwards. rectShape takes two opposite corners, not a width and height: the
  // rooster spans x 68.5 to 79 and y 30.5 to 38.5, so its foot meets the top edge of the shelf,
  // which starts at y 38.5.
  Scene scene = room(
      "kitchen_sink", "Kitchen sink",
      {makeExit(ExitDir::Back, "living", "Living room"), makeExit(ExitDir::Right, "kitchen_stove", "Stove")},
      {
          rooster(),
          plainSpot("blue_plate", "Blue plate", polyShape({{54.2, 33}, {55.2, 31.2}, {59.4, 29.5}, {62.8, 29.9}, {65.1, 31.2}, {66.1, 32.8}, {66.1, 35.4}, {64.6, 37.3}, {61.7, 38.5}, {57.8, 38.3}, {55.2, 36.7}, {54.2, 35.2}}),
                    "A Bolesławiec plate with the peacock-eye pattern. Every Polish grandmother has one; this one is "
                    "surely Oma Irena's."),
          plainSpot(
              "shelf", "Spice shelf", polyShape({{47.9, 38.5}, {92.4, 38.5}, {92.4, 39.5}, {84.6, 42}, {54.2, 42}, {47.9, 39.6}}),
              "Marjoram, caraway, dried dill and three kinds of paprika. A shelf that has cooked a lot of bigos."),
          mug(),
          toaster(),
          plainSpot("lunchbox", "Lunchbox", polyShape({{35.4, 52.3}, {43.8, 52.3}, {43.8, 58.2}, {35.2, 58.2}}),
                    "Lena's lunchbox with a quorril on the lid, washed and left to dry for Monday."),
          plainSpot("tin_box", "Tin box", polyShape({{45.3, 51.2}, {52.1, 51.4}, {52.1, 56.1}, {51, 58.2}, {45.1, 58.2}}),
                    "A biscuit tin that hasn't held biscuits in years: buttons, rubber bands and a key to nothing."),
          plainSpot("utensils", "Utensils", polyShape({{70.8, 43.8}, {75.3, 43.9}, {75.3, 58.2}, {70.6, 58}}),
                    "Wooden spoons, a ladle and a potato masher in a crock. The tools of a family that cooks."),
          plainSpot("fruit", "Fruit bowl", polyShape({{4.9, 55.1}, {6.2, 54.5}, {11.5, 54.7}, {12.2, 56.6}, {12, 57.4}, {10.9, 58.4}, {9.6, 58.8}, {5.7, 58.8}, {3.9, 57.4}}),
                    "Apples and two bananas turning freckled. Somebody meant to bake this weekend."),
          plainSpot("pod_machine", "Capsule machine", polyShape({{13.5, 45.3}, {22.7, 45.1}, {22.9, 57.8}, {21.4, 58.2}, {13.5, 58}}),
                    "A capsule coffee machine with one used pod in the tray. Marek treated himself while I slept."),
          plainSpot("filter_machine", "Filter coffee machine", polyShape({{24.5, 42.6}, {33.3, 42.8}, {33.3, 57.8}, {32.3, 58.2}, {24.7, 58}}),
                    "An old filter machine with a scorched hot plate: the night-shift machine. The jug is clean."),
          plainSpot("tea_tin", "Tea tin", polyShape({{81.2, 31.8}, {84.1, 31.4}, {85.2, 31.6}, {85.2, 38.5}, {81.2, 38.5}}),
                    "Loose black tea, the lid left off. Whoever made my cup didn't bother to close it."),
          plainSpot("jug", "Water jug", polyShape({{77.1, 48.2}, {79.9, 48.2}, {80.5, 49.8}, {80.5, 55.7}, {79.9, 58.4}, {76.8, 58.2}}),
                    "A filter jug, half full. The cartridge is two months overdue."),
          plainSpot("sink", "Sink", polyShape({{41.4, 62.7}, {52.1, 56.1}, {62, 62.7}, {64.1, 66}, {39.8, 66}}),
                    "One teaspoon in the sink, scraped and rinsed. Someone crushed something with it."),
          plainSpot("filters", "Coffee filters", polyShape({{86.2, 34.4}, {86.7, 34}, {91.7, 34}, {91.7, 38.5}, {86.2, 38.5}}),
                    "Paper filters, size four, bought in bulk. Zofia's shifts run on them."),
          underSink(),
      });
  // This is plain narration: it sets no flag and gives nothing, so no puzzle in the kitchen
  // depends on it having been shown.
  scene.onFirstEnter = {say("The kitchen smells of black tea and lemon cleaner. Somebody tidied in a hurry.")};
  return scene;
}

// ─── Stove and the magnets ───────────────────────────────────────────────────────────────────────

Scene kitchenStove() {
  // Kettle, hob and oven each answer note3 with a reason why that heat is wrong, and none of them
  // sets note3_heated. They only steer the player towards the toaster, so the puzzle cannot be
  // solved from this standpoint. The pot stands on the hob and their outlines overlap: the point
  // (57, 56) lies in both. The pot is listed before the hob; keep the smaller shape first if the
  // order of the list decides which one gets the click.
  return room(
      "kitchen_stove", "Stove",
      {makeExit(ExitDir::Left, "kitchen_sink", "Sink"), makeExit(ExitDir::Right, "kitchen_fridge", "Fridge")},
      {
          makeZoomHotspot("magnets", "Magnets on the hood", rectShape(17.5, 10, 82.5, 25.5), "cu_magnets"),
          plainSpot("oven_clock", "Oven clock", polyShape({{44, 62.1}, {57, 62.1}, {57, 64.5}, {44, 64.5}}),
                    "The oven clock blinks 00:00. There was a power cut once, and nobody has forgiven it since."),
          makeHotspot("kettle", "Kettle", rectShape(17.5, 44.5, 30, 55),
                      {branchAlways({say("The electric kettle, half full and cold. My tea water came from here.")})},
                      useWith("note3", {branchAlways({say("Steam would only soak the paper and smear the pencil. It "
                                                          "wants dry heat.")})})),
          plainSpot("pot", "Pot", polyShape({{52.9, 49.8}, {53.6, 47.5}, {57.8, 46.5}, {61.2, 47.5}, {62.2, 49.8}, {60.9, 59.6}, {54.4, 59.6}}),
                    "Yesterday's bigos under a lid. It will be better tomorrow; bigos always is."),
          makeHotspot("hob", "Hob", polyShape({{33.5, 53}, {69.5, 53}, {70.5, 61.8}, {31, 61.8}}),
                      {branchAlways({say("An induction hob with the child lock on. Spotless, and stone cold.")})},
                      useWith("note3", {branchAlways({say("An induction hob only warms pans. The paper wouldn't feel "
                                                          "a thing.")})})),
          plainSpot("knife", "Knife block", polyShape({{74.2, 47.9}, {75.3, 44.9}, {78.9, 44.9}, {79.7, 59.4}, {75, 59.4}}),
                    "A knife block with every knife in its slot. Good; whatever happened here, it wasn't that."),
          plainSpot("bottles", "Bottles", polyShape({{11.2, 48.4}, {11.2, 42}, {12.5, 40.8}, {15.6, 41.8}, {16.1, 47.9}, {16.1, 55.9}, {14.6, 59.4}, {9.4, 59.4}, {9.4, 55.2}, {11.2, 55.2}}),
                    "Rapeseed oil, vinegar and a bottle of Maggi. The bottle is German; the amount used is Polish."),
          plainSpot("bowl", "Bowl of walnuts", polyShape({{81.8, 56.1}, {82.8, 54.7}, {88.3, 55.3}, {88.8, 57}, {87.5, 59.8}, {83.1, 59.6}}),
                    "Walnuts and a nutcracker. Someone is cracking them for a cake, a few at a time."),
          makeHotspot("oven", "Oven", rectShape(30.5, 64.5, 71, 89),
                      {branchAlways({say("The oven, cold, with one baking tray inside and a faint smell of "
                                         "gingerbread.")})},
                      useWith("note3", {branchAlways({say("It would take ages to heat and might char the note. I want "
                                                          "a quick, gentle heat.")})})),
          plainSpot("drawers", "Drawers", polyShape({{72.1, 64.5}, {88.3, 64.6}, {91.9, 66.2}, {91.4, 88.3}, {76.8, 88.5}, {76, 87.9}, {72.1, 81.8}}),
                    "Foil, baking paper, cling film, and a whole drawer of takeaway chopsticks."),
          plainSpot("sockets", "Sockets", polyShape({{73.7, 34}, {78.4, 34}, {78.4, 36.5}, {73.7, 36.5}}),
                    "Two sockets with child-proof covers nobody has needed for ten years."),
      });
}

// Close-up reached through the zoom hotspot on the hood in kitchenStove, with Back as its only
// exit. Nothing here sets a flag or gives an item; the one thing that varies is the text of the
// Hackescher Markt magnet. It mentions Marek's betting slip only once jeans_searched is set, so a
// player who comes here early is not told about a slip they have not come across.
Scene magnets() {
  // The hood's outline covers the full width and y 2.3 to 90.6, so all the magnets and the
  // postcards lie inside it. It is listed last, as the background behind them. A new magnet
  // belongs above it in the list, or the hood could take its clicks when earlier entries win.
  return room(
      "cu_magnets", "Cooker hood", {makeExit(ExitDir::Back, "kitchen_stove", "Back to the stove")},
      {
          plainSpot("m_schwartz", "Dentist's magnet", polyShape({{6, 11.9}, {29.9, 11.9}, {29.9, 38.1}, {6, 38.1}}),
                    "A magnet from Dr. Schwartz's dental practice, holding an appointment card: Lena, Tuesday, 15:30."),
          plainSpot("m_samariter", "Samariter magnet", polyShape({{38, 10}, {62, 10}, {62, 35.9}, {38, 35.9}}),
                    "An Arbeiter-Samariter-Bund magnet pins Zofia's shift plan. This Sunday is circled: on duty till "
                    "evening."),
          makeHotspot(
              "m_hackescher", "Hackescher Markt magnet", rectShape(66.5, 50, 94, 90),
              {branchIf({"jeans_searched"},
                        {say("Hackescher Markt: the same corner as Lanza Sport on Marek's betting slip. He passes this "
                             "magnet every morning.")}),
               branchAlways({say("A souvenir magnet of Hackescher Markt, its courtyards in bright enamel. Berlin for "
                                 "tourists.")})}),
          plainSpot("m_cards", "Postcards", polyShape({{5.2, 48.8}, {26.3, 48}, {43.8, 50}, {44.8, 71.5}, {31.5, 85.9}, {10.4, 85}, {6.5, 69.9}}),
                    "Postcards from the Baltic: Hel, Jastarnia, a gull with a stolen chip. This family's holidays all "
                    "face the sea."),
          plainSpot("m_hood", "Cooker hood", polyShape({{0, 2.3}, {100, 2.3}, {100, 90.6}, {0, 90.6}}),
                    "A steel cooker hood doing double duty as the family noticeboard. It smells faintly of fried "
                    "onions."),
      });
}

// ─── Dining table and window ─────────────────────────────────────────────────────────────────────

Scene kitchenDining() {
  // The window's outline has a notch at the top, x 49.5 to 64 and y 11.6 to 26, where the lamp
  // hangs in front of it. The lamp's lower part, x 50 to 62.5 and down to y 26, fits into that
  // gap, so the two don't compete for a click. The grey chair gives note2 only after the rooster
  // has set rooster_needs_chair; clicked earlier, it is just a chair. Its branch sets
  // rooster_done, which closes both this find and the rooster's clue, and found_note2, which the
  // chocolate jar waits for.
  return room(
      "kitchen_dining", "Dining table", {makeExit(ExitDir::Left, "kitchen_pantry", "Pantry")},
      {
          makeZoomHotspot(
              "window", "Window",
              polyShape(
                  {{34, 11.6}, {49.5, 11.6}, {49.5, 26}, {64, 26}, {64, 11.6}, {68.5, 11.6}, {68.5, 59.5}, {34, 59.5}}),
              "kitchen_window"),
          makeHotspot("chair_grey", "Grey chair", rectShape(41.5, 69, 64.5, 97),
                      {branchIf({"rooster_needs_chair", "!rooster_done"},
                                {say("Taped under the seat of the grey chair: a folded note in Lena's hand. Number "
                                     "two."),
                                 give("note2"), set({"rooster_done", "found_note2"}),
                                 journal("Lena's second note was taped under the seat of the grey kitchen chair, "
                                         "just where the rooster's drawing pointed.")}),
                       branchAlways({say("A grey upholstered chair, the only one that doesn't wobble. Zofia's, I'd "
                                         "guess.")})}),
          plainSpot("table", "Table", polyShape({{26, 61.9}, {75.5, 61.9}, {83.1, 65.6}, {19, 65.6}}),
                    "A flowered oilcloth, Lena's homework at one end and Marek's unopened letters at the other."),
          plainSpot("chair_left", "Wooden chair", polyShape({{7.6, 78.7}, {12.8, 66.4}, {22.7, 67}, {22.7, 84.8}, {18.5, 89.8}, {7.6, 89.8}}),
                    "A wooden chair with a cushion tied on. Doodled quorrils all over the cover: Lena's seat."),
          plainSpot("chair_right", "Chair by the door", polyShape({{79.4, 67.8}, {79.7, 67}, {87.5, 67.2}, {92.7, 79.7}, {92.4, 89.8}, {83.6, 89.8}, {79.4, 85}}),
                    "A man's cardigan hangs over the back. Marek sits nearest the door."),
          plainSpot("curtain_l", "Left curtain", polyShape({{24.5, 26.8}, {34.1, 26.6}, {34.1, 56.6}, {24.5, 56.6}}),
                    "Linen curtains, sun-bleached along the edge. Fourth floor, courtyard side, afternoon sun."),
          plainSpot("curtain_r", "Right curtain", polyShape({{69.5, 26.8}, {77.6, 26.6}, {77.6, 55.9}, {69.5, 55.9}}),
                    "The other curtain is caught on a nail that someone meant to pull out years ago."),
          plainSpot("lamp", "Lamp", polyShape({{56, 2}, {56.5, 2}, {62.5, 23.8}, {62.5, 25}, {60.2, 26}, {51.6, 26}, {50, 25}}),
                    "A paper lampshade over the table, with a moth inside that gave up long ago."),
          plainSpot("picture", "Picture", polyShape({{81, 27.3}, {93, 27.3}, {93, 34}, {81, 34}}),
                    "A print of the Vistula at Kraków in a heavy gilt frame. Oma Irena's taste, surely."),
          plainSpot("larder", "Larder door", polyShape({{7.6, 36.9}, {22.7, 37.1}, {22.7, 63.7}, {8.6, 76.6}, {7.6, 76.6}}),
                    "The larder door stands ajar. Jars and tins glint in the half-dark."),
      });
}

// Close-up behind the window in kitchenDining, with Back as its only exit. The handle is the one
// hotspot here with state: the first click sets window_opened, and later clicks get the second
// line. No other kitchen hotspot reads that flag, and there is no step that closes the window
// again.
Scene kitchenWindow() {
  // The handle must stay ahead of the courtyard in the list if earlier entries win a click. The
  // courtyard covers the full width down to y 42.2, while the handle runs from y 37 to 45.5, so
  // the upper part of the handle, y 37 to 42.2, lies in both shapes. The plants on the sill begin
  // at y 42.2 or lower and do not reach into the courtyard's area.
  return room(
      "kitchen_window", "Kitchen window", {makeExit(ExitDir::Back, "kitchen_dining", "Back to the table")},
      {
          makeHotspot("handle", "Window handle", rectShape(47.5, 37, 55.5, 45.5),
                      {branchIf({"!window_opened"},
                                {say("I open the window. Cool air and the smell of chestnuts; my head clears a "
                                     "little."),
                                 set({"window_opened"})}),
                       branchAlways({say("The window stays open. The fresh air is doing more for me than the tea "
                                         "did.")})}),
          plainSpot("courtyard", "Courtyard", polyShape({{0, 0}, {100, 0}, {100, 42.2}, {0, 42.2}}),
                    "Four floors down: bike racks, the bins and a chestnut tree dropping conkers on a parked Škoda."),
          plainSpot("orchid", "Orchid", polyShape({{8.3, 46.1}, {10.9, 43.2}, {13, 42.2}, {14.1, 42.2}, {16.1, 43.9}, {25.8, 66.8}, {21.4, 78.1}, {19, 78.9}, {14.8, 79.1}, {12.8, 78.7}, {10.4, 67.2}}),
                    "A white orchid in a glass pot, watered with discipline. A paramedic's plant."),
          plainSpot("succulents", "Succulents", polyShape({{26.3, 76}, {26.6, 75}, {27.6, 74.2}, {44.8, 74.2}, {45.8, 75}, {46.1, 76}, {45.3, 78.7}, {44, 79.1}, {28.1, 79.1}, {26.8, 78.5}}),
                    "A row of succulents, each with a name on masking tape: Bruno, Klaus, Pani Kaktus."),
          plainSpot("can", "Watering can", polyShape({{56.5, 65.2}, {57, 61.5}, {58.6, 57.4}, {59.9, 56.6}, {60.7, 56.6}, {73.7, 67.8}, {63.5, 78.7}, {61.2, 79.1}, {57, 78.7}, {56.2, 78.1}}),
                    "A green watering can, full to the brim. The plants were on today's list too."),
          plainSpot("spray", "Plant mister", polyShape({{75.3, 62.5}, {76, 54.9}, {76.6, 54.5}, {80.5, 54.5}, {81, 54.9}, {80.5, 78.9}, {80.2, 79.5}, {76.8, 79.7}, {75.3, 79.1}}),
                    "A plant mister. In a flat without a cat, it's only for the orchid."),
          plainSpot("frog", "Money frog", polyShape({{47.1, 75.6}, {48.7, 72.7}, {53.1, 72.7}, {53.6, 73}, {54.9, 76.2}, {55.2, 79.5}, {53.6, 80.1}, {50, 80.3}, {47.4, 79.9}, {46.6, 79.3}}),
                    "A ceramic frog with a coin in its mouth, for luck with money. This flat needs a bigger frog."),
          plainSpot("hairtie", "Hair tie", polyShape({{82.3, 78.3}, {83.3, 77.9}, {87.5, 77.9}, {89.6, 78.7}, {89.6, 79.5}, {88.5, 80.1}, {84.1, 80.1}, {82.3, 79.3}}),
                    "A purple hair tie on the sill. Lena's colour; it's on half the things in this flat."),
      });
}

// ─── Fridge and pantry ───────────────────────────────────────────────────────────────────────────

Scene kitchenFridge() {
  // The lemon is a hint, not a step: it changes no state and the toaster never checks whether it
  // was seen. The hint shows only while the player holds note3 and has not heated it. Before the
  // note is found it would make no sense, and after heating it is no longer needed, so both cases
  // fall through to the plain line.
  return room(
      "kitchen_fridge", "Fridge",
      {makeExit(ExitDir::Left, "kitchen_stove", "Stove"), makeExit(ExitDir::Right, "kitchen_pantry", "Pantry")},
      {
          makeHotspot("lemon", "Lemon", rectShape(23.5, 48, 33.5, 54),
                      {branchIf({"has:note3", "!note3_heated"},
                                {say("Half a lemon, its cut side dry. Write with the juice, let it dry, and the "
                                     "words stay hidden until they meet heat.")}),
                       branchAlways({say("Half a lemon in cling film, somebody's tea garnish.")})}),
          plainSpot("smietana", "Śmietana", polyShape({{36.5, 48}, {46.1, 48.2}, {45.1, 54.1}, {37.5, 54.1}}),
                    "A tub of śmietana, the thick Polish sour cream. In this house it goes on everything."),
          plainSpot("milk", "Milk", polyShape({{49.2, 40}, {60.9, 40}, {61.2, 41.6}, {61.2, 54.3}, {49.2, 54.3}}),
                    "Oat milk for Lena, a carton of ordinary milk for everybody else."),
          plainSpot("dessert", "Puddings", polyShape({{20.8, 25.4}, {22.1, 25}, {32.3, 25.2}, {33.6, 25.8}, {33.6, 30.7}, {33.1, 33.2}, {21.1, 33.2}}),
                    "Four vanilla puddings. One says 'LENA. HANDS OFF, MAREK.' in marker pen."),
          plainSpot("eggs", "Eggs", polyShape({{37.5, 39.8}, {47.4, 39.6}, {47.4, 44.7}, {46.9, 45.7}, {37.2, 45.7}, {36.7, 44.7}}),
                    "Half a box of eggs, the date pencilled on the lid in Zofia's square capitals."),
          plainSpot("jar", "Pickle jar", polyShape({{41.4, 26}, {41.9, 25}, {47.9, 25}, {49, 26.2}, {48.4, 33}, {41.9, 33.2}}),
                    "Dill pickles, Oma's recipe, the lid labelled in shaky biro: 'ogórki 2026'."),
          plainSpot("crisper", "Crisper drawer", polyShape({{18.2, 61.3}, {27.1, 58}, {60.7, 58.2}, {64.8, 66.4}, {64.6, 71.9}, {18.2, 71.9}}),
                    "Carrots, a celery root and a bag of beetroot. Barszcz is on its way."),
          plainSpot("door_bottles", "Door shelves", polyShape({{71.6, 58.8}, {72.1, 56.8}, {73.4, 54.7}, {75, 53.5}, {86.7, 48.4}, {89.6, 48.6}, {91.7, 55.5}, {92.4, 71.1}, {89.8, 72.7}, {73.2, 72.9}, {72.4, 72.1}, {71.9, 69.5}}),
                    "Mineral water, ketchup, and a bottle of żubrówka lying on its side, nearly empty."),
      });
}

// The jar needs three things in order: found_note2 from the grey chair, a failed try by hand that
// sets jar_stuck, then the tea towel. Opening it gives note3 and sets jar_open together, so the
// note comes out once. jar_stuck stays set after that, which is why the "still stuck" branch and
// the towel's opening branch also test "!jar_open".
Hotspot chocolateJar() {
  // The towel's branches rely on their order. The first two deal with a jar that is stuck or open,
  // so the third, which tests only found_note2, is left with the player who has the note but has
  // not tried the lid. Moved to the top, it would answer "bare hands first" even when the jar is
  // stuck, and the jar could not be opened. Without found_note2 the last line applies.
  return makeHotspot(
      "choc", "Chocolate jar", rectShape(21, 25.5, 32, 36.5),
      {branchIf({"found_note2", "!jar_open", "!jar_stuck"},
                {say("The chocolate jar from the second note. The lid won't turn; my hands just slide off it."),
                 set({"jar_stuck"})}),
       branchIf({"jar_stuck", "!jar_open"}, {say("Still stuck fast. I need something to grip it with.")}),
       branchIf({"jar_open"}, {say("Open, and the note is out. What's left is only chocolate.")}),
       branchAlways({say("A family-size jar of chocolate spread, 'LENA' written on the lid in marker.")})},
      useWith("tea_towel",
              {branchIf({"jar_stuck", "!jar_open"},
                        {say("With the tea towel for grip the lid gives at last. Taped inside it: a folded slip, "
                             "blank but for a pencil line."),
                         give("note3"), set({"jar_open"}),
                         journal("With a tea towel for grip I opened the chocolate jar in the pantry. Taped inside "
                                 "the lid was Lena's third note, almost blank.")}),
               branchIf({"jar_open"}, {say("The jar is open already. The towel has earned its rest.")}),
               branchIf({"found_note2"}, {say("Let me try the lid with my bare hands first.")}),
               branchAlways({say("Polishing a jar I have no reason to open? Not today.")})}));
}

// The tea towels can be taken at any time, before the jar matters at all. Because the branch tests
// "!has:tea_towel", a player who carries one cannot take a second. No step in the kitchen removes
// the towel, not even opening the jar with it. The honey's text depends on found_note2 only to
// point to the chocolate jar; it sets nothing.
Scene kitchenPantry() {
  // The honey's outline is cut around the chocolate jar: it leaves out x 21 to 32 from y 25.5
  // down, which is where chocolateJar puts its rectangle. Move or resize that rectangle and this
  // notch has to change with it, or a click on the jar could land on the honey.
  return room(
      "kitchen_pantry", "Pantry",
      {makeExit(ExitDir::Left, "kitchen_fridge", "Fridge"), makeExit(ExitDir::Right, "kitchen_dining", "Dining table")},
      {
          chocolateJar(),
          makeHotspot(
              "honey", "Honey jars",
              polyShape({{7.5, 17.5}, {42, 17.5}, {42, 36}, {32, 36}, {32, 25.5}, {21, 25.5}, {21, 36}, {7.5, 36}}),
              {branchIf({"found_note2"},
                        {say("Honey, honey, honey, all sealed. The jar the note meant is the chocolate in "
                             "the middle.")}),
               branchAlways({say("A row of honey jars from a beekeeper in Masuria. Oma's supplier, no "
                                 "doubt.")})}),
          plainSpot("pumpkin", "Pumpkin", polyShape({{58.9, 96.7}, {59.6, 95.3}, {61.7, 94.3}, {63.8, 94.3}, {65.6, 94.9}, {67.4, 96.7}, {67.2, 99}, {66.7, 99.6}, {65.4, 100}, {62, 100}, {60.4, 99.6}, {58.9, 97.9}}),
                    "A Hokkaido pumpkin waiting for soup weather. It has arrived."),
          plainSpot("basket", "Onion basket", polyShape({{50.5, 69.9}, {58.9, 67.6}, {61.7, 67.4}, {68.5, 70.9}, {68.8, 71.7}, {66.1, 77.3}, {65.4, 77.9}, {62, 78.7}, {57.6, 78.7}, {52.6, 77.5}, {51.8, 76.8}, {49.5, 71.3}}),
                    "Onions and garlic in a wicker basket, smelling faintly of Sunday lunch."),
          plainSpot("rolls", "Kitchen rolls", polyShape({{11.7, 62.1}, {15.4, 60.7}, {30.7, 60.9}, {30.5, 76}, {28.1, 78.5}, {11.7, 78.3}}),
                    "Kitchen roll in a twelve-pack. Enough for a siege."),
          plainSpot("rolls2", "Toilet rolls", polyShape({{33.1, 61.5}, {34.6, 60.5}, {45.8, 60.7}, {45.8, 76.8}, {45.3, 78.3}, {33.3, 78.5}}),
                    "Toilet paper, the bulk-buy kind. Even detectives notice supplies."),
          plainSpot("wine", "Wine", polyShape({{72.1, 29.9}, {75.5, 23.6}, {77.1, 22.3}, {89.6, 22.5}, {91.9, 30.3}, {91.7, 35.7}, {72.1, 35.9}}),
                    "Two bottles of red and an empty slot in the rack. The missing one is Marek's brand."),
          plainSpot("magazine", "Leaflets", polyShape({{59.6, 51.6}, {63, 45.1}, {78.1, 45.1}, {79.2, 56.4}, {59.6, 56.2}}),
                    "Supermarket leaflets with the coupons carefully cut out. Zofia counts every euro."),
          plainSpot("toothpicks", "Cocktail sticks", polyShape({{54.9, 28.7}, {63.5, 28.7}, {66.9, 30.1}, {67.4, 32.8}, {67.4, 35.9}, {54.9, 35.9}}),
                    "Cocktail sticks and napkins printed with balloons. Somebody is planning a birthday."),
          plainSpot("syrup", "Raspberry syrup", polyShape({{46.9, 28.9}, {47.9, 25.4}, {48.4, 25}, {49.5, 25.2}, {50.8, 28.9}, {50.8, 35.9}, {46.9, 35.9}}),
                    "Home-made raspberry syrup for tea, the Polish cure for everything."),
          plainSpot("biscuits", "Biscuits", polyShape({{12.5, 52.9}, {21.6, 50.2}, {31, 50.4}, {31, 56.1}, {12.8, 56.2}, {11.7, 55.7}}),
                    "Prince Polo bars next to a packet of Leibniz. The border runs right through this shelf."),
          makeHotspot(
              "towels", "Tea towels", rectShape(19, 82, 47.5, 100),
              {branchIf({"!has:tea_towel"},
                        {say("A stack of clean tea towels, the rough cotton kind. I take one."), give("tea_towel")}),
               branchAlways({say("Plenty more tea towels. One is enough.")})}),
          plainSpot("bags", "Bag of bags", polyShape({{76.8, 84}, {78.6, 80.7}, {82.8, 80.5}, {86.5, 81.4}, {88.3, 82.8}, {89.1, 84.2}, {89.6, 87.9}, {89.6, 95.5}, {88.8, 100}, {79.2, 100}, {77.3, 97.7}, {76.6, 94.5}}),
                    "A bag stuffed with bags, the great German household institution."),
      });
}

}  // namespace

// Registers the finished scenes under their ids. Each key repeats the id given to room inside the
// function, and exits and zoom hotspots name their targets by the same strings. The compiler does
// not compare these strings, so renaming a scene means changing the key, the id in room and every
// exit or zoom that leads to it. The scene functions take no arguments and read nothing from game,
// so the calls don't depend on each other's order.
void addKitchenScenes(CaseDefinition& game) {
  game.scenes.put("kitchen_sink", kitchenSink());
  game.scenes.put("kitchen_stove", kitchenStove());
  // No exit leads here; the scene is entered through the zoom hotspot "magnets" in kitchenStove,
  // which names this key.
  game.scenes.put("cu_magnets", magnets());
  game.scenes.put("kitchen_dining", kitchenDining());
  // Like the hood, this close-up has no exit leading to it: the "window" hotspot in kitchenDining
  // opens it by this key.
  game.scenes.put("kitchen_window", kitchenWindow());
  game.scenes.put("kitchen_fridge", kitchenFridge());
  game.scenes.put("kitchen_pantry", kitchenPantry());
}

}  // namespace velmora::quorril::detail
