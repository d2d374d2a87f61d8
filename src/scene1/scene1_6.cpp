/*
 * Takes the calendar down, then gives the key it covered, updating the wall view and the hub at
 * each step.
 */
#include "scene1/scene1_6.h"

#include "frame/Game.h"
#include "scene1/scene1_1.h"
#include "scene1/scene1_10.h"

namespace scene1 {

void scene1_6::setup() {
  cover("it1", "it2");
  onPress("it1", &scene1_6::onIt1);
  onPress("it2", &scene1_6::onIt2);
}

void scene1_6::onIt1() {
  hide("it1");
  scene(9).hide("it3");
  scene(0).hide("it9");
  scene(0).show("calendarOnFloor");
  scene(9).show("calendarOnFloor");
  lvl->playSound("ok");
  lvl->returnScene<scene1_10>(9).flag = false;
  lvl->returnScene<scene1_1>(0).flag3 = false;
  hint(flag, 9, true, lockout::Game::instance().language);
}

void scene1_6::onIt2() {
  hide("it2");
  lvl->addItem(1);
  scene(9).hide("it4");
  scene(0).hide("wallKey");
  scene(9).gotoFrame("clickZone1", 2);  // nothing left behind the calendar
  // If the key goes first, it5 still shows and goto3 keeps its frame; scene1_4 then sets frame 2
  // when item 2 is taken.
  if (!scene(9).visible("it5")) scene(0).gotoFrame("goto3", 2);
  lvl->passAnswer(0);
}

}  // namespace scene1
