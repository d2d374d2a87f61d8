#include "scene7/scene7_7.h"

namespace scene7 {

void scene7_7::setup() {
  hide("it2");
  cover("it3", "it1");
  // The shut glass answers a tap, and changes nothing, until the sliders open it.
  cover("caseShut", "it1");
  onPress("caseShut", [] {});
  onPress("it1", &scene7_7::onIt1);
  lockedLook({"caseShut"});
}

void scene7_7::onIt1() {
  removeHandler("it1");
  hide("it1");
  scene(0).hide("lockerCar");
  lvl->addItem(2);
  lvl->passAnswer(2);
}

}  // namespace scene7
