#include "scene9/scene9_3.h"

namespace scene9 {

void scene9_3::setup() {
  hide("it1");
  onPress("clickZone", &scene9_3::onClickZone);
}

void scene9_3::onClickZone() {
  if (!holding(8)) return;
  removeHandler("clickZone");
  hide("clickZone");
  show("it1");
  consume();
  scene(3).show("it1");
  scene(3).hide("it2");
  scene(0).hide("it12");  // the reader swings away with the door
  scene(0).show("doorOpen");
  lvl->playSound("open");
}

}  // namespace scene9
