/*
 * Hands out item 3 at the first press, and item 12 only after item 11 has been spent on the
 * drawer.
 */
#include "scene12/scene12_9.h"

namespace scene12 {

void scene12_9::setup() {
  hide({"it2", "it3", "it4"});
  onPress("it1", &scene12_9::onIt1);
  onPress("clickZone", &scene12_9::onClickZone);
  onPress("lowerDrawer", [] {});  // stuck for good: the soft cue, nothing more
  lockedLook({"clickZone", "lowerDrawer"});
}

void scene12_9::onIt1() {
  removeHandler("it1");
  hide("it1");
  lvl->addItem(3);
  scene(0).hide("it20");
  lvl->passAnswer(2);
}

void scene12_9::onClickZone() {
  if (!holding(11)) return;
  removeHandler("clickZone");
  hide("clickZone");
  consume();
  show({"it2", "it3", "it4"});
  scene(0).show("drawerOpen");
  // Attached here and not in setup, so item 12 has no handler while the drawer is still shut.
  onPress("it4", &scene12_9::onIt4);
  lvl->playSound("ok");
}

void scene12_9::onIt4() {
  removeHandler("it4");
  hide("it4");
  lvl->addItem(12);
}

}  // namespace scene12
