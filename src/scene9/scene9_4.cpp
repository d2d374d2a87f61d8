/*
 * Lets a press win once it1 shows; until then it leads to scene 2.
 */
#include "scene9/scene9_4.h"

namespace scene9 {

void scene9_4::setup() {
  hide("it1");
  onPress("gotoWin", &scene9_4::onGotoWin);
}

void scene9_4::onGotoWin() {
  if (visible("it1")) {
    lvl->win();
    lvl->passAnswer(7);
    return;
  }
  lvl->showScene(2);
  lvl->backScene = 3;
}

}  // namespace scene9
