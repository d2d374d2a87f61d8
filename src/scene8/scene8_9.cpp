/*
 * Runs a cabinet in three stages: the cover it19, the eight dials it1 to it8, and the way on,
 * it18. Setup hides what lies behind the cover and stops presses on the dials; lifting the cover
 * shows them and lets presses through. Solving them leaves it18, which leads to scene 2, and
 * changes scenes 0, 2 and 9 to match.
 */
#include "scene8/scene8_9.h"

#include <string>

namespace scene8 {

void scene8_9::setup() {
  // it19 is left out of the loop because the cover is what the player meets first.
  for (int i = 1; i <= 18; ++i) hide("it" + std::to_string(i));
  hide("doorsOpen");
  showsState("doorsOpen");
  onPress("it19", &scene8_9::onIt19);
  onPress("it18", &scene8_9::onIt18);
  lock.setup(*this, {.dials = {"it1", "it2", "it3", "it4", "it5", "it6", "it7", "it8"},
                     .solution = {4, 1, lockout::FrameRule::last(), 5, 6, 2,
                                  lockout::FrameRule::last(), 3},
                     .onSolved = [this] {
                       for (int i = 1; i <= 8; ++i) noPresses("it" + std::to_string(i));
                       for (int i = 1; i <= 17; ++i) hide("it" + std::to_string(i));
                       show("it18");
                       scene(0).show("it3");
                       scene(0).hide("it4");
                       scene(0).show("hatchOpen");
                       scene(2).show({"it1", "it2"});
                       scene(2).hide("hatchShut");
                       scene(9).hide("it5");
                       scene(9).show("it6");
                       lvl->playSound("ok");
                       lvl->passAnswer(5);
                     }});
  clues(lock, {{9, ""}});
  // The two levers are solved on their last frame: they need a second one.
  needFrames("it3", 2);
  needFrames("it7", 2);
  // Until the cover is lifted the dials take no presses.
  for (int i = 1; i <= 8; ++i) noPresses("it" + std::to_string(i));
}

void scene8_9::onIt19() {
  removeHandler("it19");
  hide("it19");
  show("doorsOpen");
  show("it9");
  // Stops at 17: it18 waits for the dials to be solved.
  for (int i = 1; i <= 17; ++i) show("it" + std::to_string(i));
  for (int i = 1; i <= 8; ++i) piece("it" + std::to_string(i)).setTakesPresses(true);
}

void scene8_9::onIt18() {
  lvl->showScene(2);
  lvl->backScene = 8;
}

}  // namespace scene8
