/*
 * The first press removes it1 and swaps the hub's it8 for it9; the next takes item 2 from beneath.
 */
#include "scene10/scene10_4.h"

namespace scene10 {

void scene10_4::setup() {
  cover("it1", "it2");
  onPress("it1", &scene10_4::onIt1);
  onPress("it2", &scene10_4::onIt2);
}

void scene10_4::onIt1() {
  removeHandler("it1");
  hide("it1");
  scene(0).hide("it8");
  scene(0).show("it9");
  lvl->playSound("click_object");
}

void scene10_4::onIt2() {
  removeHandler("it2");
  hide("it2");
  lvl->addItem(2);
}

}  // namespace scene10
