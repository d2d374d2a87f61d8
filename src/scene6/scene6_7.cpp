#include "scene6/scene6_7.h"

namespace scene6 {

void scene6_7::setup() {
  hide("it1");  // the safe open
  onPress("clickZone", &scene6_7::onClickZone);
}

void scene6_7::onClickZone() {
  lvl->showScene(7);
  lvl->backScene = 6;
}

}  // namespace scene6
