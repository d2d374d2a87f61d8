#include "scene5/scene5_10.h"

namespace scene5 {

void scene5_10::setup() {
  hide({"it1", "doorOpen"});
  onPress("clickZone", &scene5_10::onClickZone);
  leadsOut("doorOpen", 0, "gotoWin");  // through the doorway: out of the room
}

void scene5_10::onClickZone() {
  if (!holding(8)) return;
  removeHandler("clickZone");
  hide("clickZone");
  show({"it1", "doorOpen"});
  consume();
  scene(0).hide({"goto9", "it16"});
  scene(0).show("doorOpen");
  lvl->playSound("open");
}

}  // namespace scene5
