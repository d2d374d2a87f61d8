#include "scene15/scene15_3.h"

namespace scene15 {

// The token's handler is there from the start; it takes presses once the
// lock has shown it.
void scene15_3::setup() {
  hide({"it1", "it2"});
  // The door's small lock, drawn over it, follows the lock's wheels.
  for (auto name : {"safeWheel1", "safeWheel2"}) showsState(name);
  onPress("clickZone", &scene15_3::onClickZone);
  onPress("it2", &scene15_3::onIt2);
}

void scene15_3::onClickZone() {
  lvl->showScene(9);
  lvl->backScene = 2;
}

void scene15_3::onIt2() {
  removeHandler("it2");
  hide("it2");
  lvl->addItem(4);
  lvl->passAnswer(6);
}

}  // namespace scene15
