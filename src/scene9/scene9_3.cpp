#include "scene9/scene9_3.h"

namespace scene9 {

void scene9_3::setup() {
  hide({"it1", "doorOpen"});
  onPress("clickZone", &scene9_3::onClickZone);
  // Once the card is in the door stands ajar here too; through the gap, out by the open door.
  leadsOut("doorOpen", 3, "gotoWin");
}

void scene9_3::onClickZone() {
  if (!holding(8)) return;
  removeHandler("clickZone");
  hide("clickZone");
  show({"it1", "doorOpen"});
  consume();
  scene(3).show("it1");
  scene(3).hide("it2");
  scene(0).hide("it12");  // the reader swings away with the door
  scene(0).show("doorOpen");
  lvl->playSound("open");
}

}  // namespace scene9
