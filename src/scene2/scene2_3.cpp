#include "scene2/scene2_3.h"

namespace scene2 {

void scene2_3::setup() {
  dice.setup(*this, {.dials = {"it1", "it2", "it3", "it4"},
                     .solution = {1, 2, 5, 5},
                     .onSolved = [this] { onSolved(); }});
  clues(dice, {{5, ""}});
}

// The panel swings open; its dials keep their handler but are hidden.
void scene2_3::onSolved() {
  hide({"it1", "it2", "it3", "it4", "it5"});
  scene(11).show("it3");
  scene(11).hide("it2");
  scene(1).show({"clickZone1", "clickZone2"});
  scene(0).hide("it12");
  scene(0).show("it13");
  lvl->playSound("ok");
  lvl->passAnswer(1);
}

}  // namespace scene2
