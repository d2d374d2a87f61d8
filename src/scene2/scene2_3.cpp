#include "scene2/scene2_3.h"

namespace scene2 {

void scene2_3::setup() {
  dice.setup(*this, {.dials = {"it1", "it2", "it3", "it4"},
                     .solution = {1, 2, 5, 5},
                     .onSolved = [this] { onSolved(); },
                     .afterStep = [this](lockout::Clip& die) { showInRoom(die); }});
  hide("panelSwitch");
  onPress("panelSwitch", [] {});  // thrown by the dice, once they are set: nothing left to switch
  clues(dice, {{5, ""}});
}

// The room's small dice, and the wall box's, follow the panel's.
void scene2_3::showInRoom(lockout::Clip& die) {
  const std::string name(die.name());
  scene(0).gotoFrame("die" + name.substr(2), die.frame());
  scene(11).gotoFrame("die" + name.substr(2), die.frame());
}

// The panel swings open; its dials keep their handler but are hidden.
void scene2_3::onSolved() {
  hide({"it1", "it2", "it3", "it4", "it5"});
  show("panelSwitch");
  scene(11).show("it3");
  scene(11).hide("it2");
  scene(1).show({"clickZone1", "clickZone2"});
  scene(0).hide("it12");
  scene(0).show("it13");
  scene(0).hide({"die1", "die2", "die3", "die4"});
  scene(11).hide({"die1", "die2", "die3", "die4"});
  scene(0).show("lampHatchOpen");
  scene(1).hide("hatchShut");
  scene(1).show("hatchLight");
  lvl->playSound("ok");
  lvl->passAnswer(1);
}

}  // namespace scene2
