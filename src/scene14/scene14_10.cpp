#include "scene14/scene14_10.h"

namespace scene14 {

namespace {
// The views that lie in the dusk while the room is unlit.
constexpr int kDuskViews[] = {1, 4, 5, 6, 7, 8, 9, 12};
}  // namespace

void scene14_10::setup() {
  showsState("dusk");  // the unlit room's dusk, gone when the lights come on
  hide({"it1", "it2"});
  noPresses("it2");
  onPress("it3", &scene14_10::onIt3);
  onPress("switchSlotDead", [] {});  // the empty bay answers a tap, no more
}

void scene14_10::onIt3() {
  if (!holding(5)) return;
  removeHandler("it3");
  hide("it3");
  show("it2");
  hide("switchSlotDead");
  consume();
  piece("it2").setTakesPresses(true);
  onPress("it2", &scene14_10::onIt2);
  lvl->playSound("ok");
}

void scene14_10::onIt2() {
  if (!holding(12)) return;
  removeHandler("it2");
  hide("it2");
  show("it1");
  consume();
  Scene& hub = scene(0);
  hub.hide("it11");
  hub.show({"it12", "it20", "it18", "it16", "it10", "goto5", "it2", "it3", "rackScreen"});
  scene(8).show({"clickZone1", "it3", "it4", "it8"});
  scene(7).show("it1");
  scene(8).hide("rackPanelShut");
  for (int view : kDuskViews) scene(view).hide("dusk");
  lvl->playSound("ok");
  lvl->passAnswer(3);
}

}  // namespace scene14
