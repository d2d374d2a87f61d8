#include "scene15/scene15_7.h"

namespace scene15 {

void scene15_7::setup() {
  hide("it2");
  cover("it1", "clickZone");  // the shutter stands before the door
  onPress("it1", &scene15_7::onIt1);
}

void scene15_7::onIt1() {
  removeHandler("it1");
  hide("it1");
  scene(0).show("it1");
  onPress("clickZone", &scene15_7::onClickZone);
  lvl->playSound("ok");
}

// The door opens on the first press; the second is the way out.
void scene15_7::onClickZone() {
  if (!visible("it2")) {
    show("it2");
    lvl->playSound("ok");
    return;
  }
  removeHandler("clickZone");
  takeOut("clickZone");
  lvl->win();
  lvl->passAnswer(8);
}

}  // namespace scene15
