/*
 * Gives item 9 once; the reader in scene15_16 needs it.
 */
#include "scene15/scene15_8.h"

namespace scene15 {

void scene15_8::setup() {
  onPress("it1", &scene15_8::onIt1);
}

void scene15_8::onIt1() {
  removeHandler("it1");
  hide("it1");
  lvl->addItem(9);
}

}  // namespace scene15
