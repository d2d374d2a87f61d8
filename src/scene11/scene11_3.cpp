#include "scene11/scene11_3.h"

namespace scene11 {

void scene11_3::setup() {
  hide({"it5", "it6", "it7"});
  // The open hatch and the card in it lie over the dials' plate; presses pass through.
  noPresses("it6");
  noPresses("it7");
  for (auto name : {"it1", "it2", "it3", "it4"}) pressesAsWhole(name);
  lock.setup(*this, {.dials = {"it1", "it2", "it3", "it4"},
                     .solution = {1, 2, 10, 10},
                     .onSolved = [this] { onSolved(); }});
  clues(lock, {{1, "it2"}, {0, "it4"}});
  onPress("it5", &scene11_3::onIt5);
  // The door's handle answers a tap while the dials are wrong, and changes nothing.
  onPress("safeDoorShut", [] {});
  lockedLook({"safeDoorShut"});
}

void scene11_3::onSolved() {
  lock.detach();
  hide("safeDoorShut");
  show({"it5", "it6", "it7"});
  scene(0).show("safeOpen");
  lvl->playSound("ok");
  lvl->passAnswer(5);
}

void scene11_3::onIt5() {
  removeHandler("it5");
  hide("it5");
  lvl->addItem(7);
}

}  // namespace scene11
