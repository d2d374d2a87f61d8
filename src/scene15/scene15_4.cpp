/*
 * Lets each knob be taken once: the press gives its item and hides its copy in scene 16.
 */
#include "scene15/scene15_4.h"

namespace scene15 {

void scene15_4::setup() {
  onPress("it1", &scene15_4::onIt1);
  onPress("it2", &scene15_4::onIt2);
}

void scene15_4::onIt1() {
  removeHandler("it1");
  hide("it1");
  scene(16).hide("compartmentKnob1");
  lvl->addItem(6);
  lvl->passAnswer(3);
}

void scene15_4::onIt2() {
  removeHandler("it2");
  hide("it2");
  scene(16).hide("compartmentKnob2");
  lvl->addItem(7);
}

}  // namespace scene15
