/*
 * Hidden until scene11_11 is solved, gotoWin wins the level and passes answer 7.
 */
#include "scene11/scene11_12.h"

namespace scene11 {

void scene11_12::setup() {
  hide({"it1", "gotoWin"});
  onPress("gotoWin", &scene11_12::onGotoWin);
}

void scene11_12::onGotoWin() {
  lvl->win();
  lvl->passAnswer(7);
}

}  // namespace scene11
