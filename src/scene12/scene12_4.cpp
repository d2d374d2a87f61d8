#include "scene12/scene12_4.h"

namespace scene12 {

void scene12_4::setup() {
  hide({"it1", "doorOpen", "doorway"});
  showsState("doorOpen");
  onPress("clickZone", &scene12_4::onClickZone);
  onPress("doorHandle", [] {});  // locked: the handle gives the soft cue and nothing else
  // The open door leads out, through the room's exit arrow.
  leadsOut("doorway", 0, "goto7");
}

void scene12_4::onClickZone() {
  if (!holding(12)) return;
  removeHandler("clickZone");
  hide("clickZone");
  consume();
  show({"it1", "doorOpen", "doorway"});
  hide("doorHandle");
  scene(0).hide("it18");
  scene(0).show("doorOpen");
  lvl->playSound("open");
}

}  // namespace scene12
