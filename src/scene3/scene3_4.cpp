/*
 * Item 1 swaps clickZone for it1, which then leads on to scene 1.
 */
#include "scene3/scene3_4.h"

namespace scene3 {

void scene3_4::setup() {
  hide("it1");
  showsState("waterDrop");
  onPress("clickZone", &scene3_4::onClickZone);
  onPress("it1", &scene3_4::onIt1);
}

void scene3_4::onClickZone() {
  // Both checks come before any change, so a press made too early costs nothing and can be
  // repeated.
  if (!holding(1)) return;
  if (!scene(0).visible("it7")) return;  // the water still runs in the pipe
  removeHandler("clickZone");
  hide("clickZone");
  show("it1");
  scene(0).show("it2");
  consume();
  lvl->playSound("wall");
}

void scene3_4::onIt1() {
  lvl->showScene(1);
  lvl->backScene = 3;
}

}  // namespace scene3
