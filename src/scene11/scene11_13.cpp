#include "scene11/scene11_13.h"

namespace scene11 {

void scene11_13::setup() {
  onPress("clickZone", &scene11_13::onClickZone);
  lockedLook({"clickZone"});
}

// The key opens the second locker and shows what lies inside.
void scene11_13::onClickZone() {
  if (!holding(7)) return;
  removeHandler("clickZone");
  hide("clickZone");
  consume();
  for (int view : {0, 3}) scene(view).show("locker2Open");
  lvl->showScene(8);
  lvl->playSound("ok");
}

}  // namespace scene11
