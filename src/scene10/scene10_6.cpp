/*
 * Opens the cabinet with item 8, then gives items 9 and 4 in either order. The door it1 covers
 * both, so it has to go first.
 */
#include "scene10/scene10_6.h"

namespace scene10 {

void scene10_6::setup() {
  hide("doorsOpen");
  showsState("doorsOpen");  // both doors swung open once unlocked
  cover("it1", "it2");
  cover("it1", "it3");
  onPress("it1", &scene10_6::onIt1);
  onPress("it2", &scene10_6::onIt2);
  onPress("it3", &scene10_6::onIt3);
  lockedLook({"it1"});
}

void scene10_6::onIt1() {
  if (!holding(8)) return;
  removeHandler("it1");
  hide("it1");
  show("doorsOpen");
  consume();
  // The hub hides these two pictures at setup; each shows from here until its item is taken.
  scene(0).show({"it1", "cabinetFuse", "cabinetCartridge"});
  scene(0).hide("it2");
  lvl->playSound("ok");
}

void scene10_6::onIt2() {
  removeHandler("it2");
  hide("it2");
  scene(0).hide("cabinetFuse");
  lvl->addItem(9);
}

void scene10_6::onIt3() {
  removeHandler("it3");
  hide("it3");
  scene(0).hide("cabinetCartridge");
  lvl->addItem(4);
  lvl->passAnswer(3);
}

}  // namespace scene10
