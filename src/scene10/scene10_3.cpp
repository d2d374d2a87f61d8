/*
 * One press takes item 7, clears it14 from the hub and passes answer 0.
 */
#include "scene10/scene10_3.h"

namespace scene10 {

void scene10_3::setup() {
  onPress("it1", &scene10_3::onIt1);
}

void scene10_3::onIt1() {
  removeHandler("it1");
  hide("it1");
  lvl->addItem(7);
  scene(0).hide("it14");
  lvl->passAnswer(0);
}

}  // namespace scene10
