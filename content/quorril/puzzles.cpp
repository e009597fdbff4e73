// The four puzzles of the case: Lena's backpack lock, her diary lock, her old phone, and the call
// to Zofia that closes the case.
//
// Sections
//   1. Locks       backpack and diary
//   2. The phone   lena_phone and what each number does
//   3. The call    final_call: six questions, the right answer always listed first
//   4. Assembly    addPuzzles

#include <string>
#include <utility>
#include <vector>

#include "documents.hpp"
#include "velmora/content/quorril.hpp"

namespace velmora::quorril::detail {

using namespace velmora::authoring;

namespace {

// Sets type and parameters only. What a puzzle does when something happens is added by the caller
// through p.on, where an event name leads to a list of branches.
Puzzle makePuzzle(std::string type, Json params) {
  Puzzle p;
  p.type = std::move(type);
  p.params = std::move(params);
  return p;
}

// ─── 1. Locks ────────────────────────────────────────────────────────────────────────────────────

Json lockParams(std::string title, std::string prompt, std::string fail, std::string code) {
  // The number of digits is fixed at 3, so the code must have three characters. It is passed as
  // text, which would keep a leading zero.
  return Json{{"title", std::move(title)},
              {"prompt", std::move(prompt)},
              {"fail", std::move(fail)},
              {"digits", 3},
              {"code", std::move(code)}};
}

// 629: the June day on the back of the photo frame, month first.
Puzzle backpack() {
  Puzzle p = makePuzzle("combination",
                        lockParams("Lena's backpack", "A three-digit lock on the zip, the kind you set yourself.",
                                   "The shackle doesn't give.", "629"));
  // Opening the lock hands over both items and sets backpack_open. That flag is a key finding,
  // half of the second objective, and what the objective and the hint for the pawn ticket wait
  // for.
  p.on.put("solved",
           {branchAlways({say("Six, two, nine. The lock clicks open. Under a maths book: a pawn ticket and a folded "
                              "list."),
                          give("pawn_ticket"), give("marek_list"), set({"backpack_open"}),
                          journal("Lena's backpack opened with 629, the date on the back of her photo with Zofia. "
                                  "Inside were a pawn ticket and a list in Marek's handwriting.")})});
  return p;
}

// 574: flower and boat from the numbered drawings above the bed, and the four paws of the cat.
Puzzle diary() {
  Json params = lockParams("Lena's diary", "Three small brass dials under a drawn flower, boat and cat.",
                           "The clasp stays shut.", "574");
  // The cover has to be added before the next line, because makePuzzle takes the parameters by
  // move and params is no longer usable for this afterwards.
  params["image"] = docRef("diary_cover");
  Puzzle p = makePuzzle("combination", std::move(params));
  // The four pages open before the flag and the journal entry. They matter beyond the story: the
  // phone's hint refers back to the diary for how the PIN was made.
  p.on.put("solved",
           {branchAlways({say("Five, seven, four. The little clasp lets go."),
                          doc("Lena's diary", {docRef("diary1"), docRef("diary2"), docRef("diary3"), docRef("diary4")},
                              "The last four entries, in purple ink."),
                          set({"diary_read"}),
                          journal("Lena's diary opened with 574. She knew Marek had pawned Oma's earring, "
                                  "hid the other one from him and went to Oma Irena's when he started "
                                  "shouting at Rocco.")})});
  return p;
}

// ─── 2. The phone ────────────────────────────────────────────────────────────────────────────────

// The case's key findings: without all seven there is nothing convincing to tell Zofia yet.
Condition keyFindings() {
  // The list in progress.cpp for the "call Zofia" hint has to name the same flags. This one
  // decides whether the call goes through.
  return {"drug_proof", "jeans_searched", "quorril_opened", "backpack_open",
          "pawn_read",  "earring_found",  "diary_read"};
}

Puzzle lenaPhone() {
  // The PIN is Oma Irena's birthday, 5 July 1938, as day, month and two-digit year without zeros:
  // 5, 7, 38. The entries under "numbers" each have a "call:" handler below, spelled alike;
  // "unknown" is the text for a number outside that list.
  Json params{
      {"pin", "5738"},
      {"hintAfter", 3},
      {"hint", "Lena wrote in her diary how she made this PIN, and Oma's birthday is on her calendar."},
      {"contacts",
       "Contacts\nMama — old number, out of service\nOma Irena — landline\nMia from 9b\n\nEmergency: 110 · 112"},
      {"unknown", "A recorded voice: the number you have dialled is not in service."},
      {"numbers", Json::array({"015903726481", "110", "112"})}};
  Puzzle p = makePuzzle("quorril.phone", std::move(params));
  p.on.put("solved", {branchAlways({set({"phone_unlocked"}),
                                    journal("Lena's old phone opened with 5738: Oma Irena's birthday, 5 July 1938, "
                                            "from the calendar on the desk.")})});
  // The order of the branches counts. The one with the condition comes first and opens the final
  // call; the unconditional one is the fallback when a finding is missing, for example the diary.
  // Placed first, it would apply even with all seven.
  p.on.put(
      "call:015903726481",
      {branchIf(keyFindings(), {puzzle("final_call")}),
       branchAlways({say("My thumb hovers over the call button. Not yet: I can't tell Zofia half a story."), hint()})});
  p.on.put("call:110", {branchAlways({say("The police, and tell them what? That a teenager hid an earring? I hang "
                                          "up before it rings.")})});
  p.on.put("call:112", {branchAlways({say("That would send Zofia's own colleagues. Nobody here needs an ambulance, "
                                          "not any more.")})});
  return p;
}

// ─── 3. The call ─────────────────────────────────────────────────────────────────────────────────

// The first option is the right one; the questioning view shows each question's options in a
// shuffled order of its own (optionOrder), so the list order is not what the player sees.
Json question(std::string text, std::vector<std::string> options, std::string right, std::string wrong) {
  // "correct" is fixed at 0, so an author who puts the right answer elsewhere in the list marks a
  // wrong one as correct. The last two texts are Zofia's replies to a right and a wrong answer.
  return Json{{"question", std::move(text)},
              {"options", std::move(options)},
              {"correct", 0},
              {"right", std::move(right)},
              {"wrong", std::move(wrong)}};
}

Json questions() {
  // The right answers rest on the key findings, which is why the call waits for them: the mug for
  // the first, the betting slip for the second, the pawn ticket for the third, then the earring,
  // the savings and the diary. A new question should rest on one of them too, or a player could
  // reach it without the clue.
  return Json::array({
      question("You sound half asleep. What happened to you?",
               {"Marek crushed Oma Irena's sleeping pills into the tea he made me.",
                "I sat up all night on another case and dozed off on your sofa.",
                "There was a gas leak in the kitchen. I opened the window in time.",
                "Marek's tea was too strong for me, nothing more than that."},
               "My mother's Zopiclone. He collected it from the pharmacy himself, didn't he?",
               "Don't joke, your voice is slurred. What did you find?"),
      question("Why would Marek do that? What does he want?",
               {"Money. He owes Rocco Lanza 1,850 euros in betting debts, due on Monday.",
                "He wanted the flat to himself, to pack and leave you quietly.",
                "He is jealous of our friendship and wanted me out of the way.",
                "He owes the bank for his car, and the payment is due this week."},
               "Lanza. The betting office. He swore to me he'd stopped.",
               "No. It's about money, I can feel it. Look again."),
      question("One of my mother's garnet earrings has been missing for a week. Where is it?",
               {"Marek pawned it. Lena took the pawn ticket from his jacket.",
                "Lena lost it at school and was too scared to tell you.",
                "It fell behind the sideboard. I found it by the skirting board.",
                "Your mother took it back to have the clasp repaired."},
               "He pawned my mother's wedding present. For a bet.",
               "That's not what happened. What does the evidence say?"),
      question("And the other one? It's gone from my jewellery box too.",
               {"Lena hid it in a treasure hunt for your birthday. I have it now.",
                "Marek sold it as well, to a jeweller on Torstraße.",
                "It's at the jeweller's, being cleaned for your birthday.",
                "It's in the bathroom cabinet, behind the mirror."},
               "A treasure hunt. For my birthday. That's my girl.", "No. Tell me what you actually found."),
      question(
          "What was Lena hiding inside that big quorril of hers?",
          {"Her savings, to buy the earring back from the pawnshop.",
           "Sweets and crisps she isn't allowed to keep in her room.",
           "Money she took from Marek's wallet to get back at him.", "Nothing at all. The seam had simply come loose."},
          "Her pocket money, all of it. Oh, Lena.", "That doesn't sound like Lena at all."),
      question("Where is Lena now? Please tell me she's safe.",
               {"Safe at Oma Irena's. She left when Marek started shouting at Rocco.",
                "At a school friend's, working on a project for class 9b.",
                "Out looking for Marek, to get the earring back herself.",
                "Hiding in her room. She didn't want to talk to me."},
               "At my mother's. Of course she went to my mother's. I'm coming home.",
               "Are you sure? Where would she go when she's scared?"),
  });
}

Puzzle finalCall() {
  Json params{{"title", "Calling Zofia"},
              {"subtitle", "Zofia Nowak, on shift"},
              {"finish", "Hang up"},
              {"intro",
               "A siren fades behind her voice. \"It's you? Is Lena all right? I have two minutes. Tell me "
               "everything, from the beginning.\""},
              {"questions", questions()}};
  Puzzle p = makePuzzle("dialogue", std::move(params));
  // Three wrong answers, for example, leave the counter at 3, which costs 12 points under the
  // score rule in progress.cpp.
  p.on.put("wrong", {branchAlways({count("mistakes")})});
  // The flag is set before the ending starts, so the last objective is already complete when the
  // epilogue comes up.
  p.on.put("done", {branchAlways({set({"case_closed"}), end("epilogue")})});
  return p;
}

}  // namespace

// ─── 4. Assembly ─────────────────────────────────────────────────────────────────────────────────

void addPuzzles(CaseDefinition& game) {
  // The keys are the names by which puzzles are opened: "final_call" must match the
  // puzzle("final_call") step in lenaPhone(), or the call to Zofia leads nowhere.
  game.puzzles.put("backpack", backpack());
  game.puzzles.put("diary", diary());
  game.puzzles.put("lena_phone", lenaPhone());
  game.puzzles.put("final_call", finalCall());
}

}  // namespace velmora::quorril::detail
