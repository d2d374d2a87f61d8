#include "scene6/scene6_8.h"

namespace scene6 {

void scene6_8::setup() {
  for (auto name : {"it1", "it2", "it3"}) pressesAsWhole(name);
  // Red six, green two, blue three: the dice behind the wall panel's keypad.
  // The dials stay live after the solve; the safe's closed door is what keeps
  // the player from coming back.
  lock.setup(*this, {.dials = {"it1", "it2", "it3"}, .solution = {6, 2, 3}, .onSolved = [this] {
                       onSolved();
                     }});
  clues(lock, {{8, "it15"}, {2, "it2"}});
}

void scene6_8::onSolved() {
  scene(6).show("it1");
  scene(6).hide("clickZone");
  scene(0).show("it1");
  lvl->showScene(6);
  lvl->playSound("ok");
  lvl->passAnswer(3);
}

}  // namespace scene6
