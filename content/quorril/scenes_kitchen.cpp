// The kitchen, photographed from five standpoints (sink, stove, fridge, pantry, dining table), with
// the magnets on the cooker hood and the window above the table as close-ups.

#include "scenes.hpp"

namespace velmora::quorril::detail {

namespace {

// ─── Sink ────────────────────────────────────────────────────────────────────────────────────────

Hotspot rooster() {
  return makeHotspot(
      "rooster", "Ceramic rooster", rectShape(68.5, 30.5, 79, 38.5),
      {branchIf({"found_note1", "!rooster_done"},
                {say("Tucked behind the rooster's tail: a sticky note with a tiny drawing of the grey kitchen chair. "
                     "The hunt moves on."),
                 set({"rooster_needs_chair"})}),
       branchIf({"rooster_done"}, {say("The rooster has crowed its clue. It can go back to guarding the spices.")}),
       branchAlways({say("A ceramic rooster keeping watch over the kitchen. Proud, chipped, and no use at all.")})});
}

Hotspot mug() {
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
  return makeHotspot(
      "toaster", "Toaster", rectShape(83.5, 50, 97.5, 57),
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

Hotspot underSink() {
  return makeHotspot(
      "under_sink", "Under the sink", rectShape(36, 71.5, 68, 93),
      {branchIf({"!receipt_found"},
                {say("Behind the bin bags, screwed into a ball: a pharmacy receipt. Hidden, but not thrown away."),
                 give("receipt"), set({"receipt_found"}),
                 journal("Under the sink I found a pharmacy receipt for sleeping tablets on Oma Irena's prescription. "
                         "Marek collected them.")}),
       branchAlways({say("Bin bags, dish soap and a dripping U-bend. Nothing else worth my knees.")})});
}

Scene kitchenSink() {
  Scene scene = room(
      "kitchen_sink", "Kitchen sink",
      {makeExit("back", "living", "Living room"), makeExit("right", "kitchen_stove", "Stove")},
      {
          rooster(),
          plainSpot("blue_plate", "Blue plate", rectShape(54.5, 29.5, 66, 38.5),
                    "A Bolesławiec plate with the peacock-eye pattern. Every Polish grandmother has one; this one is "
                    "surely Oma Irena's."),
          plainSpot(
              "shelf", "Spice shelf", rectShape(50, 38.5, 92, 42),
              "Marjoram, caraway, dried dill and three kinds of paprika. A shelf that has cooked a lot of bigos."),
          mug(),
          toaster(),
          plainSpot("lunchbox", "Lunchbox", rectShape(35, 52, 44, 57.5),
                    "Lena's lunchbox with a quorril on the lid, washed and left to dry for Monday."),
          plainSpot("tin_box", "Tin box", rectShape(45, 51, 52, 57.5),
                    "A biscuit tin that hasn't held biscuits in years: buttons, rubber bands and a key to nothing."),
          plainSpot("utensils", "Utensils", rectShape(70, 45, 76, 58),
                    "Wooden spoons, a ladle and a potato masher in a crock. The tools of a family that cooks."),
          plainSpot("fruit", "Fruit bowl", rectShape(3, 52, 13, 59),
                    "Apples and two bananas turning freckled. Somebody meant to bake this weekend."),
          plainSpot("pod_machine", "Capsule machine", rectShape(14, 44, 24, 58),
                    "A capsule coffee machine with one used pod in the tray. Marek treated himself while I slept."),
          plainSpot("filter_machine", "Filter coffee machine", rectShape(25, 42, 34, 58),
                    "An old filter machine with a scorched hot plate: the night-shift machine. The jug is clean."),
          plainSpot("tea_tin", "Tea tin", rectShape(80.5, 32, 86, 38.5),
                    "Loose black tea, the lid left off. Whoever made my cup didn't bother to close it."),
          plainSpot("jug", "Water jug", rectShape(76.5, 49, 80.5, 58.5),
                    "A filter jug, half full. The cartridge is two months overdue."),
          plainSpot("sink", "Sink", rectShape(38, 58, 66, 67),
                    "One teaspoon in the sink, scraped and rinsed. Someone crushed something with it."),
          plainSpot("filters", "Coffee filters", rectShape(86.5, 33.5, 91.5, 38.5),
                    "Paper filters, size four, bought in bulk. Zofia's shifts run on them."),
          underSink(),
      });
  scene.onFirstEnter = {say("The kitchen smells of black tea and lemon cleaner. Somebody tidied in a hurry.")};
  return scene;
}

// ─── Stove and the magnets ───────────────────────────────────────────────────────────────────────

Scene kitchenStove() {
  return room(
      "kitchen_stove", "Stove",
      {makeExit("left", "kitchen_sink", "Sink"), makeExit("right", "kitchen_fridge", "Fridge")},
      {
          makeZoomHotspot("magnets", "Magnets on the hood", rectShape(17.5, 10, 82.5, 25.5), "cu_magnets"),
          plainSpot("oven_clock", "Oven clock", rectShape(44, 62, 57, 64.4),
                    "The oven clock blinks 00:00. There was a power cut once, and nobody has forgiven it since."),
          makeHotspot("kettle", "Kettle", rectShape(17.5, 44.5, 30, 55),
                      {branchAlways({say("The electric kettle, half full and cold. My tea water came from here.")})},
                      useWith("note3", {branchAlways({say("Steam would only soak the paper and smear the pencil. It "
                                                          "wants dry heat.")})})),
          plainSpot("pot", "Pot", rectShape(51, 43, 64, 55),
                    "Yesterday's bigos under a lid. It will be better tomorrow; bigos always is."),
          makeHotspot("hob", "Hob", polyShape({{33.5, 53}, {69.5, 53}, {70.5, 61.8}, {31, 61.8}}),
                      {branchAlways({say("An induction hob with the child lock on. Spotless, and stone cold.")})},
                      useWith("note3", {branchAlways({say("An induction hob only warms pans. The paper wouldn't feel "
                                                          "a thing.")})})),
          plainSpot("knife", "Knife block", rectShape(74, 42, 80, 55),
                    "A knife block with every knife in its slot. Good; whatever happened here, it wasn't that."),
          plainSpot("bottles", "Bottles", rectShape(9, 38, 16.5, 55),
                    "Rapeseed oil, vinegar and a bottle of Maggi. The bottle is German; the amount used is Polish."),
          plainSpot("bowl", "Bowl of walnuts", rectShape(81, 50, 90, 55),
                    "Walnuts and a nutcracker. Someone is cracking them for a cake, a few at a time."),
          makeHotspot("oven", "Oven", rectShape(30.5, 64.5, 71, 89),
                      {branchAlways({say("The oven, cold, with one baking tray inside and a faint smell of "
                                         "gingerbread.")})},
                      useWith("note3", {branchAlways({say("It would take ages to heat and might char the note. I want "
                                                          "a quick, gentle heat.")})})),
          plainSpot("drawers", "Drawers", rectShape(73, 62, 91, 88),
                    "Foil, baking paper, cling film, and a whole drawer of takeaway chopsticks."),
          plainSpot("sockets", "Sockets", rectShape(72, 32, 80, 38.5),
                    "Two sockets with child-proof covers nobody has needed for ten years."),
      });
}

Scene magnets() {
  return room(
      "cu_magnets", "Cooker hood", {makeExit("back", "kitchen_stove", "Back to the stove")},
      {
          plainSpot("m_schwartz", "Dentist's magnet", rectShape(6, 12, 30, 38),
                    "A magnet from Dr. Schwartz's dental practice, holding an appointment card: Lena, Tuesday, 15:30."),
          plainSpot("m_samariter", "Samariter magnet", rectShape(38, 10, 62, 36),
                    "An Arbeiter-Samariter-Bund magnet pins Zofia's shift plan. This Sunday is circled: on duty till "
                    "evening."),
          makeHotspot(
              "m_hackescher", "Hackescher Markt magnet", rectShape(66.5, 50, 94, 90),
              {branchIf({"jeans_searched"},
                        {say("Hackescher Markt: the same corner as Lanza Sport on Marek's betting slip. He passes this "
                             "magnet every morning.")}),
               branchAlways({say("A souvenir magnet of Hackescher Markt, its courtyards in bright enamel. Berlin for "
                                 "tourists.")})}),
          plainSpot("m_cards", "Postcards", rectShape(6, 48, 44, 88),
                    "Postcards from the Baltic: Hel, Jastarnia, a gull with a stolen chip. This family's holidays all "
                    "face the sea."),
          plainSpot("m_hood", "Cooker hood", rectShape(1, 1, 99, 92),
                    "A steel cooker hood doing double duty as the family noticeboard. It smells faintly of fried "
                    "onions."),
      });
}

// ─── Dining table and window ─────────────────────────────────────────────────────────────────────

Scene kitchenDining() {
  return room(
      "kitchen_dining", "Dining table", {makeExit("left", "kitchen_pantry", "Pantry")},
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
          plainSpot("table", "Table", polyShape({{22, 60}, {80, 60}, {86, 69}, {16, 69}}),
                    "A flowered oilcloth, Lena's homework at one end and Marek's unopened letters at the other."),
          plainSpot("chair_left", "Wooden chair", rectShape(8, 62, 22, 90),
                    "A wooden chair with a cushion tied on. Doodled quorrils all over the cover: Lena's seat."),
          plainSpot("chair_right", "Chair by the door", rectShape(80, 62, 92, 90),
                    "A man's cardigan hangs over the back. Marek sits nearest the door."),
          plainSpot("curtain_l", "Left curtain", rectShape(24, 8, 33.5, 59),
                    "Linen curtains, sun-bleached along the edge. Fourth floor, courtyard side, afternoon sun."),
          plainSpot("curtain_r", "Right curtain", rectShape(69, 8, 78, 59),
                    "The other curtain is caught on a nail that someone meant to pull out years ago."),
          plainSpot("lamp", "Lamp", rectShape(50, 2, 63.5, 26),
                    "A paper lampshade over the table, with a moth inside that gave up long ago."),
          plainSpot("picture", "Picture", rectShape(81, 18, 93, 34),
                    "A print of the Vistula at Kraków in a heavy gilt frame. Oma Irena's taste, surely."),
          plainSpot("larder", "Larder door", rectShape(8, 10, 22, 56),
                    "The larder door stands ajar. Jars and tins glint in the half-dark."),
      });
}

Scene kitchenWindow() {
  return room(
      "kitchen_window", "Kitchen window", {makeExit("back", "kitchen_dining", "Back to the table")},
      {
          makeHotspot("handle", "Window handle", rectShape(47.5, 37, 55.5, 45.5),
                      {branchIf({"!window_opened"},
                                {say("I open the window. Cool air and the smell of chestnuts; my head clears a "
                                     "little."),
                                 set({"window_opened"})}),
                       branchAlways({say("The window stays open. The fresh air is doing more for me than the tea "
                                         "did.")})}),
          plainSpot("courtyard", "Courtyard", rectShape(8, 5, 92, 50),
                    "Four floors down: bike racks, the bins and a chestnut tree dropping conkers on a parked Škoda."),
          plainSpot("orchid", "Orchid", rectShape(9, 50, 25, 76),
                    "A white orchid in a glass pot, watered with discipline. A paramedic's plant."),
          plainSpot("succulents", "Succulents", rectShape(28, 62, 42, 74),
                    "A row of succulents, each with a name on masking tape: Bruno, Klaus, Pani Kaktus."),
          plainSpot("can", "Watering can", rectShape(58, 58, 72, 76),
                    "A green watering can, full to the brim. The plants were on today's list too."),
          plainSpot("spray", "Plant mister", rectShape(74, 56, 80, 76),
                    "A plant mister. In a flat without a cat, it's only for the orchid."),
          plainSpot("frog", "Money frog", rectShape(44, 66, 52, 74),
                    "A ceramic frog with a coin in its mouth, for luck with money. This flat needs a bigger frog."),
          plainSpot("hairtie", "Hair tie", rectShape(82, 69, 89, 74),
                    "A purple hair tie on the sill. Lena's colour; it's on half the things in this flat."),
      });
}

// ─── Fridge and pantry ───────────────────────────────────────────────────────────────────────────

Scene kitchenFridge() {
  return room(
      "kitchen_fridge", "Fridge",
      {makeExit("left", "kitchen_stove", "Stove"), makeExit("right", "kitchen_pantry", "Pantry")},
      {
          makeHotspot("lemon", "Lemon", rectShape(23.5, 48, 33.5, 54),
                      {branchIf({"has:note3", "!note3_heated"},
                                {say("Half a lemon, its cut side dry. Write with the juice, let it dry, and the "
                                     "words stay hidden until they meet heat.")}),
                       branchAlways({say("Half a lemon in cling film, somebody's tea garnish.")})}),
          plainSpot("smietana", "Śmietana", rectShape(36, 48, 46, 54.5),
                    "A tub of śmietana, the thick Polish sour cream. In this house it goes on everything."),
          plainSpot("milk", "Milk", rectShape(50, 41, 57, 54.5),
                    "Oat milk for Lena, a carton of ordinary milk for everybody else."),
          plainSpot("dessert", "Puddings", rectShape(20, 24, 34, 33),
                    "Four vanilla puddings. One says 'LENA. HANDS OFF, MAREK.' in marker pen."),
          plainSpot("eggs", "Eggs", rectShape(36, 40, 48, 46),
                    "Half a box of eggs, the date pencilled on the lid in Zofia's square capitals."),
          plainSpot("jar", "Pickle jar", rectShape(40, 24, 50, 33),
                    "Dill pickles, Oma's recipe, the lid labelled in shaky biro: 'ogórki 2026'."),
          plainSpot("crisper", "Crisper drawer", rectShape(18, 58, 66, 72),
                    "Carrots, a celery root and a bag of beetroot. Barszcz is on its way."),
          plainSpot("door_bottles", "Door shelves", rectShape(72, 20, 90, 75),
                    "Mineral water, ketchup, and a bottle of żubrówka lying on its side, nearly empty."),
      });
}

Hotspot chocolateJar() {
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

Scene kitchenPantry() {
  return room(
      "kitchen_pantry", "Pantry",
      {makeExit("left", "kitchen_fridge", "Fridge"), makeExit("right", "kitchen_dining", "Dining table")},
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
          plainSpot("pumpkin", "Pumpkin", rectShape(55, 84, 72, 98),
                    "A Hokkaido pumpkin waiting for soup weather. It has arrived."),
          plainSpot("basket", "Onion basket", rectShape(50, 62, 72, 78),
                    "Onions and garlic in a wicker basket, smelling faintly of Sunday lunch."),
          plainSpot("rolls", "Kitchen rolls", rectShape(12, 60, 30, 78),
                    "Kitchen roll in a twelve-pack. Enough for a siege."),
          plainSpot("rolls2", "Toilet rolls", rectShape(32, 60, 46, 78),
                    "Toilet paper, the bulk-buy kind. Even detectives notice supplies."),
          plainSpot("wine", "Wine", rectShape(46, 20, 56, 36),
                    "Two bottles of red and an empty slot in the rack. The missing one is Marek's brand."),
          plainSpot("magazine", "Magazines", rectShape(60, 42, 78, 56),
                    "Supermarket leaflets with the coupons carefully cut out. Zofia counts every euro."),
          plainSpot("toothpicks", "Cocktail sticks", rectShape(58, 28, 63, 36),
                    "Cocktail sticks and napkins printed with balloons. Somebody is planning a birthday."),
          plainSpot("syrup", "Raspberry syrup", rectShape(66, 22, 73, 36),
                    "Home-made raspberry syrup for tea, the Polish cure for everything."),
          plainSpot("biscuits", "Biscuits", rectShape(12, 42, 30, 56),
                    "Prince Polo bars next to a packet of Leibniz. The border runs right through this shelf."),
          makeHotspot(
              "towels", "Tea towels", rectShape(19, 82, 47.5, 100),
              {branchIf({"!has:tea_towel"},
                        {say("A stack of clean tea towels, the rough cotton kind. I take one."), give("tea_towel")}),
               branchAlways({say("Plenty more tea towels. One is enough.")})}),
          plainSpot("bags", "Bag of bags", rectShape(76, 62, 90, 96),
                    "A bag stuffed with bags, the great German household institution."),
      });
}

}  // namespace

void addKitchenScenes(CaseDefinition& game) {
  game.scenes.put("kitchen_sink", kitchenSink());
  game.scenes.put("kitchen_stove", kitchenStove());
  game.scenes.put("cu_magnets", magnets());
  game.scenes.put("kitchen_dining", kitchenDining());
  game.scenes.put("kitchen_window", kitchenWindow());
  game.scenes.put("kitchen_fridge", kitchenFridge());
  game.scenes.put("kitchen_pantry", kitchenPantry());
}

}  // namespace velmora::quorril::detail
