/*
 * Two one-time presses, in either order, each swap a zone for an open piece here and show its
 * picture in the hub; only clickZone2 gives an item, item 1.
 */
#include "scene3/scene3_6.h"

namespace scene3 {

void scene3_6::setup() {
  hide({"it1", "it2"});
  onPress("clickZone1", &scene3_6::onClickZone1);
  onPress("clickZone2", &scene3_6::onClickZone2);
}

void scene3_6::onClickZone1() {
  removeHandler("clickZone1");
  hide("clickZone1");
  show("it1");
  scene(0).show("it1");
  lvl->playSound("click_object");
}

void scene3_6::onClickZone2() {
  removeHandler("clickZone2");
  hide("clickZone2");
  show("it2");
  scene(0).show("drawerOpen");
  lvl->addItem(1);
  lvl->passAnswer(1);
}

}  // namespace scene3
