#include "scene6/scene6_9.h"

#include <string>

namespace scene6 {

namespace {
// it1..it11 the keys, it12..it14 the keypad's plate, display and frame.
void eachKeypadPart(lockout::Scene& s, bool shown) {
  for (int k = 1; k <= 14; ++k) s.piece("it" + std::to_string(k)).setVisible(shown);
}
}  // namespace

void scene6_9::setup() {
  eachKeypadPart(*this, false);
  hide("it15");  // the keypad solved: its door open on the dice
  onPress("clickZone", &scene6_9::onClickZone);
  keypad.setup(
      *this,
      {.keys = {"it1", "it2", "it3", "it4", "it5", "it6", "it7", "it8", "it9", "it10", "it11"},
       .look = lockout::KeyLook::Hide,
       .solution = {5, 7, 9, 4, 6, 1, 11},
       .onSolved = [this] { onSolved(); },
       .display = {.places = {"shown1", "shown2", "shown3", "shown4", "shown5", "shown6", "shown7"},
                   .wrong = "wrongShown"}});
  clues(keypad, {{2, ""}});
}

// The screwdriver takes the cover off the keypad.
void scene6_9::onClickZone() {
  if (!holding(1)) return;
  removeHandler("clickZone");
  hide("clickZone");
  consume();
  eachKeypadPart(*this, true);
  scene(2).show("it1");
  scene(0).show("plateOff");
  lvl->playSound("ok");
  lvl->passAnswer(1);
}

void scene6_9::onSolved() {
  eachKeypadPart(*this, false);
  for (int k = 1; k <= 7; ++k) hide("shown" + std::to_string(k));
  show("it15");
  scene(2).show("it2");
  scene(0).hide("plateOff");
  scene(0).show("nicheOpen");
  lvl->playSound("ok");
  lvl->passAnswer(2);
}

}  // namespace scene6
