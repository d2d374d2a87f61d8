#include "scene15/scene15_17.h"

namespace scene15 {

void scene15_17::setup() {
  hide({"it1", "it2", "it5", "it6", "it7", "it8"});
  for (auto name :
       {"meterLevel3", "meterLevel1", "meterLevel2", "compartmentKnob1", "compartmentKnob2"})
    showsState(name);
  hide({"meterLevel3", "compartmentKnob1", "compartmentKnob2"});
  // Frame 2 holds the sun token (item 4), frame 3 the moon token (item 3).
  // The sun belongs on the left, the moon on the right; the slots are
  // pressed through the hotspots above them.
  const std::map<int, int> frames = {{4, 2}, {3, 3}};
  const std::map<int, std::string> cues = {{4, "click_num"}, {3, "click_num"}};
  pedestal.setup(
      *this,
      {.slots = {{.piece = "it3", .via = "clickZone1", .frameOfItem = frames, .soundOfItem = cues},
                 {.piece = "it4", .via = "clickZone2", .frameOfItem = frames, .soundOfItem = cues}},
       .solution = {4, 3},
       .onSolved = [this] { onTokensPlaced(); }});
  clues(pedestal, {{16, "it3"}, {16, "it4"}});  // the sun's and the moon's dashed outlines
  onPress("clickZone3", [this] {
    lvl->showScene(15);
    lvl->backScene = 16;
  });
  onPress("clickZone4", &scene15_17::onClickZone4);
  onPress("turnRound", [this] { lvl->showScene(0); });  // back to the first wall
  onPress("clickZone5", [this] {
    lvl->showScene(8);
    lvl->backScene = 16;
  });
}

void scene15_17::onTokensPlaced() {
  takeOut("clickZone1");
  takeOut("clickZone2");
  show("it2");
  lvl->playSound("ok");
}

// To the meter machine, or to its open compartment once the meters are set.
void scene15_17::onClickZone4() {
  lvl->showScene(visible("it5") ? 3 : 14);
  lvl->backScene = 16;
}

}  // namespace scene15
