/*
 * Takes item 6 once to open the wall cabinet and moves on to its dial panel.
 */
#include "scene9/scene9_10.h"

namespace scene9 {

void scene9_10::setup() {
  onPress("clickZone", &scene9_10::onClickZone);
}

void scene9_10::onClickZone() {
  if (!holding(6)) return;
  removeHandler("clickZone");
  hide("clickZone");
  consume();
  // Once it5 shows, the hub's goto2 leads to index 11 and no longer here.
  scene(0).show({"it5", "it3"});
  scene(0).hide("it4");
  lvl->showScene(11);
  lvl->playSound("ok");
}

}  // namespace scene9
