/*
 * One press takes item 6 and clears it2 from the hub.
 */
#include "scene11/scene11_6.h"

namespace scene11 {

void scene11_6::setup() {
  onPress("it1", &scene11_6::onIt1);
}

void scene11_6::onIt1() {
  removeHandler("it1");
  hide("it1");
  lvl->addItem(6);
  scene(0).hide("it2");
}

}  // namespace scene11
