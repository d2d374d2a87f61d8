#include "scene11/scene11_7.h"

namespace scene11 {

void scene11_7::setup() {
  for (auto name : {"it1", "it2", "it3", "it4"}) pressesAsWhole(name);
  lock.setup(*this, {.dials = {"it1", "it2", "it3", "it4"},
                     .solution = {3, 8, 2, 5},
                     .onSolved = [this] { onSolved(); }});
  clues(lock, {{8, "redCode"}});
}

// The outer lock gives way to the inner one; its hidden first dial tells the
// lockers that it is open.
void scene11_7::onSolved() {
  lock.detach();
  lock.hideAll();
  for (int view : {0, 3}) scene(view).show("locker3Open");
  lvl->playSound("ok");
  lvl->showScene(10);
}

}  // namespace scene11
