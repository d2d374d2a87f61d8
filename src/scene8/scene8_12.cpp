#include "scene8/scene8_12.h"

#include <string>
#include <vector>

namespace scene8 {

void scene8_12::setup() {
  std::vector<std::string> keys;
  for (int k = 1; k <= 10; ++k) {
    keys.push_back("clickZone" + std::to_string(k));
    hide("it" + std::to_string(k));
  }
  keypad.setup(*this, {.keys = keys,
                       .look = lockout::KeyLook::Indicator,
                       .solution = {4, 8, 3, 2},
                       .onSolved = [this] { onSolved(); },
                       .display = {.places = {"shown1", "shown2", "shown3", "shown4"},
                                   .wrong = "wrongShown"}});
  cluesTogether(keypad, {{10, "it1"}, {10, "it2"}});  // each lit lamp shows one half
}

// The door opens, and every view that shows it or its light follows.
void scene8_12::onSolved() {
  auto& door = scene(16);
  door.show("it1");
  door.hide({"it2", "clickZone"});
  scene(3).show("it2");
  scene(9).show("it4");
  scene(0).show({"it9", "doorOpen"});
  door.show("doorLightGreen");
  scene(0).hide("it8");
  lvl->showScene(16);
  lvl->playSound("open");
}

}  // namespace scene8
