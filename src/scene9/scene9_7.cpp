/*
 * Builds a keypad from ten named keys and, when it is solved, swaps pieces in scenes 12 and 0 and
 * takes the player to scene 12.
 */
#include "scene9/scene9_7.h"

#include <string>
#include <vector>

namespace scene9 {

void scene9_7::setup() {
  std::vector<std::string> keys;
  for (int k = 1; k <= 10; ++k) {
    keys.push_back("bright" + std::to_string(k));
    // bright1 pairs with dark1 and so on up to 10; the dark ones start hidden, as no key is
    // pressed yet.
    hide("dark" + std::to_string(k));
  }
  keypad.setup(*this, {.keys = keys,
                       .look = lockout::KeyLook::BrightDark,
                       .solution = {1, 3, 4, 5},
                       .onSolved = [this] { onSolved(); },
                       .display = {.places = {"shown1", "shown2", "shown3", "shown4"},
                                   .wrong = "wrongShown"}});
  clues(keypad, {{9, ""}});
}

// The compartment opens on its note.
void scene9_7::onSolved() {
  scene(12).hide("it1");
  scene(12).show("it2");
  scene(0).hide("it7");
  scene(0).show("it6");
  lvl->showScene(12);
  lvl->playSound("ok");
}

}  // namespace scene9
