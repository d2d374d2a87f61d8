/*
 * One press gives item 3, passes answer 3 and hides the hub's goto3 arrow.
 */
#include "scene3/scene3_2.h"

namespace scene3 {

void scene3_2::setup() {
  onPress("clickZone", &scene3_2::onClickZone);
}

void scene3_2::onClickZone() {
  removeHandler("clickZone");
  hide({"clickZone", "it1"});
  scene(0).hide("goto3");
  lvl->addItem(3);
  lvl->passAnswer(3);
}

}  // namespace scene3
