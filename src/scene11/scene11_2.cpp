#include "scene11/scene11_2.h"

namespace scene11 {

void scene11_2::setup() {
  hide({"it3", "clickZone", "it2"});
  onPress("it1", &scene11_2::onIt1);
  onPress("clickZone", &scene11_2::onClickZone);
}

// The picture swings aside on its hinge.
void scene11_2::onIt1() {
  removeHandler("it1");
  hide("it1");
  show({"it3", "clickZone"});
  scene(0).show("it3");
  lvl->playSound("ok");
}

// The hex driver opens the box behind the picture.
void scene11_2::onClickZone() {
  if (!holding(4)) return;
  removeHandler("clickZone");
  hide("clickZone");
  show("it2");
  consume();
  scene(0).show("it4");
  lvl->playSound("ok");
  lvl->passAnswer(4);
}

}  // namespace scene11
