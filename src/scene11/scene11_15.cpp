/*
 * Item 2 reveals it1, which then yields item 3. In the hub vendingLit stays on, while trayDriver
 * goes with the item.
 */
#include "scene11/scene11_15.h"

namespace scene11 {

void scene11_15::setup() {
  hide({"it1", "it2"});
  onPress("clickZone", &scene11_15::onClickZone);
}

void scene11_15::onClickZone() {
  if (!holding(2)) return;
  removeHandler("clickZone");
  hide("clickZone");
  consume();
  show({"it1", "it2"});
  scene(0).show({"vendingLit", "trayDriver"});
  onPress("it1", &scene11_15::onIt1);
  lvl->playSound("ok");
}

void scene11_15::onIt1() {
  removeHandler("it1");
  hide("it1");
  scene(0).hide("trayDriver");
  lvl->addItem(3);
  lvl->passAnswer(2);
}

}  // namespace scene11
