#include "scene15/scene15_1.h"

namespace scene15 {

void scene15_1::setup() {
  // it5 and it6 stay hidden for good; it7 (the bookcase's books) is only art.
  hide({"it1", "it2", "it3", "it4", "it5", "it6"});
  // Pictures that follow the close-ups: the console's knobs and small key, the open drawer
  // and hatch, the desk box's lid and its meter.
  for (auto name : {"consoleKnob1", "consoleKnob2", "consoleKnob3", "consoleKey", "deskDrawerOpen",
                    "hatchOpen", "consoleLidOpen", "plantKnob", "boxLidOpen", "boxMeter"})
    showsState(name);
  hide({"consoleKnob1", "consoleKnob2", "consoleKnob3", "deskDrawerOpen", "hatchOpen",
        "consoleLidOpen", "boxLidOpen", "boxMeter"});
  const int targets[] = {4, 16, 10, 1, 2, 12, 5};
  for (int k = 1; k <= 7; ++k) {
    int target = targets[k - 1];
    onPress("goto" + std::to_string(k), [this, target] { onGoto(target); });
  }
}

// No back target: the back control leads to the hub.
void scene15_1::onGoto(int scene) {
  lvl->showScene(scene);
}

}  // namespace scene15
