/*
 * Gives item 1 once and removes the dish and its marker from the hub.
 */
#include "scene10/scene10_8.h"

namespace scene10 {

void scene10_8::setup() {
  onPress("it1", &scene10_8::onIt1);
}

void scene10_8::onIt1() {
  removeHandler("it1");
  hide("it1");
  scene(0).hide({"rackDish", "rackMarker"});
  lvl->addItem(1);
}

}  // namespace scene10
