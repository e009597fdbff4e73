// How the case begins and ends, what the player is asked to do, the hints, the ranks, the case
// file, the rules of clock and score, and the case's own interface texts.
//
// Sections
//   1. Start and story   id, titles, start, intro, epilogue
//   2. Rules             clock, score, ranks
//   3. Objectives
//   4. Hints
//   5. Case file         evidence, people, notebook
//   6. Interface texts   the case's additions to the interface catalogue
//   7. Assembly          addProgress

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "velmora/content/quorril.hpp"

namespace velmora::quorril::detail {

namespace {

// ─── 1. Start and story ──────────────────────────────────────────────────────────────────────────

StartRecord startRecord() {
  // The record opens the case at 16:31, and that time is written down in several places: the
  // journal text here, 991 in rules(), the menu tagline and the "you" entry in people(). A new
  // waking time has to be changed in all of them, or the clock and the story disagree.
  StartRecord start;
  start.scene = "living";
  start.video = video("wake_up");
  start.journal =
      "Woke up on the Nowaks' sofa at 16:31 with a head full of wet sand. The last thing I remember is the tea "
      "Marek made me at ten past three. The flat is empty, and my phone is gone.";
  start.opening = "Ceiling, sofa, silence. Whatever was in that tea, it was not only tea.";
  return start;
}

// The pages carry the afternoon up to the tea at ten past three and stop there; startRecord()
// picks it up 81 minutes later, at 16:31. They mention a bitter taste but no pills, because that
// is still to be found out and stands behind the drug_proof flag.
StoryRecord intro() {
  StoryRecord story;
  story.heading = "Sunday, 27 September";
  story.background = sceneImage("living");
  // Neighbouring string literals are joined with nothing between them, so a sentence that runs on
  // to the next line keeps its space before the closing quote. The commas alone separate the three
  // pages: if one is lost, two pages merge and the code still compiles.
  story.pages = {
      "Zofia Nowak and I go back to our school days, so when she called me on Friday night I knew from her first "
      "sentence that it was serious. Things were vanishing from her flat: money, and her mother's garnet earrings. "
      "She did not want the police. She wanted someone who would look quietly.",
      "Sunday, three o'clock: a fourth-floor flat in Berlin-Mitte, courtyard side. Zofia was out on a weekend "
      "shift with the ambulance. Marek, her partner, opened the door, all smiles and apologies. Lena was out, he "
      "said; make yourself at home.",
      "At ten past three he brought me a tea, black and very sweet, \"the Polish way\". Under the sugar there was "
      "something bitter. I remember sinking into the sofa, a plush quorril staring at me from the cushions, and "
      "Marek's voice somewhere far away. Then nothing.",
  };
  story.finish = "Wake up";
  return story;
}

// Shown through end("epilogue"), which the final call runs right after it sets case_closed. The
// text may therefore give away what the seven key findings prove, but should not lean on an
// optional one as something the player has surely seen.
StoryRecord epilogue() {
  StoryRecord story;
  story.heading = "Afterwards";
  // the case cannot close before the scissors and the garnet have left the sideboard
  story.background = overlayImage("sideboard_no_scissors_earring");
  story.video = video("ending");
  // The dates hang on the Sunday of the case, 27 September. Tuesday is the 29th, the birthday
  // named in the evidence for the second earring, so Zofia is 41 in people() and turns forty-two
  // here.
  story.pages = {
      "Zofia was home in twenty minutes, still in uniform. She walked through the flat without a word, looked at "
      "the mug, the blister, the open quorril, and then she called her mother. Lena was at Oma Irena's kitchen "
      "table, drawing, perfectly safe.",
      "Marek came back at eight and found his bag packed in the hall. He did not argue; he hardly looked at us. "
      "The next morning Zofia took the blister, the receipt and the mug to the police. Whatever Rocco Lanza wants "
      "from Marek on Monday is no longer this family's problem.",
      "On Tuesday Zofia turned forty-two. Lena gave her both garnet earrings: the one from the treasure hunt, and "
      "the one she redeemed at the pawnshop with the savings from inside her quorril, topped up a little by me. "
      "Oma Irena cried, then cut the cake. The quorril got its seam back, in the same thread.",
  };
  story.finish = "Close the case";
  return story;
}

// ─── 2. Rules ────────────────────────────────────────────────────────────────────────────────────

Rules rules() {
  // Times are minutes since midnight: 16 × 60 + 31 gives 991, and 18 × 60 + 39 gives 1119. Between
  // start and cap lie 128 minutes, or 384 ticks at three to the minute.
  ClockRule clock;
  clock.date = "2026-09-27";
  clock.start = 991;  // 16:31, when the detective wakes up
  clock.ticksPerMinute = 3;
  // The cap has to lie after the start and early enough for the epilogue. From 18:39 Zofia needs
  // twenty minutes to get home, which makes it 18:59, and Marek is not back until eight.
  clock.cap = 1119;  // 18:39: the clock waits there for the player, however long the case takes

  // Base, bonus and optional weight add up to 50 + 10 + 40 = 100, the full mark that the ending
  // summary prints as "/ 100". Raising one of them means lowering another or changing that text.
  ScoreRule score;
  score.base = 50;
  score.bonus = 10;
  // None of these eight is among the seven key findings, so the call to Zofia does not wait for
  // them. They reward a thorough search; moving a flag from here into keyFindings() would turn an
  // extra into a condition for closing the case.
  score.optionalFlags = {"time_known",   "receipt_found", "tv_on",         "thread_match",
                         "coat_checked", "letter_read",   "window_opened", "bday_seen"};
  score.optionalWeight = 40;
  // The name has to match the counter that the final call raises with count("mistakes") in
  // puzzles.cpp. A rename on one side alone would leave the wrong answers without effect on the
  // score.
  score.penaltyCounter = "mistakes";  // raised by every wrong answer on the final call
  score.penaltyEach = 4;
  // At four points each, twelve wrong answers cost 48; a thirteenth would make it 52, so the limit
  // of 50 applies from there on. The limit equals the base, so mistakes take away no more than the
  // base gives.
  score.penaltyMax = 50;

  Rules result;
  result.clock = clock;
  result.score = score;
  return result;
}

// The English titles are the ranks' keys once slugged, so they must not be reworded lightly.
std::vector<Rank> ranks() {
  // The number is the lowest score for the rank, and the list runs from high to low. A score of 72
  // misses 90 but reaches 70, so it belongs to the second rank. The last entry starts at 0 so that
  // a poor score still has a rank; keep it, and keep the order when adding one.
  return {
      {90, "The Quorril Whisperer",
       "Hardly anything in this flat kept its secrets from you: not the plush, not the pantry, not the sleeping pills. "
       "Lena would hire you on the spot."},
      {70, "Master Investigator",
       "A clean case, cleanly told, with very little left in the corners. Zofia will be telling people about "
       "you for years."},
      {45, "Solid Private Eye",
       "The case is closed and the family is safe, though a few corners of the flat kept their secrets."},
      {0, "Lucky Amateur",
       "You got there in the end, and Zofia filled in the blanks herself. Next time, perhaps skip the tea."},
  };
}

// ─── 3. Objectives ───────────────────────────────────────────────────────────────────────────────

std::vector<Objective> objectives() {
  // After the text come the flags that bring an objective up, then the flags that complete it. An
  // empty first list means it stands from the beginning, as with the tea. Where two flags are
  // listed, both are needed: searching the jeans does not finish the second objective while the
  // backpack is still locked. The last one is completed by case_closed, which the final call sets.
  return {
      {"Find out what was in the tea", {}, {"drug_proof"}},
      {"Find out what Marek and Lena are hiding", {}, {"backpack_open", "jeans_searched"}},
      {"Open the fresh seam of the big quorril", {"quorril_seam_seen"}, {"quorril_opened"}},
      {"Follow Lena's treasure hunt to the end", {"found_note1"}, {"earring_found"}},
      {"Read the pawn ticket from Lena's backpack", {"backpack_open"}, {"pawn_read"}},
      {"Open Lena's diary", {"diary_found"}, {"diary_read"}},
      {"Unlock Lena's old phone", {"phone_seen"}, {"phone_unlocked"}},
      {"Find Zofia's phone number", {"phone_unlocked"}, {"zofia_number"}},
      {"Call Zofia and tell her everything", {"zofia_number", "phone_unlocked"}, {"case_closed"}},
  };
}

// ─── 4. Hints ────────────────────────────────────────────────────────────────────────────────────
// Every hint is voiced, so each reads as one breath of the detective's thinking. Within a thread
// the earlier hint nudges; the later one, with the narrower condition, says what to do.

Hint hintAt(Condition when, std::string text, std::vector<HintTarget> at) {
  // The parameters are taken by value and moved on, so the temporaries built in the lists below
  // are not copied again here. The braces fill Hint by position: condition, text, targets.
  return Hint{std::move(when), std::move(text), std::move(at)};
}

// The seven findings the final call needs; calling Zofia before them only earns a hint.
Condition keyFindings() {
  // puzzles.cpp has a function of the same name with the same seven flags, and there it opens the
  // final call. Change both together: if this list were shorter, the hint would send the player to
  // a call that still answers "Not yet".
  return {"drug_proof", "jeans_searched", "quorril_opened", "backpack_open",
          "pawn_read",  "earring_found",  "diary_read"};
}

// The thread leads from the blister to the mug to the comparison, which proves the drug, and then
// to Marek's jeans. A leading "!" asks for a flag that is not set, so a hint drops out as soon as
// its step is done.
std::vector<Hint> drugAndDebtHints() {
  // Order matters for the two mug hints. With the blister found and the mug not yet seen, both
  // conditions hold, and only the position puts the gentler text first. Once mug_seen is set, the
  // first drops out and the one that spells out the action is left.
  return {
      hintAt({"!blister_found"},
             "I woke up on this sofa with a head like wet sand. Something may have slipped between the cushions.",
             {{"living", "cushion"}}),
      hintAt({"blister_found", "!drug_proof", "!mug_seen"},
             "Two pills are missing from that blister. Where did my tea go? The mug must still be in the kitchen.",
             {{"kitchen_sink", "mug"}}),
      hintAt({"blister_found", "!drug_proof"},
             "The mug by the sink has a gritty white film at the bottom. Use the blister on the mug and compare.",
             {{"kitchen_sink", "mug"}}),
      hintAt({"!jeans_searched"},
             "Men's jeans, dropped in the living room in a hurry. I should go through Marek's pockets.",
             {{"living", "jeans"}}),
  };
}

// The first hint here serves another thread: the sewing box leads to note one, and
// treasureHuntHints() has nothing to say until found_note1 is set.
std::vector<Hint> seamHints() {
  // The last text says "Scissors in hand", but its condition does not ask for them. It relies on
  // the hint before it, which holds as long as has_taken_scissors is unset. Swapping the two would
  // speak of scissors the player has not picked up.
  return {
      hintAt({"!found_note1"},
             "The sideboard in the corridor holds all the family's small things. Start with the sewing box on it.",
             {{"hall_sideboard", "box"}}),
      hintAt({"!quorril_seam_seen"},
             "The big quorril on the sofa has been watching me since I woke up. Time I looked at it properly.",
             {{"living", "quorril"}}),
      hintAt({"quorril_seam_seen", "!has_taken_scissors"},
             "That seam was sewn by hand, and not long ago. I need scissors: there is a pair on the sideboard in the "
             "corridor.",
             {{"hall_sideboard", "scissors"}}),
      hintAt({"quorril_seam_seen", "!quorril_opened"},
             "Scissors in hand. Use them on the fresh seam of the big quorril, gently.", {{"living", "quorril"}}),
  };
}

// The hints follow the notes in order, each step waiting for a flag that the step before it leaves
// behind: note one to the rooster, note two to the jar, note three to the heat, and so on to the
// earring. A plain name or "!name" tests a flag, while "has:" tests for an item in the inventory,
// as with note3 and tea_towel.
std::vector<Hint> treasureHuntHints() {
  // Several steps come in pairs whose conditions overlap. With the jar stuck and no towel in the
  // inventory, both "fetch a towel" and "use the towel" hold, so fetching must stand first; with
  // the towel in hand only the second remains. The glasses and the earring work the same way. The
  // blank note lists two targets because either source of heat will do.
  return {
      hintAt({"found_note1", "!rooster_needs_chair", "!rooster_done"},
             "Lena's first note is a riddle, and its answer crows. There is a rooster in the kitchen, up by the sink.",
             {{"kitchen_sink", "rooster"}}),
      hintAt(
          {"rooster_needs_chair", "!rooster_done"},
          "The sticky note behind the rooster shows a tiny drawing of the grey chair. Look at that chair at the dining "
          "table.",
          {{"kitchen_dining", "chair_grey"}}),
      hintAt({"found_note2", "!jar_stuck", "!jar_open"},
             "The second note wants something sweet from the pantry. Try the chocolate spread on the shelf.",
             {{"kitchen_pantry", "choc"}}),
      hintAt({"jar_stuck", "!jar_open", "!has:tea_towel"},
             "The lid will not budge with bare hands. A tea towel would give me grip; the pantry has a stack of them.",
             {{"kitchen_pantry", "towels"}}),
      hintAt({"jar_stuck", "!jar_open"}, "Wrap the tea towel round the lid: use it on the chocolate jar.",
             {{"kitchen_pantry", "choc"}}),
      hintAt(
          {"has:note3", "!note3_heated"},
          "A blank note that smells faintly of lemon. Invisible ink wakes up with heat: the toaster, or a warm lamp.",
          {{"kitchen_sink", "toaster"}, {"bedroom_nightstand", "lamp"}}),
      hintAt({"note3_heated", "!fox_seen"},
             "The heat brought out a hidden line, and it leads to Lena's nightstand. Look at the fox there.",
             {{"bedroom_nightstand", "fox"}}),
      hintAt({"fox_seen", "!found_note4"},
             "The fox's nose points at the manga beside it. The next note is between the pages.",
             {{"bedroom_nightstand", "manga"}}),
      hintAt({"found_note4", "!track_known"},
             "Note four is about music. The record on the player in the corridor: which track is it?",
             {{"hall_turntable", "record"}}),
      hintAt({"track_known", "!found_note5"},
             "'Blue Jeans', ringed in purple. The jeans hanging over the mirror in Lena's room.",
             {{"bedroom", "jeans_mirror"}}),
      hintAt({"found_note5", "!glasses_on", "!earring_found"},
             "The last note says the present hides in plain sight on the sideboard, for sharp eyes only. Zofia's "
             "reading glasses would help.",
             {{"hall_sideboard", "glasses"}}),
      hintAt({"found_note5", "!earring_found"},
             "Glasses on. In the dish of costume earrings on the sideboard, one dark red stone is real. Take it.",
             {{"hall_sideboard", "earring_real"}}),
  };
}

// Two locks, each with the clue before the lock. The codes spoken of here are fixed in
// puzzles.cpp: 29 June with the month first gives 6 and 29, so 629, and the cat's four paws are
// the last digit of 574. A new code there needs a new text here.
std::vector<Hint> backpackAndDiaryHints() {
  // The backpack hint says the photo "told me" the date, which is true only because the frame hint
  // stands before it and holds until frame_seen is set. The pawn ticket hint waits for
  // backpack_open, since the ticket is handed out when that lock opens.
  return {
      hintAt({"!frame_seen"},
             "The photo on the sideboard in the corridor: Lena and her mother. People write things on the backs of "
             "photos.",
             {{"hall_sideboard", "frame"}}),
      hintAt({"!backpack_open"},
             "Lena's backpack by the front door has a three-digit lock. The back of the photo told me: Hel, 29 June, "
             "month first, then the day.",
             {{"hall_coats", "backpack"}}),
      hintAt({"backpack_open", "!pawn_read"},
             "The pawn ticket is a blur to my eyes today. Use it on Zofia's reading glasses on the sideboard.",
             {{"hall_sideboard", "glasses"}}),
      hintAt({"!diary_found"}, "A fifteen-year-old with secrets keeps a diary, and diaries live close to the pillow.",
             {{"bedroom_bed", "pillow"}}),
      hintAt(
          {"diary_found", "!diary_read"},
          "The diary lock wants flower, boat, cat. Lena numbers her drawings above the bed, and a cat has four paws.",
          {{"bedroom_bed", "drawings"}}),
  };
}

// Two strands meet here: Zofia's number, pieced together from scraps, and a phone that works. The
// last two hints close the whole list, so this part has to stay at the end of hints().
std::vector<Hint> phoneHints() {
  // The conditions are short because they build on the order. "The charger cable is free now"
  // tests only phone_charged and counts on the cable hint having dropped out. The call hint
  // likewise tests only the findings, as the hints above it cover the number and the PIN. The
  // scraps have no target because they lie in the inventory, not in a scene. The final hint asks
  // for no flag at all, so it fits any state the others leave uncovered, and put earlier it would
  // hide what follows.
  return {
      hintAt({"!robot_checked"},
             "Lena tore up the note with Zofia's new number. Whatever lands on the floor here ends up in the robot "
             "vacuum in the corridor: check its dust bin.",
             {{"hall_turntable", "robot"}}),
      hintAt({"robot_checked", "!zofia_number"},
             "Three scraps of one note. Combine the pieces in my inventory, two at a time, until the number is whole.",
             {}),
      hintAt({"!phone_seen"}, "To call anyone I need a phone. There is one lying face down on Lena's desk.",
             {{"bedroom_desk", "phone"}}),
      hintAt({"!cable_free"},
             "Lena's phone is dead. Its charger lead is lost in the tangle of cables under the desk: free it.",
             {{"bedroom_desk", "cables"}}),
      hintAt({"!phone_charged"}, "The charger cable is free now. Plug the phone in: click it.",
             {{"bedroom_desk", "phone"}}),
      hintAt({"!phone_unlocked"},
             "The phone wants a four-digit PIN. Lena's diary says what she made it of, and her calendar has the "
             "date: the heart round Oma's birthday.",
             {{"cu_calendar", "bday"}}),
      hintAt(keyFindings(), "I know what happened in this flat. Take Lena's phone and call Zofia.",
             {{"bedroom_desk", "phone"}}),
      hintAt({},
             "When in doubt, I go back through the case file: the journal, the evidence, the people. Something "
             "there is still unfinished.",
             {}),
  };
}

// The sequence of the threads is part of the design, since many conditions overlap across them. At
// the very start the cushion, the sewing box, the quorril, the photo and the robot all qualify,
// and the cushion comes first.
std::vector<Hint> hints() {
  std::vector<Hint> all;
  // The braces build a temporary list that lives until the loop ends, so the references into it
  // stay valid. Its elements are constant, which is why the hints are copied into the result and
  // not moved.
  for (const auto& part : {drugAndDebtHints(), seamHints(), treasureHuntHints(), backpackAndDiaryHints(), phoneHints()})
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

// ─── 5. Case file ────────────────────────────────────────────────────────────────────────────────

std::vector<Evidence> evidence() {
  // The first field is the flag that proves the entry, spelled as in the rules, the hints and the
  // puzzles. Seven of the ten are the key findings; the other three, receipt_found, tv_on and
  // thread_match, are optional flags that count towards the score. A player can therefore close
  // the case with seven of ten entries found.
  return {
      {"drug_proof", "Sleeping pills in the tea",
       "A blister of Zopiclone prescribed to Irena Nowak, two pills pressed out. The same chalky grit has dried at "
       "the bottom of the mug Marek handed me at ten past three."},
      {"receipt_found", "Pharmacy receipt",
       "Linden-Apotheke, Thursday: Oma Irena's Zopiclone, collected by Marek himself. He kept the receipt out of "
       "sight, under the kitchen sink."},
      {"jeans_searched", "Betting slip",
       "From Marek's jeans: a losing slip from Lanza Sport near Hackescher Markt, with his scribbles on the back. "
       "He owes Rocco Lanza 1,850 euros, due on Monday."},
      {"tv_on", "Search history on the TV",
       "Marek's profile on the smart TV: pawnshop opening hours, what a garnet earring is worth, whether sleeping "
       "pills work in tea. All searched this afternoon; only the betting odds date from yesterday."},
      {"quorril_opened", "Lena's savings",
       "Inside the big quorril, behind a fresh purple seam: Lena's savings, notes and coins in a bag marked "
       "'Pawnshop'. She means to buy something back."},
      {"thread_match", "Matching thread",
       "The purple thread in the sewing box on the sideboard matches the quorril's fresh seam. Lena sewed it "
       "up herself."},
      {"backpack_open", "Lena's backpack",
       "Behind the code 629: a pawn ticket that Lena took from Marek's jacket, and Marek's list of every place he "
       "has searched for the other earring."},
      {"pawn_read", "Pawn ticket",
       "Krause & Sohn, 18 September: one garnet earring, pawned by Marek Wolski for 420 euros. Oma Irena's wedding "
       "present, turned into cash for his debts."},
      {"diary_read", "Lena's diary",
       "Lena knew everything. She was saving to buy the earring back, hid the other one from Marek, and went to "
       "Oma's when he started shouting at Rocco on the phone."},
      {"earring_found", "The second earring",
       "Oma Irena's second garnet earring, hidden by Lena at the end of a five-note treasure hunt: a birthday "
       "present for her mother on 29 September."},
  };
}

// An empty condition keeps a person in the file from the start. The optional extra is a second
// text with a condition of its own, for what the detective learns later, so the basic entry can
// stay as it is.
Person person(std::string id, std::string name, std::string role, std::string text, Condition when = {},
              std::optional<PersonExtra> extra = std::nullopt) {
  return Person{std::move(id), std::move(name), std::move(role), std::move(text), std::move(when), std::move(extra)};
}

std::vector<Person> people() {
  // The basic texts hold what the detective knows on waking; anything found out later belongs in
  // an extra. Lena and Marek pass {} for the condition only to reach that last argument. Rocco is
  // tied to jeans_searched as a whole, because his name first turns up on the betting slip, and
  // Marek's extra about the debt waits for the same flag.
  return {
      person("you", "Me", "Private investigator",
             "An old school friend of Zofia's. Came at three to look into things vanishing from this flat, and "
             "woke up on its sofa at 16:31 with a heavy head."),
      person("zofia", "Zofia Nowak", "Lena's mother, paramedic",
             "41, a paramedic with the Arbeiter-Samariter-Bund, out on a weekend shift today. She asked me to find "
             "out where things in her flat keep disappearing to."),
      person("lena", "Lena Nowak", "Zofia's daughter, 15",
             "Clever, draws all the time, and loves quorrils, the round, owl-eared plush creatures all over the "
             "flat. She was not at home when I woke up.",
             {},
             PersonExtra{{"found_note1"},
                         "She has laid a treasure hunt through the flat, one note at a time. Whatever waits at the "
                         "end, she hid it well, and from someone in particular."}),
      person("marek", "Marek Wolski", "Zofia's partner",
             "44, charming, moved in last spring. He let me in at three and made me a tea at ten past. When I woke "
             "up, he was gone.",
             {},
             PersonExtra{{"jeans_searched"},
                         "His jeans held a losing betting slip. Marek gambles, and he owes the wrong man money."}),
      person("irena", "Irena Nowak", "Zofia's mother, \"Oma\"",
             "88, lives three streets away. The garnet earrings were her wedding present. She sleeps badly and "
             "has pills for it."),
      person("rocco", "Rocco Lanza", "Owner of Lanza Sport",
             "Runs the betting office Lanza Sport near Hackescher Markt and lends money to customers who lose. "
             "Marek owes him 1,850 euros, due on Monday.",
             {"jeans_searched"}),
  };
}

std::string notebook() {
  // This is a single string, so only the written \n breaks a line; the line ends in the source do
  // not count. It was noted before the visit and names suspicions, not findings, so it depends on
  // no flag.
  return "Sunday, 27 September\n"
         "\n"
         "Zofia called on Friday night, straight after a shift: \"Come on Sunday at three. I'm working, but Marek "
         "will be in. Just look around, quietly. I don't want to accuse anyone.\"\n"
         "\n"
         "Why she is worried:\n"
         "1. Oma Irena's garnet earrings, her wedding present, are missing from the jewellery box. First one, and a "
         "few days later the other.\n"
         "2. Money keeps vanishing from her purse: twenty euros here, fifty there.\n"
         "3. Lena has gone quiet. A lock on her backpack, a lock on her diary, and she leaves the room when Marek "
         "comes in.\n"
         "\n"
         "Marek says she is imagining things.";
}

// Gathers the parts of the case file. The texts are complete from the outset, and the conditions
// inside the entries, not this function, govern what belongs to which stage.
Notes caseFile() {
  Notes notes;
  notes.title = "The Nowak case";
  notes.evidence = evidence();
  notes.people = people();
  notes.notebook = notebook();
  return notes;
}

// ─── 6. Interface texts ──────────────────────────────────────────────────────────────────────────

// The television's search history lists Marek's profile newest first, as the TV does.
void addTvScreen(OrderedMap<std::string>& ui) {
  ui.put("scene.living.tv.title", "Recent searches");
  ui.put("scene.living.tv.profile", "Profile: Marek");
  // The times are fixed texts that fit the waking time of 16:31: "2 hrs ago" is about half past
  // two, before the tea at ten past three, and "34 min ago" is about three minutes to four. The
  // evidence entry for tv_on sums up these rows, so change both together.
  const std::pair<const char*, const char*> rows[] = {
      {"pawnshop mitte opening hours monday", "34 min ago"}, {"how much is a garnet earring worth", "48 min ago"},
      {"where do teenagers hide jewellery", "1 hr ago"},     {"do sleeping pills work in tea", "2 hrs ago"},
      {"quick loan today no schufa", "3 hrs ago"},           {"lanza sport odds union hertha", "Yesterday"},
  };
  // Numbering starts at 1, and one counter serves both keys, so q1 belongs to t1 and the six rows
  // end at q6 and t6. A new row in the middle shifts the keys of those below it.
  int row = 1;
  for (const auto& [query, when] : rows) {
    ui.put("scene.living.tv.q" + std::to_string(row), query);
    ui.put("scene.living.tv.t" + std::to_string(row), when);
    ++row;
  }
}

OrderedMap<std::string> interfaceTexts() {
  OrderedMap<std::string> ui;
  ui.put("ui.menu.continue", "Continue investigation");
  ui.put("ui.menu.tagline", "Berlin-Mitte, a fourth-floor flat. Sunday, 27 September 2026, 16:31.");
  // The names in braces are slots for values that are known only at the end, so they must keep
  // their spelling. {total} spares the text a fixed number of evidence entries, while the 100 is
  // written out and has to match the sum in rules().
  ui.put("ui.ending.summary",
         "CASE CLOSED\n\n{rank}\n\n{rank_text}\n\nScore: {score} / 100\nEvidence found: {found} of {total}\n"
         "Wrong answers on the phone: {mistakes}\nTime on the clock: {clock}");
  ui.put("ui.phone.carrier", "Spree Mobil  4%");
  ui.put("ui.phone.passcode", "Enter passcode");
  ui.put("ui.phone.wrong", "Wrong passcode");
  ui.put("ui.phone.title", "Lena's old phone");
  ui.put("ui.phone.app", "Phone");
  ui.put("ui.phone.call", "Call");
  ui.put("ui.phone.back", "Back");
  ui.put("ui.phone.put_down", "Put it down");
  addTvScreen(ui);
  return ui;
}

}  // namespace

// ─── 7. Assembly ─────────────────────────────────────────────────────────────────────────────────

void addProgress(CaseDefinition& game) {
  game.id = "quorril";
  game.title = "Quorril";
  game.subtitle = "Who put the detective to sleep?";
  game.start = startRecord();
  game.intro = intro();
  game.epilogue = epilogue();
  game.objectives = objectives();
  game.hints = hints();
  game.ranks = ranks();
  game.notes = caseFile();
  game.saveVersion = 1;
  game.rules = rules();
  // The texts are put in one at a time, where the other fields are simply assigned. Assigning the
  // whole map would throw away entries that game.ui already holds under other keys.
  for (const auto& [key, text] : interfaceTexts()) game.ui.put(key, text);
}

}  // namespace velmora::quorril::detail
