#include "scene6/scene6_4.h"

#include <string>

namespace scene6 {

namespace {
const int kStart[] = {2, 4, 5, 3};     // the items in the cubbies at first
const int kSolution[] = {3, 5, 2, 4};  // duck, cactus, stapler, mug
}  // namespace

void scene6_4::setup() {
  for (int k = 0; k < 4; ++k) {
    std::string name = "it" + std::to_string(k + 1);
    piece(name).num = k + 1;
    pressesAsWhole(name);
    gotoFrame(name, kStart[k]);
    // A cubby shows the item it holds on the frame of the item's id.
    slots[k].setup(*this, {.piece = name,
                           .frameOfItem = {{2, 2}, {3, 3}, {4, 4}, {5, 5}},
                           .soundFirst = true,
                           .onChange = [this] { onChange(); }});
  }
}

void scene6_4::onChange() {
  bool solved = true;
  for (int k = 0; k < 4; ++k) {
    int f = frame("it" + std::to_string(k + 1));
    scene(0).gotoFrame("it" + std::to_string(k + 2), f);
    solved = solved && f == kSolution[k];
  }
  if (solved) onSolved();
}

void scene6_4::onSolved() {
  for (auto& slot : slots) slot.detach();
  Scene& hub = scene(0);
  hub.show("it6");
  hub.hide({"goto2", "goto4"});
  hub.show("goto3");
  lvl->playSound("ok");
}

}  // namespace scene6
