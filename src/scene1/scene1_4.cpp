/*
 * Leads to the dial lock through clickZone, which covers it3 until scene1_7 hides it.
 */
#include "scene1/scene1_4.h"

#include "frame/Game.h"

namespace scene1 {

void scene1_4::setup() {
  hide("it2");
  cover("clickZone", "it3");
  onPress("clickZone", &scene1_4::onClickZone);
  onPress("it3", &scene1_4::onIt3);
}

void scene1_4::onClickZone() {
  lvl->showScene(6);
  lvl->backScene = 3;
  hint(flag, 8, false, lockout::Game::instance().language);
}

void scene1_4::onIt3() {
  hide("it3");
  lvl->addItem(2);
  scene(9).hide("it5");
  // scene1_6 makes the matching test, so whichever item is taken last changes goto3.
  if (!scene(9).visible("it4")) scene(0).gotoFrame("goto3", 2);  // the wall has given all it had
  lvl->passAnswer(1);
}

}  // namespace scene1
