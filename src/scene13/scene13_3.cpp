/*
 * Once the code 7, 4, 2, 5 is in, shows the door open in scenes 3 and 0.
 */
#include "scene13/scene13_3.h"

namespace scene13 {

void scene13_3::setup() {
  keypad.setup(
      *this,
      {.keys = {"it1", "it2", "it3", "it4", "it5", "it6", "it7", "it8", "it9", "it10"},
       .nums = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0},
       .look = lockout::KeyLook::Hide,
       .solution = {7, 4, 2, 5},
       .onSolved = [this] { onSolved(); },
       .display = {.places = {"digit1", "digit2", "digit3", "digit4"}, .wrong = "wrongShown"}});
  clues(keypad, {{0, "it12"}, {7, "it2"}});
  hide("it11");
}

void scene13_3::onSolved() {
  show("it11");
  for (int i = 1; i <= 10; ++i) noPresses("it" + std::to_string(i));
  scene(3).show("it1");
  // scene13_4 tests this piece: while it2 is visible a press there leads to the keypad, and once
  // it is hidden the press wins.
  scene(3).hide("it2");
  scene(0).show("it15");
  scene(0).hide("it16");
  lvl->showScene(3);
  lvl->playSound("open");
}

}  // namespace scene13
