#include "scene3/scene3_9.h"

namespace scene3 {

void scene3_9::setup() {
  for (const char* dial : {"it2", "it3", "it4", "it5"}) {
    pressesAsWhole(dial);
    cover("clickZone", dial);  // the cover plate keeps the dials out of reach
  }
  onPress("clickZone", &scene3_9::onClickZone);
  hide("panelGreen");
  showsState("panelGreen");
  // The dials keep their handlers after the solution; the only way in closes.
  dials.setup(*this, {.dials = {"it2", "it3", "it4", "it5"},
                      .solution = {4, 3, 3, 2},
                      .onSolved = [this] { onSolved(); }});
  clues(dials, {{4, "it1"}});
}

void scene3_9::onClickZone() {
  if (!holding(3)) return;
  removeHandler("clickZone");
  hide({"clickZone", "it1"});
  scene(0).show("it4");
  consume();
  lvl->playSound("click_object");
}

void scene3_9::onSolved() {
  scene(0).hide("goto7");
  show("panelGreen");
  scene(0).show({"panelGreen", "keyBoxOpen", "keyBoxKey"});
  scene(6).show({"it2", "panelSet"});  // the box opens where the code is seen accepted
  lvl->showScene(6);
  lvl->playSound("ok");
  lvl->passAnswer(4);
}

}  // namespace scene3
