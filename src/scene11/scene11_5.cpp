/*
 * One press takes item 2, once only, and passes answer 1.
 */
#include "scene11/scene11_5.h"

namespace scene11 {

void scene11_5::setup() {
  onPress("it1", &scene11_5::onIt1);
}

void scene11_5::onIt1() {
  removeHandler("it1");
  hide("it1");
  lvl->addItem(2);
  lvl->passAnswer(1);
}

}  // namespace scene11
