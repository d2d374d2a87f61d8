#include "scene5/scene5_1.h"

namespace scene5 {

namespace {
struct Arrow {
  const char* hotspot;
  int scene;
};
// Every arrow of the hub and the close-up it shows; back always leads here.
constexpr Arrow arrows[] = {{"goto1", 5}, {"goto2", 8}, {"goto3", 7}, {"goto4", 6}, {"goto5", 3},
                            {"goto6", 4}, {"goto7", 1}, {"goto8", 2}, {"goto9", 9}};
}  // namespace

void scene5_1::setup() {
  hide({"it1", "it3", "it4", "it11", "it13", "doorOpen", "lockerShapes"});
  showsState("doorOpen");      // the door stands open once its padlock is off
  showsState("lockerShapes");  // the cabinet's dials as set, once they open the box
  cover("goto9", "gotoWin");   // the chained door: the lock's arrow lies over the exit
  lvl->addItemCombination(1, 2, 3);
  for (const Arrow& a : arrows) {
    int target = a.scene;
    onPress(a.hotspot, [this, target] { lvl->showScene(target); });
  }
  onPress("gotoWin", &scene5_1::onGotoWin);
  // The desk's screen is only a screen: a tap there changes nothing.
  onPress("deskScreen", [] {});
}

void scene5_1::onGotoWin() {
  lvl->win();
  lvl->passAnswer(6);
}

}  // namespace scene5
