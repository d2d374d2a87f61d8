/*
 * A single press gives item 3 and updates scenes 0 and 6 to match.
 */
#include "scene2/scene2_9.h"

namespace scene2 {

void scene2_9::setup() {
  onPress("it1", &scene2_9::onIt1);
}

void scene2_9::onIt1() {
  removeHandler("it1");
  hide("it1");
  lvl->addItem(3);
  scene(6).show("it2");
  scene(0).hide("it14");
}

}  // namespace scene2
