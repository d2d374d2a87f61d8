/*
 * Accepts item 12 once, then swaps it18 for doorOpen in the room; a press without that item
 * changes nothing.
 */
#include "scene12/scene12_4.h"

namespace scene12 {

void scene12_4::setup() {
  hide("it1");
  onPress("clickZone", &scene12_4::onClickZone);
}

void scene12_4::onClickZone() {
  if (!holding(12)) return;
  removeHandler("clickZone");
  hide("clickZone");
  consume();
  show("it1");
  scene(0).hide("it18");
  scene(0).show("doorOpen");
  lvl->playSound("open");
}

}  // namespace scene12
