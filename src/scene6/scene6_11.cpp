/*
 * Hands the code entry to the keypad and, once it is solved, frees the hub's exit and returns the
 * player there.
 */
#include "scene6/scene6_11.h"

namespace scene6 {

void scene6_11::setup() {
  keypad.setup(
      *this,
      {.keys = {"it1", "it2", "it3", "it4", "it5", "it6", "it7", "it8", "it9", "it10"},
       .look = lockout::KeyLook::Hide,
       .solution = {6, 8, 7, 2},
       .onSolved = [this] { onSolved(); },
       .display = {.places = {"shown1", "shown2", "shown3", "shown4"}, .wrong = "wrongShown"}});
  clues(keypad, {{0, "it10"}});
}

// The door opens; its keypad goes with the closed door.
void scene6_11::onSolved() {
  Scene& hub = scene(0);
  // goto7 leads to this view, so hiding it closes the way back to the solved keypad.
  hub.hide("goto7");
  hub.show("it7");
  // it8 covers gotoWin until now.
  hub.hide("it8");
  lvl->showScene(0);
  lvl->playSound("open");
}

}  // namespace scene6
