#include "scene15/scene15_10.h"

namespace scene15 {

void scene15_10::setup() {
  wheels.setup(*this, {.dials = {"it1", "it2"},
                       .solution = {7, 3},
                       .onSolved = [this] { onSolved(); },
                       .afterStep = [this](lockout::Clip& wheel) { showOnDoor(wheel); }});
  clues(wheels, {{1, "it1"}});
}

// The cupboard's door shows its small lock as the wheels stand.
void scene15_10::showOnDoor(lockout::Clip& wheel) {
  scene(2).gotoFrame(std::string("safeWheel") + wheel.name().back(), wheel.frame());
}

// The cupboard opens and the player is shown it (back leads to the hub).
void scene15_10::onSolved() {
  lvl->playSound("ok");
  wheels.detach();
  scene(2).hide({"clickZone", "safeWheel1", "safeWheel2"});
  scene(2).show({"it1", "it2"});
  scene(0).show("it3");
  lvl->showScene(2);
}

}  // namespace scene15
