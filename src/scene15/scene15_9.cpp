/*
 * Chains two dial locks: setting the switches swaps them for the arrow dials and the monitor
 * button, and setting the arrows opens the floor hatch in scene 5.
 */
#include "scene15/scene15_9.h"

namespace scene15 {

void scene15_9::setup() {
  hide({"it1", "it2", "it3", "it4", "it5", "it6", "it7", "clickZone"});
  switches.setup(*this, {.dials = {"it8", "it9", "it10", "it11"},
                         .solution = {2, 1, 2, 1},
                         .onSolved = [this] { onSwitchesSet(); }});
  clues(switches, {{5, "it1"}});
  // The arrow dials behind the switches take presses once they show.
  arrows.setup(*this, {.dials = {"it4", "it5", "it6", "it7"},
                       .solution = {6, 3, 4, 8},
                       .onSolved = [this] { onArrowsSet(); }});
  clues(arrows, {{16, "it2"}});
  // Detached until onSwitchesSet attaches them, so the hidden arrows cannot be solved early.
  arrows.detach();
}

void scene15_9::onSwitchesSet() {
  lvl->playSound("ok");
  switches.detach();
  hide({"it8", "it9", "it10", "it11", "it12"});
  show({"it3", "it4", "it5", "it6", "it7", "clickZone"});
  // onArrowsSet leaves this button in place, so the monitor stays reachable after both locks are
  // solved.
  onPress("clickZone", &scene15_9::onClickZone);
  for (auto name : {"it4", "it5", "it6", "it7"}) {
    pressesAsWhole(name);
    arrows.attach(name);
  }
  scene(16).show("it8");
  lvl->passAnswer(2);
}

void scene15_9::onArrowsSet() {
  lvl->playSound("ok");
  arrows.detach();
  arrows.hideAll();
  show("it1");
  scene(11).show("it1");
  scene(16).show("it6");
  // The hatch's hotspot replaces the shut piece, so a press there now leads down.
  scene(5).show("clickZone");
  scene(5).hide("hatchShut");
  scene(0).show("hatchOpen");
  lvl->passAnswer(7);
}

// The camera monitor; back leads to the far wall, not to the panel.
void scene15_9::onClickZone() {
  lvl->showScene(11);
  lvl->backScene = 16;
}

}  // namespace scene15
