#include "scene11/scene11_11.h"

namespace scene11 {

void scene11_11::setup() {
  for (auto name : {"it1", "it2", "it3", "it4"}) pressesAsWhole(name);
  lock.setup(*this, {.dials = {"it1", "it2", "it3", "it4"},
                     .solution = {3, 4, 4, 4},
                     .onSolved = [this] { onSolved(); }});
  clues(lock, {{7, "blueCode"}});
  showsState("lockOpen");
  hide("lockOpen");
}

// The inner lock releases the exit door and sends the player back to the room.
void scene11_11::onSolved() {
  lock.detach();
  show("lockOpen");
  scene(0).show("it7");
  Scene& door = scene(11);
  door.show("it1");
  door.hide("it2");
  door.show("gotoWin");
  lvl->showScene(0);
  lvl->playSound("open");
}

}  // namespace scene11
