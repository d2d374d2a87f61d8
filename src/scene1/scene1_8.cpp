/*
 * A press on the hotspot opens scene 4 and points back at scene 7.
 */
#include "scene1/scene1_8.h"

namespace scene1 {

void scene1_8::setup() {
  hide("it2");
  onPress("clickZone", &scene1_8::onClickZone);
}

void scene1_8::onClickZone() {
  lvl->showScene(4);
  lvl->backScene = 7;
}

}  // namespace scene1
