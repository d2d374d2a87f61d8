/*
 * Opens the flap on its first press and leads to the dice panel.
 */
#include "scene2/scene2_12.h"

namespace scene2 {

void scene2_12::setup() {
  hide({"it1", "it3"});
  // scene2_3 sets these frames after each dial step and hides the dice once solved.
  for (const char* die : {"die1", "die2", "die3", "die4"}) showsState(die);
  onPress("clickZone1", &scene2_12::onClickZone1);
  onPress("clickZone2", &scene2_12::onClickZone2);
}

// The flap opens once and stays open.
void scene2_12::onClickZone1() {
  removeHandler("clickZone1");
  hide("clickZone1");
  show("it1");
  scene(0).show("it11");
  lvl->playSound("click_object");
}

void scene2_12::onClickZone2() {
  lvl->showScene(2);
  lvl->backScene = 11;
}

}  // namespace scene2
