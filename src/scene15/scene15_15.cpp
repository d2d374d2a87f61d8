#include "scene15/scene15_15.h"

namespace scene15 {

void scene15_15::setup() {
  hide("it3");
  onPress("clickZone", &scene15_15::onClickZone);
  meters.setup(*this, {.dials = {"it1", "it2", "it3"},
                       .solution = {4, 3, 8},
                       .onSolved = [this] { onSolved(); },
                       .swingTop = 8,
                       .afterStep = [this](lockout::Clip& m) { showLevel(m); }});
  clues(meters, {{16, "it9"}});
  removeHandler("it3");  // the third meter swings once it is in place
  for (auto name : {"it1", "it2", "it3"}) piece(name).plusNum = 1;
}

void scene15_15::onClickZone() {
  if (!holding(2)) return;
  takeOut("clickZone");
  consume();
  show("it3");
  scene(16).show("meterLevel3");
  meters.attach("it3");
  lvl->playSound("ok");
}

// The far wall's machine shows each meter's level as it is set.
void scene15_15::showLevel(lockout::Clip& meter) {
  scene(16).gotoFrame(std::string("meterLevel") + meter.name().back(), meter.frame());
}

// The machine's compartment opens, with the two knobs inside, and the player is shown it.
void scene15_15::onSolved() {
  lvl->playSound("ok");
  meters.detach();
  scene(16).show({"it5", "compartmentKnob1", "compartmentKnob2"});
  lvl->showScene(3);
}

}  // namespace scene15
