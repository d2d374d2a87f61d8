/*
 * Nine wheels, turned through the zones over them, form one code, and each turn is mirrored in
 * scene 0. Solving it updates scenes 0, 8 and 11 and only then lets the compartment be pressed and
 * emptied.
 */
#include "scene14/scene14_4.h"

#include <string>

namespace scene14 {

void scene14_4::setup() {
  hide({"it11", "it12"});
  std::vector<std::string> dials;
  for (int k = 1; k <= 9; ++k) {
    dials.push_back("it" + std::to_string(k));
    noPresses(dials.back());  // each wheel turns through the press area over it
  }
  noPresses("clickZone10");  // the compartment stays shut until the wheels are set
  // Solution values pair with dials by position: it1 needs 2, it9 needs 1. The substr(2) drops
  // "it", so a step of it7 moves cabWheel7.
  wheels.setup(*this, {.dials = dials,
                       .solution = {2, 6, 3, 5, 7, 3, 4, 8, 1},
                       .onSolved = [this] { onSolved(); },
                       .throughZones = true,
                       .afterStep =
                           [this](lockout::Clip& wheel) {
                             // the room's cabinet shows each wheel where it stands
                             scene(0).gotoFrame("cabWheel" + wheel.name().substr(2), wheel.frame());
                           }});
  clues(wheels, {{11, "it5"}});
}

void scene14_4::onSolved() {
  // The wheels already ignore presses, so stopping the zones is what freezes the code.
  for (int k = 1; k <= 9; ++k) noPresses("clickZone" + std::to_string(k));
  hide("it10");
  show({"it12", "it11"});
  Scene& hub = scene(0);
  hub.hide({"it24", "it3", "it17"});
  hub.show({"it14", "it22"});
  hub.hide("it21");
  hub.gotoFrame("rackScreen", 3);
  scene(11).hide("it5");
  scene(11).show("it7");
  Scene& rack = scene(8);
  rack.hide("it1");
  rack.show({"it7", "it2"});
  rack.hide("it9");
  piece("clickZone10").setTakesPresses(true);
  onPress("clickZone10", &scene14_4::onClickZone10);
  lvl->playSound("ok");
}

void scene14_4::onClickZone10() {
  takeOut("clickZone10");
  hide("it11");
  // Item 8 is for scene14_8's reader, item 7 for scene14_5's socket.
  lvl->addItem(8);
  lvl->addItem(7);
  lvl->passAnswer(5);
}

}  // namespace scene14
