#include "scene3/scene3_3.h"

namespace scene3 {

void scene3_3::setup() {
  hide({"it1", "doorOpen"});
  showsState("it1");  // the key turned, the door swung open
  onPress("clickZone", &scene3_3::onClickZone);
  leadsOut("doorOpen", 0, "gotoWin");  // through the doorway: out of the room
}

void scene3_3::onClickZone() {
  if (!holding(4)) return;
  removeHandler("clickZone");
  hide("clickZone");
  show({"it1", "doorOpen"});
  scene(0).hide("goto2");
  scene(0).show("it6");
  consume();
  lvl->playSound("open");
}

}  // namespace scene3
