#include "scene4/scene4_1.h"

namespace scene4 {

void scene4_1::setup() {
  hide({"it1", "it2", "it3", "it4", "it6", "it7", "it8", "it9", "goto3", "gotoWin"});
  // What the close-ups change, drawn here too; they take no presses.
  hide("booksAside");
  for (const char* shows : {"booksAside", "exitKey", "redBall"}) showsState(shows);
  cover("goto3", "gotoWin");         // the closed door's hotspot keeps the exit out of reach
  lvl->addItemCombination(1, 2, 3);  // handle and blade make the screwdriver
  onPress("goto1", &scene4_1::onGoto1);
  onPress("goto2", &scene4_1::onGoto2);
  onPress("goto3", &scene4_1::onGoto3);
  onPress("goto4", &scene4_1::onGoto4);
  onPress("goto5", &scene4_1::onGoto5);
  onPress("goto6", &scene4_1::onGoto6);
  onPress("gotoWin", &scene4_1::onGotoWin);
  onPress("doorShut", [] {});  // locked until the cabinet's key is found: it stays shut
  lockedLook({"doorShut"});
}

void scene4_1::onGoto1() {
  if (scene(4).visible("it2")) {
    lvl->showScene(4);
  } else {
    lvl->showScene(6);
  }
}

void scene4_1::onGoto2() {
  lvl->showScene(2);
}
void scene4_1::onGoto3() {
  lvl->showScene(8);
}
void scene4_1::onGoto4() {
  lvl->showScene(5);
}
void scene4_1::onGoto5() {
  lvl->showScene(1);
}
void scene4_1::onGoto6() {
  lvl->showScene(3);
}

void scene4_1::onGotoWin() {
  lvl->win();
  lvl->passAnswer(5);
}

}  // namespace scene4
