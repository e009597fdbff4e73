// The inventory of the case: what the detective picks up, what can be put together, and the lines
// said when nothing fits.
//
// Sections
//   1. Items         the 19 items in inventory order
//   2. Combinations  mending the torn note, and three comparisons that only narrate
//   3. Fallbacks     the generic use and combine lines
//   4. Assembly      addItemsDocumentsPuzzles

#include <string>
#include <utility>
#include <vector>

#include "documents.hpp"
#include "velmora/content/quorril.hpp"

namespace velmora::quorril::detail {

using namespace velmora::authoring;

namespace {

// ─── 1. Items ────────────────────────────────────────────────────────────────────────────────────

// A paper is its own picture: the inventory shows the document small, examining it shows it whole.
Item paper(std::string name, std::string desc, const std::string& document) {
  // The one document reference serves twice, as the icon and as the only page, so the small and
  // the large picture cannot drift apart. The last pair of braces leaves the variants empty;
  // withReading is what fills them.
  return Item{std::move(name), std::move(desc), docRef(document), {docRef(document)}, {}};
}

// Once `flag` holds the item shows another document, with its own description.
Item withReading(Item item, std::string flag, std::string desc, const std::string& document) {
  // The item comes in by value, gains one variant and is handed back, so a call can wrap paper
  // directly. Its own description, icon and page stay as they were and go on describing the state
  // before the flag is set.
  ItemVariant variant;
  variant.when = {std::move(flag)};
  variant.desc = std::move(desc);
  // Icon and pages both take the new document. Changing only one would show one reading in the
  // inventory and another on examining.
  variant.icon = docRef(document);
  variant.pages = std::vector<std::string>{docRef(document)};
  // Variants are appended, so wrapping an item twice would keep both, the inner call's first.
  item.variants.push_back(std::move(variant));
  return item;
}

// An object without pages: examining it shows its photograph.
Item object(std::string name, std::string desc, const std::string& photo) {
  // The photograph goes through itemImage, not docRef, so the name passed here belongs to a
  // picture and needs no document behind it.
  return Item{std::move(name), std::move(desc), itemImage(photo), {}, {}};
}

// The three scraps share a name, as do the two half-mended pieces; only the descriptions tell them apart.
const char* const kScrap = "Torn scrap";
const char* const kHalfMended = "Half-mended note";

// The first argument of each put is the id that the combinations below use in combo, remove and
// give. Nothing here ties the two spellings together, so an id renamed in one place has to be
// renamed in the other as well.
void putItems(CaseDefinition& game) {
  // The reference matters: a plain auto would fill a copy and leave the game without these items.
  auto& items = game.items;
  // Item id and document name are separate strings that often happen to agree, as here. They
  // differ for betting_slip, which shows betting_front.
  items.put("blister", paper("Blister pack",
                             "Zopiclone sleeping tablets from between the sofa cushions. Two pockets are pressed out.",
                             "blister"));
  // The slip turns over: Marek's sums are on the back.
  Item slip = paper("Betting slip",
                    "Lanza Sport, Saturday: 150 euros on three matches, lost. Marek's sums are scrawled on the back.",
                    "betting_front");
  // Since paper has already set the front as icon and first page, the back becomes the second page
  // and the icon stays the front.
  slip.pages.push_back(docRef("betting_back"));
  items.put("betting_slip", std::move(slip));
  items.put("receipt", paper("Pharmacy receipt",
                             "Linden-Apotheke, Thursday: Zopiclone on Irena Nowak's prescription, collected by "
                             "Marek Wolski.",
                             "receipt"));
  // The flag pawn_read changes what the ticket shows, from pawn_blur to pawn_sharp, but not its
  // id. The combinations that name pawn_ticket therefore need no second entry for the sharp
  // reading.
  items.put(
      "pawn_ticket",
      withReading(
          paper("Pawn ticket", "A pawnshop ticket from Lena's backpack. The small print swims in front of my eyes; held "
                "under a pair of reading glasses, it would come clear.",
                "pawn_blur"),
          "pawn_read", "Krause & Sohn, 18 September: one garnet earring, pledged by Marek Wolski for 420 euros.",
          "pawn_sharp"));
  items.put("marek_list", paper("Marek's list",
                                "Marek's scrawl: 1,850 for Rocco by Monday, one earring pawned, and every place he "
                                "has searched for the other.",
                                "marek_list"));
  items.put("scissors", object("Sewing scissors",
                               "Small and sharp, from the sewing box on the sideboard. Made for seams.", "scissors"));
  items.put("tea_towel", object("Tea towel", "Clean, dry cotton from the pantry. Good for grip.", "tea_towel"));
  items.put("note1",
            paper("Lena's first note",
                  "The start of a birthday treasure hunt for Zofia. The answer crows without a voice.", "note1"));
  items.put("note2", paper("Lena's second note",
                           "Something brown and sweet in a glass jar in the pantry. Look under the lid.", "note2"));
  // The string note3_heated appears twice with different meanings: first the flag that switches
  // the reading, then the document shown once it holds. Either can be renamed without the other.
  items.put("note3", withReading(paper("Lena's third note",
                                       "Blank but for one faint pencil line: the note is shy, warm it up. It smells "
                                       "faintly of lemon.",
                                       "note3_blank"),
                                 "note3_heated",
                                 "The heat browned a hidden line of lemon juice: ask the fox by Lena's bed what it "
                                 "reads at night.",
                                 "note3_heated"));
  items.put("note4",
            paper("Lena's fourth note",
                  "The records in the corridor: Lena ringed one song for her mother, and its title names the next "
                  "place.",
                  "note4"));
  items.put("note5", paper("Lena's last note",
                           "The present lies in plain sight in the dish on the sideboard, among the costume jewellery. "
                           "Reading glasses needed.",
                           "note5"));
  items.put("torn_a",
            paper(kScrap, "The top of a note with a yellow band, the handwriting cut off mid-sentence.", "torn_a"));
  items.put("torn_b", paper(kScrap, "The lower left corner of the same note. Half a line, then the tear.", "torn_b"));
  items.put("torn_c",
            paper(kScrap, "The lower right corner: digits in green ink, running off the torn edge.", "torn_c"));
  items.put(
      "torn_ab",
      paper(kHalfMended, "The top and the left corner taped together. The right corner is still missing.", "torn_ab"));
  // The number is written out here and again in both journal entries below, so a change has to
  // reach all three. The phone's dial drops spaces and tabs before it compares: 0159 0372 6481 is
  // looked up as 015903726481.
  items.put("zofia_note",
            paper("Zofia's note", "Taped back together: Zofia's new number for the weekend shift, 0159 0372 6481.",
                  "zofia_note"));
  // Built by hand because it is neither a paper nor a plain object: the icon is a photograph,
  // while examining it opens the document earring_macro.
  items.put("earring", Item{"Garnet earring",
                            "Oma Irena's garnet, dark red in an old gold setting. The one Marek never found.",
                            itemImage("earring"),
                            {docRef("earring_macro")},
                            {}});
  // The counterpart of torn_ab for a player who joins the lower corners first. Both halves use up
  // torn_b, so one mending passes through one of them, not both.
  items.put("torn_bc",
            paper(kHalfMended, "The two lower corners taped together. The top is still missing.", "torn_bc"));
}

// ─── 2. Combinations ─────────────────────────────────────────────────────────────────────────────

Combo combo(std::string a, std::string b, ActionList actions) {
  return Combo{std::move(a), std::move(b), std::move(actions)};
}

// Both ways of mending the note end in the same item and flag; only the words differ.
ActionList mend(std::string first, std::string second, std::string line, std::string entry) {
  // The ids in first and second must be the same two that the surrounding combo names, since they
  // decide what leaves the inventory. With torn_ab and torn_c, both go, zofia_note arrives, the
  // flag zofia_number is set and the journal gains its entry.
  return {say(std::move(line)), remove(std::move(first)), remove(std::move(second)),
          give("zofia_note"),   set({"zofia_number"}),    journal(std::move(entry))};
}

// The three scraps can be mended along two routes: a with b and then c, or b with c and then a.
// Trying a with c only speaks and removes nothing, so both routes stay open afterwards.
void putCombos(CaseDefinition& game) {
  // This assigns the whole list, so combinations put into the game earlier would be lost. The last
  // three entries hold nothing but a spoken line; both items stay with the player.
  game.combos = {
      combo("torn_a", "torn_b",
            {say("The top and the left corner meet along one ragged edge. A strip of tape holds them."),
             remove("torn_a"), remove("torn_b"), give("torn_ab")}),
      combo("torn_ab", "torn_c",
            mend("torn_ab", "torn_c",
                 "The last corner slides into place. Zofia's handwriting, whole again, and under it a number.",
                 "I pieced together the scraps from the robot vacuum: a note from Zofia to Lena with her new mobile "
                 "number, 0159 0372 6481.")),
      combo("torn_a", "torn_c",
            {say("The top and the right corner won't meet on their own. Something belongs between them.")}),
      combo("torn_b", "torn_c",
            {say("The two lower corners match along the tear that runs down the note. Taped."), remove("torn_b"),
             remove("torn_c"), give("torn_bc")}),
      combo("torn_bc", "torn_a",
            mend("torn_bc", "torn_a", "The top piece closes the gap. Zofia's note reads whole again.",
                 "I taped the three scraps from the robot vacuum back together: Zofia's note to Lena, with her new "
                 "mobile number, 0159 0372 6481.")),
      combo("blister", "receipt",
            {say("Same drug, same patient: Irena Nowak's Zopiclone, collected by Marek on Thursday. Two of them "
                 "ended up in my tea.")}),
      combo("pawn_ticket", "betting_slip",
            {say("One earring for 420 euros, then 150 on three matches. Marek is trying to bet his way out of "
                 "Rocco's debt.")}),
      combo("earring", "pawn_ticket",
            {say("Drop-cut garnet, old gold: the ticket describes this earring's twin. The pair belongs "
                 "together.")}),
  };
}

// ─── 3. Fallbacks ────────────────────────────────────────────────────────────────────────────────

void putGenericLines(CaseDefinition& game) {
  // Like the combinations, these lines replace whatever list was there before instead of adding to
  // it.
  game.genericUse = {
      "That doesn't belong there.",
      "My head is foggy, but not that foggy.",
      "Nothing happens. Forcing things never helps.",
      "Wrong thing, wrong place.",
  };
  game.genericCombine = {
      "Those two have nothing to do with each other.",
      "I hold them side by side. No, they don't go together.",
  };
}

}  // namespace

// Each of the three steps writes its own members of the game and reads nothing the others wrote.
// What links them is the item ids, which the combinations mention as plain text.
void addItems(CaseDefinition& game) {
  putItems(game);
  putCombos(game);
  putGenericLines(game);
}

// ─── 4. Assembly ─────────────────────────────────────────────────────────────────────────────────

void addItemsDocumentsPuzzles(CaseDefinition& game) {
  // Items can go in before the documents they show, because paper passes docRef only a name and
  // never looks into the game.
  addItems(game);
  addDocuments(game);
  addPuzzles(game);
}

}  // namespace velmora::quorril::detail
