#include "scene15/scene15_2.h"

namespace scene15 {

void scene15_2::setup() {
  hide({"it1", "it2"});
  onPress("clickZone", &scene15_2::onClickZone);
  onPress("lowerDrawer", [] {});  // stuck: the soft cue, nothing more
  lockedLook({"clickZone", "lowerDrawer"});
}

// The brass key opens the drawer for good.
void scene15_2::onClickZone() {
  if (!holding(8)) return;
  takeOut("clickZone");
  show({"it1", "it2"});
  scene(0).show("deskDrawerOpen");
  consume();
  onPress("it2", &scene15_2::onIt2);
  lvl->playSound("ok");
}

void scene15_2::onIt2() {
  removeHandler("it2");
  hide("it2");
  lvl->addItem(3);
  lvl->passAnswer(5);
}

}  // namespace scene15
