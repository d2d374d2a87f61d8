#include "scene2/scene2_11.h"

namespace scene2 {

void scene2_11::setup() {
  hide({"it1", "drawerOpen", "dialsSet"});
  // The low cabinet beside the door follows its close-up.
  showsState("drawerOpen");
  showsState("dialsSet");
  showsState("battery2");
  cover("clickZone", "gotoWin");  // the closed door stands in the doorway
  onPress("clickZone", &scene2_11::onClickZone);
  onPress("gotoWin", &scene2_11::onGotoWin);
}

void scene2_11::onClickZone() {
  lvl->showScene(4);
  lvl->backScene = 10;
}

void scene2_11::onGotoWin() {
  hide("gotoWin");
  lvl->win();
  lvl->passAnswer(3);
}

}  // namespace scene2
