#include "scene14/scene14_5.h"

namespace scene14 {

void scene14_5::setup() {
  showsState("dusk");  // the unlit room's dusk, gone when the lights come on
  hide("it1");
  onPress("clickZone", &scene14_5::onClickZone);
}

void scene14_5::onClickZone() {
  if (!holding(7)) return;
  takeOut("clickZone");
  consume();
  lvl->playSound("ok");
  show("it1");
  scene(8).hide("it2");
  scene(8).show({"it5", "rackCable"});
  Scene& lock = scene(7);
  lock.hide({"it1", "readerDead"});
  lock.show({"it2", "clickZone"});
  scene(0).hide("it22");
  scene(0).show("it15");
}

}  // namespace scene14
