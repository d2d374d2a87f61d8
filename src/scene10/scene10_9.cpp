/*
 * Item 3 opens the door, and only then can item 10 be taken.
 */
#include "scene10/scene10_9.h"

namespace scene10 {

void scene10_9::setup() {
  hide("it2");
  onPress("it1", &scene10_9::onIt1);
}

void scene10_9::onIt1() {
  if (!holding(3)) return;
  removeHandler("it1");
  hide("it1");
  show("it2");
  consume();
  scene(0).show("it11");
  scene(0).hide("it10");
  // Since it3 is not hidden in setup, its handler has to wait until the door is open.
  onPress("it3", &scene10_9::onIt3);
  lvl->playSound("ok");
}

void scene10_9::onIt3() {
  removeHandler("it3");
  hide("it3");
  scene(0).hide("caseFuse");
  lvl->addItem(10);
}

}  // namespace scene10
