#include "scene15/scene15_16.h"

namespace scene15 {

void scene15_16::setup() {
  hide({"it1", "toPassage"});
  onPress("clickZone", &scene15_16::onClickZone);
  // Once lit, the sign under the reader leads through the open passage, to the door out.
  leadsOut("toPassage", 10, "it1");
}

// The keycard powers the bookcase passage and the lights along the way out.
void scene15_16::onClickZone() {
  if (!holding(9)) return;
  takeOut("clickZone");
  show({"it1", "toPassage"});
  consume();
  scene(16).show({"it1", "it7"});
  scene(8).show("it2");
  scene(10).show("it1");
  scene(0).show("it4");
  lvl->playSound("open");
}

}  // namespace scene15
