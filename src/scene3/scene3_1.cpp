#include "scene3/scene3_1.h"

#include <utility>

namespace scene3 {

void scene3_1::setup() {
  hide({"it1", "it2", "it3", "it4", "it5", "it6", "it7"});
  // What the close-ups change, drawn here too; they take no presses.
  for (const char* shows : {"drawerOpen", "keyBoxOpen", "keyBoxKey", "panelGreen", "noteCard"}) {
    hide(shows);
    showsState(shows);
  }
  cover("goto2", "gotoWin");
  // Arrows that always lead to the same close-up.
  for (auto [arrow, target] : {std::pair{"goto1", 5},
                               {"goto2", 2},
                               {"goto4", 7},
                               {"goto5", 4},
                               {"goto6", 6},
                               {"goto7", 8}})
    onPress(arrow, [this, target = target] { lvl->showScene(target); });
  onPress("goto3", &scene3_1::onGoto3);
  onPress("gotoWin", &scene3_1::onGotoWin);
  onPress("bucket", [] {});  // an empty bucket and a mop: nothing in them
}

void scene3_1::onGoto3() {
  lvl->showScene(visible("it2") ? 1 : 3);
}

void scene3_1::onGotoWin() {
  lvl->win();
  lvl->passAnswer(5);
}

}  // namespace scene3
