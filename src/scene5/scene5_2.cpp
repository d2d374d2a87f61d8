/*
 * Two separate pickups, possible in either order; each handler removes itself, so an item is given
 * once.
 */
#include "scene5/scene5_2.h"

namespace scene5 {

void scene5_2::setup() {
  onPress("it1", &scene5_2::onIt1);
  onPress("clickZone", &scene5_2::onClickZone);
}

void scene5_2::onIt1() {
  removeHandler("it1");
  hide("it1");
  lvl->addItem(4);
  scene(0).hide("it9");
}

void scene5_2::onClickZone() {
  removeHandler("clickZone");
  hide("clickZone");
  hide("it2");
  lvl->addItem(7);
  // Taking item 7 passes an answer; taking item 4 passes none.
  lvl->passAnswer(1);
}

}  // namespace scene5
