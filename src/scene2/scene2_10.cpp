#include "scene2/scene2_10.h"

namespace scene2 {

void scene2_10::setup() {
  hide("it7");
  onPress("clickZone1", &scene2_10::onClickZone1);
  onPress("clickZone2", &scene2_10::onClickZone2);
  onPress("it7", &scene2_10::onIt7);
  onPress("drawerShut", [] {});  // locked: it does not move
  // Dials it3..it6 carry num 1..4; the hub's it5..it8 copy them.
  lock.setup(*this, {.dials = {"it3", "it4", "it5", "it6"},
                     .solution = {4, 3, 2, 3},
                     .onSolved = [this] { onSolved(); },
                     .mirror = lockout::DialSpec::Mirror{.scene = 0, .offset = 4}});
  clues(lock, {{13, ""}});
  lockedLook({"drawerShut"});
}

void scene2_10::onClickZone1() {
  removeHandler("clickZone1");
  hide({"clickZone1", "it1"});
  lvl->addItem(1);
  scene(0).hide("it9");
  scene(10).hide("it2");
}

void scene2_10::onClickZone2() {
  removeHandler("clickZone2");
  hide({"clickZone2", "it2"});
  lvl->addItem(2);
  scene(0).hide("it10");
  scene(10).hide("battery2");
}

// The dials stay on the solution; the drawer slides out.
void scene2_10::onSolved() {
  lock.detach();
  hide("drawerShut");
  show("it7");
  scene(0).show("it3");
  scene(10).show({"drawerOpen", "dialsSet"});
  lvl->playSound("ok");
  lvl->passAnswer(0);
}

void scene2_10::onIt7() {
  lvl->showScene(5);
  // 9 is this scene's own index, so going back from scene 5 returns here.
  lvl->backScene = 9;
}

}  // namespace scene2
