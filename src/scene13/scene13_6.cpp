/*
 * Pressing it1 gives item 5 once and clears binWheel from scene 0 too.
 */
#include "scene13/scene13_6.h"

namespace scene13 {

void scene13_6::setup() {
  onPress("it1", &scene13_6::onIt1);
}

void scene13_6::onIt1() {
  removeHandler("it1");
  hide("it1");
  scene(0).hide("binWheel");
  lvl->addItem(5);
  lvl->passAnswer(1);
}

}  // namespace scene13
