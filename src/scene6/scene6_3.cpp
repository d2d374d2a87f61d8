#include "scene6/scene6_3.h"

namespace scene6 {

void scene6_3::setup() {
  hide({"it1", "it2"});  // the panel opened, then its keypad solved
  onPress("clickZone", &scene6_3::onClickZone);
}

void scene6_3::onClickZone() {
  lvl->showScene(8);
  lvl->backScene = 2;
}

}  // namespace scene6
