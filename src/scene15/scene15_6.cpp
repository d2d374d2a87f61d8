#include "scene15/scene15_6.h"

namespace scene15 {

void scene15_6::setup() {
  hide("clickZone");
  onPress("it1", &scene15_6::onIt1);
  onPress("clickZone", &scene15_6::onClickZone);
  onPress("hatchShut", [] {});  // shut until the panel opens it: the soft cue, nothing more
  lockedLook({"hatchShut"});
}

void scene15_6::onIt1() {
  removeHandler("it1");
  hide("it1");
  scene(0).hide("plantKnob");
  lvl->addItem(5);
}

// The open hatch (shown by the control panel) leads down to the keycard.
void scene15_6::onClickZone() {
  lvl->showScene(7);
  lvl->backScene = 5;
}

}  // namespace scene15
