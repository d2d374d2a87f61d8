#include "scene11/scene11_1.h"

#include <string>

namespace scene11 {

namespace {
// goto1..goto8 and the close-up each shows.
constexpr int kArrowTargets[] = {3, 13, 1, 14, 2, 5, 7, 11};
}  // namespace

void scene11_1::setup() {
  hide({"it1", "it3", "it4", "it5", "it6", "it7"});
  // Pictures that follow the close-ups: the opened lockers and safe, the lit vending machine,
  // the solved lamp panel in the red locker.
  for (auto name : {"locker1Open", "locker2Open", "locker3Open", "safeOpen", "vendingLit",
                    "trayDriver", "panelSolved"})
    showsState(name);
  hide({"locker1Open", "locker2Open", "locker3Open", "safeOpen", "vendingLit", "trayDriver",
        "panelSolved"});
  // The screwdriver takes the hex bit: making the hex driver is a step of its own.
  lvl->addItemCombination(3, 5, 4, [this] { lvl->passAnswer(3); });
  for (int k = 0; k < 8; ++k)
    onPress("goto" + std::to_string(k + 1), [this, t = kArrowTargets[k]] { onGoto(t); });
}

void scene11_1::onGoto(int target) {
  lvl->showScene(target);
}

}  // namespace scene11
