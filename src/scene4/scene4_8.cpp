#include "scene4/scene4_8.h"

namespace scene4 {

void scene4_8::setup() {
  keypad.setup(*this, {.keys = {"it1", "it2", "it3", "it4", "it5", "it6", "it7", "it8", "it9"},
                       .look = lockout::KeyLook::Hide,
                       .solution = {2, 1, 7, 3},
                       .onSolved = [this] { onSolved(); },
                       .display = {.places = {"digit1", "digit2", "digit3", "digit4"},
                                   .wrong = "wrongShown"}});
  clues(keypad, {{1, "it1"}});
  hide("keypadGreen");
  showsState("keypadGreen");
}

// The keys stay live, but the closed lid, the only way here, is gone.
void scene4_8::onSolved() {
  show("keypadGreen");
  lvl->showScene(3);
  scene(3).show("it2");
  scene(3).hide("it3");
  scene(0).show("it9");
  scene(0).hide("it5");
  lvl->playSound("ok");
}

}  // namespace scene4
