#include "scene8/scene8_15.h"

namespace scene8 {

void scene8_15::setup() {
  onPress("it1", &scene8_15::onIt1);
}

void scene8_15::onIt1() {
  removeHandler("it1");
  hide("it1");
  scene(0).hide("binBulb");  // the hint of it seen from the door
  lvl->addItem(2);
  lvl->passAnswer(7);
}

}  // namespace scene8
