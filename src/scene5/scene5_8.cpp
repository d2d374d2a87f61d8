/*
 * Gives item 1, which the hub combines with item 2, and retires arrow goto3.
 */
#include "scene5/scene5_8.h"

namespace scene5 {

void scene5_8::setup() {
  onPress("it1", &scene5_8::onIt1);
}

void scene5_8::onIt1() {
  removeHandler("it1");
  hide("it1");
  lvl->addItem(1);
  scene(0).hide({"goto3", "it6"});
}

}  // namespace scene5
