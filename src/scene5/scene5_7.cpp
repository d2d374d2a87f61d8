#include "scene5/scene5_7.h"

namespace scene5 {

void scene5_7::setup() {
  onPress("it1", &scene5_7::onIt1);
  // The cooler's taps give water the room never asks for: a tap there changes nothing.
  onPress("coolerTaps", [] {});
}

void scene5_7::onIt1() {
  removeHandler("it1");
  hide("it1");
  lvl->addItem(2);
  scene(0).hide({"goto4", "it7"});
  lvl->passAnswer(0);
}

}  // namespace scene5
