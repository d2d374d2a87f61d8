#include "scene13/scene13_11.h"

namespace scene13 {

void scene13_11::setup() {
  hide({"it1", "it4"});
  onPress("it2", &scene13_11::onIt2);
  onPress("it3", &scene13_11::onIt3);
  onPress("it5", &scene13_11::onIt5);
  onPress("it6", &scene13_11::onIt6);
}

// Each switch lights one of the hub's wall lamps and stands on in the hub too;
// the ledge's photo and holder leave the hub's picture when they are taken.
void scene13_11::onIt2() {
  removeHandler("it2");
  hide("it2");
  show("it1");
  scene(0).hide("it1");
  scene(0).show({"it2", "switch1On"});
  lvl->playSound("ok");
}

void scene13_11::onIt3() {
  removeHandler("it3");
  hide("it3");
  show("it4");
  scene(0).hide("it3");
  scene(0).show({"it4", "switch2On"});
  lvl->playSound("ok");
}

void scene13_11::onIt5() {
  removeHandler("it5");
  hide("it5");
  scene(0).hide("ledgePhoto");
  lvl->addItem(6);
}

void scene13_11::onIt6() {
  removeHandler("it6");
  hide("it6");
  scene(0).hide("ledgeHolder");
  lvl->addItem(4);
}

}  // namespace scene13
