/*
 * Item 3 removes the panel it2 once and uncovers it1, which leads to scene 6.
 */
#include "scene4/scene4_5.h"

namespace scene4 {

void scene4_5::setup() {
  // The compartment shows what its close-up holds.
  for (const char* shows : {"cartonOpen", "bulb", "blueKey"}) {
    hide(shows);
    showsState(shows);
  }
  hide("it1");
  onPress("it1", &scene4_5::onIt1);
  onPress("it2", &scene4_5::onIt2);
}

void scene4_5::onIt1() {
  lvl->showScene(6);
}

void scene4_5::onIt2() {
  if (!holding(3)) return;
  removeHandler("it2");
  // The hub's goto1 checks this piece: with it hidden, the arrow skips this view for scene 6.
  hide("it2");
  show({"it1", "bulb", "blueKey"});
  scene(0).show("it1");
  consume();
  lvl->playSound("ok");
}

}  // namespace scene4
