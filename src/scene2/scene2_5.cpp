#include "scene2/scene2_5.h"

namespace scene2 {

void scene2_5::setup() {
  hide("it1");
  hide("doorOpen");
  showsState("it1");                    // the key turned, the door swung open
  onPress("doorHandle", [] {});         // locked: the handle does not turn
  leadsOut("doorOpen", 10, "gotoWin");  // through the doorway: out of the room
  onPress("clickZone", &scene2_5::onClickZone);
}

// The key from the safe: once the lock is hidden it takes no press.
void scene2_5::onClickZone() {
  if (!holding(3)) return;
  hide("clickZone");
  show({"it1", "doorOpen"});
  consume();
  scene(10).hide("clickZone");
  scene(10).show("it1");
  scene(0).show("it1");
  lvl->playSound("open");
}

}  // namespace scene2
