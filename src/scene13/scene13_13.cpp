#include "scene13/scene13_13.h"

namespace scene13 {

void scene13_13::setup() {
  pad.setup(*this, {.buttons = {"it1", "it2", "it3", "it4", "it5", "it6", "it7"},
                    .stages = {{"it2", "it6", "it4", "it7", "it3", "it5", "it1"}},
                    .mark = lockout::ButtonMark::Frame2,
                    .onSolved = [this] { onSolved(); },
                    .display = {.count = "padShown", .wrong = "wrongShown"}});
  clues(pad, {{13, ""}});
  needFrames("it8", 2);
}

// The seven buttons stay lit and take no more presses.
void scene13_13::onSolved() {
  gotoFrame("it8", 2);
  scene(7).show("it6");
  scene(0).show("consoleDone");  // the room's console lights too
  lvl->playSound("ok");
  lvl->passAnswer(3);
}

}  // namespace scene13
