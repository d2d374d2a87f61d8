#include "scene8/scene8_17.h"

namespace scene8 {

void scene8_17::setup() {
  hide("it1");
  showsState("doorLightGreen");  // the light over the door, green once the keypad opens it
  hide("doorLightGreen");
  cover("it2", "gotoWin");  // the closed door and the way to the keypad keep the exit shut
  cover("clickZone", "gotoWin");
  onPress("clickZone", &scene8_17::onClickZone);
  onPress("gotoWin", &scene8_17::onGotoWin);
}

void scene8_17::onClickZone() {
  lvl->showScene(11);
  lvl->backScene = 16;
}

void scene8_17::onGotoWin() {
  lvl->win();
  lvl->passAnswer(9);
}

}  // namespace scene8
