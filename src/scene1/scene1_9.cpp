#include "scene1/scene1_9.h"

namespace scene1 {

void scene1_9::setup() {
  hide({"it1", "doorOpen"});
  showsState("it1");  // the green light and the door swung open: a picture
  onPress("clickZone", &scene1_9::onClickZone);
  onPress("doorHandle", [] {});        // locked: the handle answers, and nothing moves
  leadsOut("doorOpen", 0, "gotoWin");  // through the doorway: out of the room
}

// The hotspot stays visible but inert; the hub's closed door goes and
// uncovers the exit beneath it.
void scene1_9::onClickZone() {
  if (!holding(4)) return;
  consume();
  removeHandler("clickZone");
  show({"it1", "doorOpen"});
  scene(0).hide("goto4");
  scene(0).show("it6");
  scene(0).hide("it5");
  scene(0).show("readerGreen");
  scene(9).show("readerGreen");
  lvl->playSound("open");
}

}  // namespace scene1
