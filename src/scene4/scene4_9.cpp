#include "scene4/scene4_9.h"

namespace scene4 {

void scene4_9::setup() {
  hide({"it1", "doorOpen"});
  showsState("it1");  // the key turned, the door swung open
  onPress("clickZone", &scene4_9::onClickZone);
  leadsOut("doorOpen", 0, "gotoWin");  // through the doorway: out of the room
}

void scene4_9::onClickZone() {
  if (!holding(9)) return;
  removeHandler("clickZone");
  hide("clickZone");
  show({"it1", "doorOpen"});
  consume();
  scene(0).hide({"goto3", "it12"});
  scene(0).show("it4");
  lvl->playSound("open");
}

}  // namespace scene4
