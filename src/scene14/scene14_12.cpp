#include "scene14/scene14_12.h"

namespace scene14 {

void scene14_12::setup() {
  hide({"it5", "it7"});
  showsState("lockBars");  // the bars on its screen, as the rack shows them
  for (const char* dial : {"it1", "it2", "it3", "it4"}) pressesAsWhole(dial);
  wheels.setup(*this, {.dials = {"it1", "it2", "it3", "it4"},
                       .solution = {4, 9, 5, 9},
                       .onSolved = [this] { onSolved(); }});
  clues(wheels, {{8, "it4"}});
}

void scene14_12::onSolved() {
  for (const char* dial : {"it1", "it2", "it3", "it4"}) noPresses(dial);
  show("it5");
  hide({"it6", "lockBars"});
  scene(8).hide("it4");
  scene(8).show("it1");
  Scene& hub = scene(0);
  hub.hide("it20");
  hub.show({"it17", "goto6", "consoleLampDone"});
  hub.hide("cabinetAsleep");
  hub.gotoFrame("rackScreen", 2);  // the way on, as the rack's screen shows it
  lvl->playSound("ok");
}

}  // namespace scene14
