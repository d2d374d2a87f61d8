/*
 * One zone serves two presses, told apart by whether it1 is visible: while hidden, onCoin() spends
 * item 7; while shown, onCapsule() gives item 8 and ends the handling.
 */
#include "scene4/scene4_6.h"

#include "frame/TwoPress.h"

namespace scene4 {

void scene4_6::setup() {
  hide({"it1", "it2"});
  showsState("redBall");
  lockout::twoPress(*this, {.piece = "clickZone",
                            .marker = "it1",
                            .whileShown = [this] { onCapsule(); },
                            .whileHidden = [this] { onCoin(); }});
}

void scene4_6::onCoin() {
  if (!holding(7)) return;
  // Showing it1 is what hands the next press to onCapsule().
  show({"it1", "it2"});
  consume();
  scene(0).show({"it6", "it7"});
  hide("redBall");  // the capsule was one of the red balls
  scene(0).hide("redBall");
  lvl->playSound("ok");
}

void scene4_6::onCapsule() {
  removeHandler("clickZone");
  hide({"clickZone", "it1"});
  scene(0).hide("it6");
  lvl->addItem(8);
  lvl->passAnswer(4);
}

}  // namespace scene4
