/*
 * Spends item 6 to free the hub's exit.
 */
#include "scene7/scene7_6.h"

namespace scene7 {

void scene7_6::setup() {
  hide("it1");
  onPress("clickZone", &scene7_6::onClickZone);
}

void scene7_6::onClickZone() {
  if (!holding(6)) return;
  removeHandler("clickZone");
  hide("clickZone");
  show("it1");
  consume();
  // Both pieces cover gotoWin, so leaving either one shown would keep the exit blocked.
  scene(0).hide({"goto7", "it20"});
  scene(0).show("it21");
  lvl->playSound("open");
}

}  // namespace scene7
