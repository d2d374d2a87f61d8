/*
 * One zone serves both states of the door: it2 decides, and scene13_3 hides it when the keypad is
 * solved.
 */
#include "scene13/scene13_4.h"

namespace scene13 {

void scene13_4::setup() {
  hide("it1");
  onPress("clickZone", &scene13_4::onClickZone);
}

void scene13_4::onClickZone() {
  if (visible("it2")) {  // still shut: to the keypad
    lvl->showScene(2);
    lvl->backScene = 3;
    return;
  }
  lvl->win();
  removeHandler("clickZone");
  takeOut("clickZone");
  lvl->passAnswer(7);
}

}  // namespace scene13
