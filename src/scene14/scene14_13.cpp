#include "scene14/scene14_13.h"

namespace scene14 {

void scene14_13::setup() {
  showsState("dusk");  // the unlit room's dusk, gone when the lights come on
  hide("it1");
  onPress("clickZone", &scene14_13::onClickZone);
}

void scene14_13::onClickZone() {
  if (!holding(11)) return;
  takeOut("clickZone");
  show("it1");
  consume();
  scene(0).show("it13");
  lvl->playSound("ok");
  lvl->passAnswer(1);
}

}  // namespace scene14
