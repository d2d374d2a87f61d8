/*
 * One press gives item 6, which the fuse box in scene6_10 takes.
 */
#include "scene6/scene6_5.h"

namespace scene6 {

void scene6_5::setup() {
  onPress("it1", &scene6_5::onIt1);
}

void scene6_5::onIt1() {
  removeHandler("it1");
  hide("it1");
  lvl->addItem(6);
  lvl->passAnswer(4);
}

}  // namespace scene6
