#include "scene13/scene13_8.h"

namespace scene13 {

void scene13_8::setup() {
  hide({"it2", "it3", "it6", "it7"});
  onPress("it1", &scene13_8::onIt1);
  onPress("clickZone", &scene13_8::onClickZone);
  onPress("clickZone1", &scene13_8::onClickZone1);
  // The console's tick once the track is laid; the trophy and the barrier answer a tap, no more.
  showsState("trackDone");
  hide("trackDone");
  onPress("trophyTap", [] {});
  onPress("barrierShut", [] {});
}

void scene13_8::onIt1() {
  if (!holding(5)) return;
  removeHandler("it1");
  hide("it1");
  show("it3");
  consume();
  scene(0).show("it10");
  scene(0).hide("it11");
  lvl->playSound("ok");
  lvl->passAnswer(2);
}

void scene13_8::onClickZone() {
  if (!holding(2)) return;
  takeOut("clickZone");
  consume();
  show("it7");
  lvl->playSound("ok");
  // scene13_2 hides it4 and makes the matching check on it7, so whichever of battery and track
  // comes last shows it2.
  if (!visible("it4")) {  // the track is already laid: the car is ready
    show("it2");
    scene(0).show({"it12", "it9"});
  }
}

void scene13_8::onClickZone1() {
  // scene13_13 shows it6 once its pad is solved.
  lvl->showScene(visible("it6") ? 1 : 12);
  lvl->backScene = 7;
}

}  // namespace scene13
