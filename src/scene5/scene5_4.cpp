#include "scene5/scene5_4.h"

namespace scene5 {

void scene5_4::setup() {
  hide({"it1", "it6"});
  cover("it2", "it3");  // the closed hatch keeps the screwdriver out of reach
  onPress("it2", &scene5_4::onIt2);
  onPress("it3", &scene5_4::onIt3);
  // The panel beside the hatch leads to its own close-up, as from the room.
  onPress("clickZone", [this] { lvl->showScene(4); });
}

void scene5_4::onIt2() {
  if (!holding(7)) return;
  removeHandler("it2");
  hide("it2");
  show("it1");
  consume();
  scene(0).hide("it10");
  scene(0).show("it11");
  lvl->playSound("ok");
}

void scene5_4::onIt3() {
  removeHandler("it3");
  hide("it3");
  lvl->addItem(5);
  lvl->passAnswer(2);
}

}  // namespace scene5
