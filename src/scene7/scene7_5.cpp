#include "scene7/scene7_5.h"

namespace scene7 {

void scene7_5::setup() {
  hide("it1");
  onPress("clickZone", &scene7_5::onClickZone);
}

void scene7_5::onClickZone() {
  if (!holding(4)) return;
  removeHandler("clickZone");
  hide("clickZone");
  show("it1");
  consume();
  scene(0).show("it1");
  scene(0).gotoFrame("goto1", 2);  // the projector has shown all it has
  lvl->playSound("ok");
  lvl->passAnswer(5);
}

}  // namespace scene7
