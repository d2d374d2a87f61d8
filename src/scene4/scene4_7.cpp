/*
 * Three one-time presses work in any order: it2 opens without giving an item, it3 and it4 give
 * items 4 and 5. Each repeats its change in scene 4.
 */
#include "scene4/scene4_7.h"

namespace scene4 {

void scene4_7::setup() {
  hide("it1");
  onPress("it2", &scene4_7::onIt2);
  onPress("it3", &scene4_7::onIt3);
  onPress("it4", &scene4_7::onIt4);
}

void scene4_7::onIt2() {
  removeHandler("it2");
  hide("it2");
  show("it1");
  scene(0).hide("it1");
  scene(0).show("it2");
  scene(4).show("cartonOpen");
  lvl->playSound("click_object");
}

void scene4_7::onIt3() {
  removeHandler("it3");
  hide("it3");
  lvl->addItem(4);
  scene(4).hide("bulb");
}

void scene4_7::onIt4() {
  removeHandler("it4");
  hide("it4");
  lvl->addItem(5);
  scene(4).hide("blueKey");
  // Answer 1 passes with it4 alone, whatever is left here.
  lvl->passAnswer(1);
}

}  // namespace scene4
