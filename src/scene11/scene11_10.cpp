#include "scene11/scene11_10.h"

namespace scene11 {

void scene11_10::setup() {
  onPress("clickZone", &scene11_10::onClickZone);
  lockedLook({"clickZone"});
}

// The key opens the first locker and shows what lies inside.
void scene11_10::onClickZone() {
  if (!holding(1)) return;
  removeHandler("clickZone");
  hide("clickZone");
  consume();
  for (int view : {0, 3}) scene(view).show("locker1Open");
  lvl->showScene(4);
  lvl->playSound("ok");
}

}  // namespace scene11
