/*
 * Gives item 4, which scene3_3 needs for the exit door, and clears the key's copy in scene 0.
 */
#include "scene3/scene3_7.h"

namespace scene3 {

void scene3_7::setup() {
  hide({"it1", "it2", "panelSet"});
  showsState("panelSet");
  onPress("it2", &scene3_7::onIt2);
}

void scene3_7::onIt2() {
  removeHandler("it2");
  hide("it2");
  show("it1");
  lvl->addItem(4);
  scene(0).hide("keyBoxKey");
}

}  // namespace scene3
