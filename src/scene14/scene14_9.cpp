#include "scene14/scene14_9.h"

namespace scene14 {

void scene14_9::setup() {
  showsState("dusk");  // the unlit room's dusk, gone when the lights come on
  hide({"it1", "it2", "it3", "it4", "it5", "it6", "it7", "it8", "it9", "clickZone1"});
  for (auto name : {"rackCable"}) showsState(name);
  hide("rackCable");
  onPress("it10", &scene14_9::onIt10);
  onPress("rackPanelShut", [] {});  // shut while the rack has no power
  onPress("clickZone1", [this] {
    lvl->showScene(11);
    lvl->backScene = 8;
  });
  onPress("clickZone3", [this] {
    lvl->showScene(4);
    lvl->backScene = 8;
  });
  lockedLook({"rackPanelShut"});
}

void scene14_9::onIt10() {
  removeHandler("it10");
  hide("it10");
  lvl->addItem(2);
}

}  // namespace scene14
