/*
 * Two independent one-time presses: clickZone reveals it1 and the hub's it5 and noteCard, while
 * it2 gives item 2 and shows the hub's it3.
 */
#include "scene3/scene3_5.h"

namespace scene3 {

void scene3_5::setup() {
  hide("it1");
  onPress("clickZone", &scene3_5::onClickZone);
  onPress("it2", &scene3_5::onIt2);
}

void scene3_5::onClickZone() {
  removeHandler("clickZone");
  hide("clickZone");
  show("it1");
  scene(0).show({"it5", "noteCard"});
  lvl->playSound("gas");
  lvl->passAnswer(0);
}

void scene3_5::onIt2() {
  removeHandler("it2");
  hide("it2");
  lvl->addItem(2);
  scene(0).show("it3");
}

}  // namespace scene3
