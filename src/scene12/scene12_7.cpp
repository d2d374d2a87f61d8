#include "scene12/scene12_7.h"

namespace scene12 {

void scene12_7::setup() {
  hide("it1");
  onPress("clickZone", &scene12_7::onClickZone);
}

void scene12_7::onClickZone() {
  if (!holding(6)) return;
  removeHandler("clickZone");
  hide("clickZone");
  show("it1");
  consume();
  scene(0).show({"it3", "screenPlan"});
  onPress("it1", &scene12_7::onIt1);
  lvl->playSound("ok");
}

// The projected slide, as often as the player likes.
void scene12_7::onIt1() {
  lvl->showScene(1);
  lvl->backScene = 6;
  lvl->passAnswer(3);
}

}  // namespace scene12
