#include "scene7/scene7_6.h"

namespace scene7 {

void scene7_6::setup() {
  hide({"it1", "doorOpen"});
  onPress("clickZone", &scene7_6::onClickZone);
  // Once unlocked the door stands ajar here too; through the gap is the way out.
  leadsOut("doorOpen", 0, "gotoWin");
}

void scene7_6::onClickZone() {
  if (!holding(6)) return;
  removeHandler("clickZone");
  hide("clickZone");
  show({"it1", "doorOpen"});
  consume();
  scene(0).hide({"goto7", "it20"});
  scene(0).show("it21");
  lvl->playSound("open");
}

}  // namespace scene7
