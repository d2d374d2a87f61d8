/*
 * Two presses in turn: moving it1 aside bares it3, and taking that gives item 1.
 */
#include "scene7/scene7_3.h"

namespace scene7 {

void scene7_3::setup() {
  hide({"it2", "it3"});
  onPress("it1", &scene7_3::onIt1);
  onPress("it3", &scene7_3::onIt3);
}

void scene7_3::onIt1() {
  removeHandler("it1");
  hide("it1");
  show({"it2", "it3"});
  scene(0).hide("it2");
  scene(0).show({"it3", "it4"});
  lvl->playSound("click_object");
}

void scene7_3::onIt3() {
  // With the handler gone, the item can be added only once.
  removeHandler("it3");
  hide("it3");
  lvl->addItem(1);
  scene(0).hide("it4");
  scene(0).gotoFrame("goto2", 2);  // nothing is left to find at the chair
  lvl->passAnswer(1);
}

}  // namespace scene7
