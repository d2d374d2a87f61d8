/*
 * One press gives item 8 and clears it6 from the room's picture.
 */
#include "scene12/scene12_8.h"

namespace scene12 {

void scene12_8::setup() {
  onPress("it1", &scene12_8::onIt1);
}

void scene12_8::onIt1() {
  removeHandler("it1");
  hide("it1");
  lvl->addItem(8);
  scene(0).hide("it6");
  lvl->passAnswer(1);
}

}  // namespace scene12
