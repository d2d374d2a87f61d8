#include "scene3/scene3_8.h"

namespace scene3 {

void scene3_8::setup() {
  hide("it1");
  showsState("it1");  // the wheel on the stem
  onPress("clickZone", &scene3_8::onClickZone);
}

void scene3_8::onClickZone() {
  if (!holding(2)) return;
  removeHandler("clickZone");
  hide("clickZone");
  show("it1");
  scene(0).show("it7");
  scene(3).hide("waterDrop");  // the pipe by the wall is dry
  consume();
  lvl->playSound("ok");
  lvl->passAnswer(2);
}

}  // namespace scene3
