/*
 * Gives item 5 once and clears its picture and marker from the hub.
 */
#include "scene10/scene10_2.h"

namespace scene10 {

void scene10_2::setup() {
  onPress("it1", &scene10_2::onIt1);
}

void scene10_2::onIt1() {
  removeHandler("it1");
  hide("it1");
  lvl->addItem(5);
  scene(0).hide({"it7", "shelfMarker"});
  lvl->passAnswer(1);
}

}  // namespace scene10
