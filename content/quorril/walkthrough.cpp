// The reference solution: one way from waking up on the sofa to the call that closes the case.
//
// It visits six of the eight optional findings (the school letter and the kitchen window are left
// out), answers every question of the final call right and so scores 90. The developer jump replays
// a leading part of it, so a step moved here moves every jump that passes it.

#include <string>
#include <utility>
#include <vector>

#include "velmora/content/quorril.hpp"

namespace velmora::quorril {

namespace {

WalkthroughStep click(std::string scene, std::string hotspot, std::vector<StepPuzzle> puzzles = {}) {
  return WalkthroughStep::click(std::move(scene), std::move(hotspot), std::move(puzzles));
}

WalkthroughStep use(std::string item, std::string scene, std::string hotspot) {
  return WalkthroughStep::use(std::move(item), std::move(scene), std::move(hotspot));
}

WalkthroughStep combine(std::string a, std::string b) { return WalkthroughStep::combine(std::move(a), std::move(b)); }

WalkthroughStep enter(std::string puzzleId, std::string code) {
  return WalkthroughStep::puzzle(std::move(puzzleId), {Json(std::move(code))});
}

// Unlocking the phone, dialling Zofia and answering her six questions all happen inside the one
// click that picks the phone up.
WalkthroughStep callZofia() {
  StepPuzzle phone{"lena_phone", {Json{{"pin", "5738"}}, Json{{"call", "015903726481"}}}};
  StepPuzzle call{"final_call", std::vector<Json>(6, Json(0))};
  return click("bedroom_desk", "phone", {std::move(phone), std::move(call)});
}

}  // namespace

std::vector<WalkthroughStep> walkthrough() {
  return {
      // The living room and the drugged tea.
      click("living", "cushion"),
      click("cu_monitor", "display"),
      click("living", "jeans"),
      click("living", "quorril"),
      click("living", "tv"),
      click("kitchen_sink", "mug"),
      use("blister", "kitchen_sink", "mug"),
      click("kitchen_sink", "under_sink"),
      // The hallway: scissors, the first note, the photo with the backpack code.
      click("hall_coats", "puffer"),
      click("hall_sideboard", "scissors"),
      click("hall_sideboard", "thread"),
      click("hall_sideboard", "box"),
      click("hall_sideboard", "frame"),
      use("scissors", "living", "quorril"),
      click("hall_coats", "backpack"),
      enter("backpack", "629"),
      use("pawn_ticket", "hall_sideboard", "glasses"),
      // Lena's treasure hunt, note by note.
      click("kitchen_sink", "rooster"),
      click("kitchen_dining", "chair_grey"),
      click("kitchen_pantry", "choc"),
      click("kitchen_pantry", "towels"),
      use("tea_towel", "kitchen_pantry", "choc"),
      use("note3", "kitchen_sink", "toaster"),
      click("bedroom_nightstand", "fox"),
      click("bedroom_nightstand", "manga"),
      click("hall_turntable", "record"),
      click("bedroom", "jeans_mirror"),
      click("hall_sideboard", "glasses"),
      click("hall_sideboard", "earring_real"),
      // The diary.
      click("bedroom_bed", "pillow"),
      click("cu_drawings", "flowers_pic"),
      click("bedroom_bed", "pillow"),
      enter("diary", "574"),
      // Zofia's number and Lena's old phone.
      click("hall_turntable", "robot"),
      combine("torn_a", "torn_b"),
      combine("torn_ab", "torn_c"),
      click("bedroom_desk", "phone"),
      click("bedroom_desk", "cables"),
      click("bedroom_desk", "phone"),
      click("cu_calendar", "bday"),
      callZofia(),
  };
}

}  // namespace velmora::quorril
