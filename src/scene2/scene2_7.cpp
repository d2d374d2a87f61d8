#include "scene2/scene2_7.h"

namespace scene2 {

void scene2_7::setup() {
  hide({"it1", "it2"});
  onPress("clickZone", &scene2_7::onClickZone);
}

// To the keypad while the safe is shut, inside it once it is open.
void scene2_7::onClickZone() {
  lvl->showScene(visible("it1") ? 8 : 12);
  lvl->backScene = 6;
}

}  // namespace scene2
