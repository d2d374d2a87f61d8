#include "scene14/scene14_8.h"

namespace scene14 {

void scene14_8::setup() {
  showsState("dusk");  // the unlit room's dusk, gone when the lights come on
  hide({"it2", "it3"});
  hide("clickZone");  // the card reader has no power until its circuit is connected
  onPress("clickZone", &scene14_8::onClickZone);
  onPress("readerDead", [] {});  // no power yet: the reader answers a tap, no more
  lockedLook({"readerDead"});
}

void scene14_8::onClickZone() {
  if (!holding(8)) return;
  removeHandler("clickZone");
  hide("clickZone");
  show("it3");
  consume();
  scene(0).hide("it23");
  scene(0).show("doorLeafOpen");
  lvl->showScene(0);
  lvl->playSound("open");
}

}  // namespace scene14
