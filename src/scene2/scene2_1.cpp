#include "scene2/scene2_1.h"

namespace scene2 {

void scene2_1::setup() {
  hide({"it1", "it2", "it3", "it4", "it11", "it13", "it14", "it15", "it16", "it17"});
  // it5..it8 copy the frames of the cabinet's four shape dials.
  for (auto dial : {"it5", "it6", "it7", "it8"}) needFrames(dial, 4);
  // The lamp's hatch and the wall box's dice, as up close.
  for (auto shows : {"lampHatchOpen", "die1", "die2", "die3", "die4"}) showsState(shows);
  hide("lampHatchOpen");
  const int targets[] = {13, 11, 6, 3, 9, 10, 1, 7};
  for (int k = 1; k <= 8; ++k) {
    int target = targets[k - 1];
    onPress("goto" + std::to_string(k), [this, target] { onGoto(target); });
  }
}

void scene2_1::onGoto(int scene) {
  lvl->showScene(scene);
  lvl->backScene = 0;
}

}  // namespace scene2
