#include "scene6/scene6_2.h"

namespace scene6 {

void scene6_2::setup() {
  onPress("it1", &scene6_2::onIt1);
  // The blank page and the eraser beside the screwdriver: a tap there changes nothing.
  onPress("drawerOddments", [] {});
}

void scene6_2::onIt1() {
  removeHandler("it1");
  hide("it1");
  lvl->addItem(1);
  lvl->passAnswer(0);
}

}  // namespace scene6
