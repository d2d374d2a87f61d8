#include "scene1/scene1_10.h"

#include "frame/Game.h"

namespace scene1 {

void scene1_10::setup() {
  hide({"it1", "calendarOnFloor", "readerGreen"});
  for (const char* shows : {"calendarOnFloor", "readerGreen"}) showsState(shows);
  onPress("clickZone1", &scene1_10::onClickZone1);
  onPress("clickZone2", &scene1_10::onClickZone2);
  onPress("readerTap", [] {});  // the reader by the door: it takes the card there, not from here
}

void scene1_10::onClickZone1() {
  lvl->showScene(5);
  lvl->backScene = 9;
  hint(flag, 5, false, lockout::Game::instance().language);
}

void scene1_10::onClickZone2() {
  lvl->showScene(3);
  lvl->backScene = 9;
}

}  // namespace scene1
