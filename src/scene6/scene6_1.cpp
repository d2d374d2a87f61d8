#include "scene6/scene6_1.h"

#include <string>
#include <utility>

namespace scene6 {

namespace {
// The hub's plain arrows and the close-up each shows.
constexpr std::pair<const char*, int> kArrows[] = {{"goto1", 6}, {"goto2", 3}, {"goto3", 4},
                                                   {"goto4", 2}, {"goto6", 1}, {"goto7", 10}};
}  // namespace

void scene6_1::setup() {
  hide({"it1", "it6", "it7", "it9", "it10", "goto3", "plateOff", "nicheOpen"});
  // Pictures of the wall plate and the cabinet's latch as the close-ups left them.
  for (auto p : {"plateOff", "nicheOpen", "doorLatch"}) showsState(p);
  // it2..it5 copy the four cubbies of the cabinet, which start on items 2, 4, 5, 3.
  const int cubbies[] = {2, 4, 5, 3};
  for (int k = 0; k < 4; ++k) {
    std::string name = "it" + std::to_string(k + 2);
    needFrames(name, 5);
    gotoFrame(name, cubbies[k]);
  }
  // The exit lies behind the closed door until the door's keypad is solved.
  cover("it8", "gotoWin");
  for (const auto& [name, target] : kArrows) onPress(name, [this, t = target] { onGoto(t); });
  onPress("goto5", &scene6_1::onGoto5);
  // The lower doors stay latched until the cubbies are right: a tap there changes nothing.
  onPress("lowerDoors", [] {});
  // The lamps, the pen cup and the wall screen are only what an office holds.
  onPress({"ceilingLamp", "deskLamp", "penCup", "wallMonitor"}, [] {});
  onPress("gotoWin", &scene6_1::onGotoWin);
}

void scene6_1::onGoto(int target) {
  lvl->showScene(target);
}

// Under the desk, until the red button there has opened the hatch.
void scene6_1::onGoto5() {
  lvl->showScene(visible("it9") ? 9 : 5);
}

void scene6_1::onGotoWin() {
  lvl->win();
  lvl->passAnswer(5);
}

}  // namespace scene6
