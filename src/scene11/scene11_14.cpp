/*
 * Item 6 reveals it1, which then yields item 1. The hub's it5 and it6 appear together, but only
 * it6 goes when the item is taken.
 */
#include "scene11/scene11_14.h"

namespace scene11 {

void scene11_14::setup() {
  hide({"it1", "it2"});
  onPress("clickZone", &scene11_14::onClickZone);
}

void scene11_14::onClickZone() {
  if (!holding(6)) return;
  removeHandler("clickZone");
  hide("clickZone");
  consume();
  show({"it1", "it2"});
  scene(0).show({"it5", "it6"});
  onPress("it1", &scene11_14::onIt1);
  lvl->playSound("ok");
}

void scene11_14::onIt1() {
  removeHandler("it1");
  hide("it1");
  lvl->addItem(1);
  scene(0).hide("it6");
  lvl->passAnswer(0);
}

}  // namespace scene11
