#include "scene8/scene8_1.h"

#include <array>
#include <string>

#include "scene8/LampSigns.h"

namespace scene8 {

namespace {
// goto1 ... goto12: the scene index each arrow shows.
constexpr std::array<int, 12> kArrowTargets = {1, 9, 4, 3, 5, 15, 6, 8, 2, 14, 7, 16};
}  // namespace

void scene8_1::setup() {
  hide({"it2", "it3", "it5", "it6", "it7", "it9"});
  // Pictures of what was changed in the close-ups; they take no presses.
  for (auto p : {"deskBoxShut", "deskBoxOpen", "deskBulb", "deskLit", "windowLit", "safeOpen",
                 "safeKey", "panelKey", "hatchOpen", "doorOpen", "tableLampOn", "cells", "cloth",
                 "clothAside", "plateLit", "binBulb"})
    showsState(p);
  hide({"deskBoxOpen", "deskBulb", "deskLit", "windowLit", "safeOpen", "safeKey", "panelKey",
        "hatchOpen", "doorOpen", "tableLampOn", "cells", "clothAside", "plateLit"});
  declareLampSigns(*this);
  for (size_t i = 0; i < kArrowTargets.size(); ++i)
    onPress("goto" + std::to_string(i + 1), &scene8_1::onGoto);
  onPress("it5", &scene8_1::onIt5);
  // The battery case and two cells make a battery.
  lvl->addItemCombination(3, 7, 5, [this] { lvl->passAnswer(6); });
}

void scene8_1::onGoto(lockout::Clip& arrow) {
  int n = std::stoi(arrow.name().substr(4));
  lvl->showScene(kArrowTargets[static_cast<size_t>(n - 1)]);
}

void scene8_1::onIt5() {
  lvl->showScene(10);
}

}  // namespace scene8
