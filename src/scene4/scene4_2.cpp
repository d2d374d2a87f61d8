/*
 * it2 and it3 give items 1 and 2, which scene4_1 sets up to combine into item 3; clickZone spends
 * item 4 to show it1.
 */
#include "scene4/scene4_2.h"

namespace scene4 {

void scene4_2::setup() {
  hide("it1");
  onPress("it2", &scene4_2::onIt2);
  onPress("it3", &scene4_2::onIt3);
  onPress("clickZone", &scene4_2::onClickZone);
}

void scene4_2::onIt2() {
  removeHandler("it2");
  hide("it2");
  lvl->addItem(1);
}

void scene4_2::onIt3() {
  removeHandler("it3");
  hide("it3");
  lvl->addItem(2);
  // Answer 0 passes here even if it2 has not been taken yet.
  lvl->passAnswer(0);
}

void scene4_2::onClickZone() {
  if (!holding(4)) return;
  removeHandler("clickZone");
  hide("clickZone");
  show("it1");
  scene(0).show("it8");
  consume();
  lvl->playSound("ok");
  lvl->passAnswer(2);
}

}  // namespace scene4
