#include "scene5/scene5_9.h"

namespace scene5 {

void scene5_9::setup() {
  hide("it1");
  onPress("clickZone", &scene5_9::onClickZone);
}

void scene5_9::onClickZone() {
  if (!holding(3)) return;
  removeHandler("clickZone");
  hide("clickZone");
  show("it1");
  hide("it2");
  consume();
  lvl->playSound("water");
  scene(0).show("it4");
  scene(0).hide({"it5", "goto2"});  // in bloom, the plant asks for nothing more
  lvl->passAnswer(4);
}

}  // namespace scene5
