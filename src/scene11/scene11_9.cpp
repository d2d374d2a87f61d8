#include "scene11/scene11_9.h"

namespace scene11 {

using lockout::FrameRule;

void scene11_9::setup() {
  hide({"LED2", "LED3", "LED4", "LED5", "LED6"});  // dial 1 starts on its own number
  // The outer lock's red numbers are printed under the dials: they show once the dials drop.
  hide({"redCode", "panelDone"});
  showsState("redCode");
  showsState("panelDone");
  for (auto name : {"it1", "it2", "it3", "it4", "it5", "it6"}) pressesAsWhole(name);
  // Lamps 2, 3, 5 and 6 lit, lamps 1 and 4 dark: all six lit is not it.
  panel.setup(*this, {.dials = {"it1", "it2", "it3", "it4", "it5", "it6"},
                      .solution = {FrameRule::anyBut(1), 2, 3, FrameRule::anyBut(4), 5, 6},
                      .onSolved = [this] { onSolved(); },
                      .lamps = true});
  clues(panel, {{2, "it7"}});
  needFrames("it1", 6);
  needFrames("it4", 6);
}

void scene11_9::onSolved() {
  panel.detach();
  panel.hideAll();
  show({"redCode", "panelDone"});
  for (int view : {0, 3}) scene(view).show("panelSolved");  // the locker row shows it lit
  lvl->playSound("ok");
  lvl->passAnswer(6);
}

}  // namespace scene11
