#include "scene6/scene6_4.h"

#include <string>

namespace scene6 {

namespace {
const int kStart[] = {2, 4, 5, 3};     // the items in the cubbies at first
const int kSolution[] = {3, 5, 2, 4};  // duck, cactus, stapler, mug
}  // namespace

void scene6_4::setup() {
  lockout::SlotGroupSpec def{.solution = {kSolution, kSolution + 4},
                             .onChange = [this] { mirrorOnHub(); },
                             .onSolved = [this] { onSolved(); }};
  for (int k = 0; k < 4; ++k) {
    std::string name = "it" + std::to_string(k + 1);
    piece(name).num = k + 1;
    pressesAsWhole(name);
    gotoFrame(name, kStart[k]);
    // A cubby shows the item it holds on the frame of the item's id.
    def.slots.push_back(
        {.piece = name, .frameOfItem = {{2, 2}, {3, 3}, {4, 4}, {5, 5}}, .soundFirst = true});
  }
  cubbies.setup(*this, std::move(def));
  // Below the cubbies: the latched lower doors, which the right order opens.
  hide({"stripLit", "doorsOpen"});
  showsState("stripLit");
  onPress("doorsShut", [] {});
  onPress("doorsOpen", [this] { lvl->showScene(4); });
  clues(cubbies, {{6, "it1"}, {0, "it1"}});
  lockedLook({"doorsShut"});
}

// The hub's picture of the cabinet shows the cubbies as they are.
void scene6_4::mirrorOnHub() {
  for (int k = 0; k < 4; ++k)
    scene(0).gotoFrame("it" + std::to_string(k + 2), frame("it" + std::to_string(k + 1)));
}

void scene6_4::onSolved() {
  show("stripLit");
  hide("doorsShut");
  show("doorsOpen");
  Scene& hub = scene(0);
  hub.hide("lowerDoors");
  hub.show("it6");
  hub.hide("doorLatch");
  hub.hide({"goto2", "goto4"});
  hub.show("goto3");
  lvl->playSound("ok");
}

}  // namespace scene6
