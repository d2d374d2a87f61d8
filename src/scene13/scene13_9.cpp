#include "scene13/scene13_9.h"

namespace scene13 {

void scene13_9::setup() {
  hide({"it1", "it2", "it3", "it4"});
  noPresses("it2");  // the holder takes the fuse only once it is in its socket
  noPresses("it4");  // the seated fuse and the power lamp are pictures over the socket
  onPress({"lampsTapLeft", "lampsTapRight"}, [] {});  // lamps, not screws: a soft answer
  onPress("clickZone1", &scene13_9::onClickZone1);
  onPress("clickZone2", &scene13_9::onClickZone2);
  onPress("it2", &scene13_9::onIt2);
}

void scene13_9::onClickZone1() {
  lvl->showScene(6);
  lvl->backScene = 8;
}

void scene13_9::onClickZone2() {
  if (visible("it1")) {  // powered: the inner panel
    lvl->showScene(11);
    lvl->backScene = 8;
    return;
  }
  if (!holding(4)) return;
  consume();
  show("it2");
  scene(0).show("fuseHolder");
  piece("it2").setTakesPresses(true);
  lvl->playSound("ok");
}

// With the fuse in, the holder lets presses through to the socket beneath.
void scene13_9::onIt2() {
  if (!holding(3)) return;
  removeHandler("it2");
  noPresses("it2");
  show({"it1", "it4"});
  scene(0).show("fusePowered");
  consume();
  lvl->playSound("ok");
}

}  // namespace scene13
