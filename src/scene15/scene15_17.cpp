#include "scene15/scene15_17.h"

namespace scene15 {

void scene15_17::setup() {
  hide({"it1", "it2", "it5", "it6", "it7", "it8"});
  // Frame 2 holds the sun token (item 4), frame 3 the moon token (item 3).
  // The slots are pressed through the hotspots above them, and filling one
  // clicks before the pair is tested.
  const std::map<int, int> frames = {{4, 2}, {3, 3}};
  const std::map<int, std::string> cues = {{4, "click_num"}, {3, "click_num"}};
  sun.setup(*this, {.piece = "it3", .frameOfItem = frames, .soundOfItem = cues, .onChange = [this] {
                      onSlotChanged();
                    }});
  moon.setup(*this,
             {.piece = "it4", .frameOfItem = frames, .soundOfItem = cues, .onChange = [this] {
                onSlotChanged();
              }});
  sun.detach();
  moon.detach();
  onPress("clickZone1", [this] { sun.press(); });
  onPress("clickZone2", [this] { moon.press(); });
  onPress("clickZone3", [this] {
    lvl->showScene(15);
    lvl->backScene = 16;
  });
  onPress("clickZone4", &scene15_17::onClickZone4);
  onPress("clickZone5", [this] {
    lvl->showScene(8);
    lvl->backScene = 16;
  });
}

// The sun token belongs on the left, the moon token on the right. A slot
// that is emptied leaves the pair unsolved, so the test never holds then.
void scene15_17::onSlotChanged() {
  if (sun.holds() != 4 || moon.holds() != 3) return;
  removeHandler("clickZone1");
  removeHandler("clickZone2");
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
