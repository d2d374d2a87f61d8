/*
 * Spends item 6 on the lock and shows the hub's it5, whose press leads to the display at index 10.
 */
#include "scene8/scene8_4.h"

namespace scene8 {

void scene8_4::setup() {
  hide({"it1", "it2"});
  onPress("clickZone", &scene8_4::onClickZone);
}

void scene8_4::onClickZone() {
  if (!holding(6)) return;
  hide("clickZone");
  show("it1");
  consume();
  scene(0).show({"it7", "it5", "panelKey"});
  scene(9).show("it3");
  lvl->playSound("ok");
  lvl->passAnswer(3);
}

}  // namespace scene8
