#include "scene6/scene6_10.h"

namespace scene6 {

void scene6_10::setup() {
  hide("it1");  // the fuse in place
  onPress("clickZone", &scene6_10::onClickZone);
}

// The fuse powers the wall monitor in the office.
void scene6_10::onClickZone() {
  if (!holding(6)) return;
  removeHandler("clickZone");
  hide("clickZone");
  show("it1");
  consume();
  scene(0).show("it10");
  scene(5).show("fuseIn");
  lvl->playSound("ok");
}

}  // namespace scene6
