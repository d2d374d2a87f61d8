/*
 * Takes nine buttons through four press orders, lighting one lamp as each order is finished.
 * Completing the last one shuts the buttons off and passes the progress on to scene 0 and scene 8.
 */
#include "scene14/scene14_11.h"

#include "frame/Game.h"

namespace scene14 {

void scene14_11::setup() {
  hide({"it10", "it11", "it12", "it13", "padDone"});
  showsState("padDone");
  pad.setup(*this, {.buttons = {"it1", "it2", "it3", "it4", "it5", "it6", "it7", "it8", "it9"},
                    .stages = {{"it3", "it6", "it1"},
                               {"it1", "it2", "it7", "it9", "it5"},
                               {"it5", "it2", "it6", "it7", "it8", "it9", "it4"},
                               {"it1", "it4", "it7", "it6", "it9", "it5", "it2", "it3"}},
                    .mark = lockout::ButtonMark::Hide,
                    .onStage = [this](int left) { onStage(left); },
                    .onEntry = [this](bool right) { lvl->game().debugLog(right ? "对" : "错"); },
                    .onSolved = [this] { onSolved(); },
                    .display = {.count = "padShown", .wrong = "wrongShown"}});
  clues(pad, {{2, ""}});
}

// A finished order lights its lamp: it10 for the first ... it13 for the fourth.
void scene14_11::onStage(int stagesLeft) {
  lvl->game().debugLog("满");
  // The argument falls as orders are done: 3 left gives it10, 0 left gives it13. A fifth order
  // would start at it9, which is a button.
  show("it" + std::to_string(13 - stagesLeft));
}

void scene14_11::onSolved() {
  for (int k = 1; k <= 9; ++k) noPresses("it" + std::to_string(k));
  show({"it15", "padDone"});
  hide("it14");
  Scene& hub = scene(0);
  hub.hide("it16");
  hub.show("it19");
  hub.hide("it18");
  hub.show({"it21", "padLampDone"});
  // Replaces the it8 and it3 that scene14_10 showed when power came back.
  scene(8).hide({"it8", "it3"});
  scene(8).show({"it9", "it6"});
  lvl->passAnswer(4);
}

}  // namespace scene14
