#include "scene2/scene2_13.h"

namespace scene2 {

void scene2_13::setup() {
  keypad.setup(*this, {.keys = {"it1", "it2", "it3", "it4", "it5", "it6", "it7", "it8", "it9",
                                "it10", "it11", "it12"},
                       .look = lockout::KeyLook::Hide,
                       .solution = {3, 2, 5, 1},
                       .onSolved = [this] { onSolved(); },
                       .display = {.places = {"digit1", "digit2", "digit3", "digit4"},
                                   .wrong = "wrongShown"}});
  clues(keypad, {{7, "it1"}, {0, "it17"}});
}

// The safe opens; its keys keep their handler, but the safe now leads inside.
void scene2_13::onSolved() {
  scene(6).show("it1");
  scene(6).hide("it2");
  scene(0).show({"it2", "it14"});
  lvl->showScene(6);
  lvl->backScene = 0;
  lvl->playSound("ok");
}

}  // namespace scene2
