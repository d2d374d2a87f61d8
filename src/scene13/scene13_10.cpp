/*
 * Fills the empty frame in exchange for item 6 and leads on to the dial box.
 */
#include "scene13/scene13_10.h"

namespace scene13 {

void scene13_10::setup() {
  hide({"it2", "it3", "it6"});
  // The box's windows, drawn over it, follow its wheels.
  for (auto name : {"boxDigit1", "boxDigit2", "boxDigit3", "boxDigit4"}) showsState(name);
  onPress("it1", &scene13_10::onIt1);
  onPress("it4", &scene13_10::onIt4);
}

void scene13_10::onIt1() {
  if (!holding(6)) return;
  removeHandler("it1");
  hide("it1");
  show("it6");
  consume();
  scene(0).show("it13");
  scene(0).hide("it14");
  lvl->playSound("click_object");
}

void scene13_10::onIt4() {
  lvl->showScene(4);
  // Index 9 is this scene's own place in the level's list, so back returns here.
  lvl->backScene = 9;
}

}  // namespace scene13
