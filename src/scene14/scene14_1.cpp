#include "scene14/scene14_1.h"

#include <string>
#include <utility>

namespace scene14 {

void scene14_1::setup() {
  hide({"goto5", "goto6", "it2", "it3", "it5", "it9", "it10", "it12", "it13", "it14", "it15",
        "it16", "it17", "it18", "it19", "it20", "it21", "it22"});
  // Pictures that follow the room: the exit's open leaf, the status lamps that stay green.
  for (auto name : {"doorLeafOpen", "padLampDone", "consoleLampDone"}) showsState(name);
  hide({"doorLeafOpen", "padLampDone", "consoleLampDone"});
  // The rack's screen and the cabinet's wheels, as their close-ups show them.
  showsState("rackScreen");
  hide("rackScreen");
  for (int k = 1; k <= 9; ++k) showsState("cabWheel" + std::to_string(k));
  // Until the console's code is set, the cabinet sleeps: a tap answers softly.
  onPress("cabinetAsleep", [] {});
  noPresses("it11");  // the dusk over the unlit room lets every press through
  // The parts of the team photo come together in three steps.
  lvl->addItemCombination(4, 2, 6);
  lvl->addItemCombination(9, 3, 10);
  lvl->addItemCombination(10, 6, 11);
  for (auto [arrow, target] : {std::pair{"goto1", 8},
                               {"goto2", 9},
                               {"goto3", 6},
                               {"goto5", 10},
                               {"goto6", 3},
                               {"goto8", 12}})
    onPress(arrow, [this, target = target] { lvl->showScene(target); });
  onPress("goto4", &scene14_1::onGoto4);
  onPress("goto7", &scene14_1::onGoto7);
  onPress("it1", &scene14_1::onIt1);
}

void scene14_1::onIt1() {
  removeHandler("it1");
  hide("it1");
  lvl->addItem(1);
}

void scene14_1::onGoto4() {
  lvl->showScene(visible("it4") ? 1 : 5);
}

void scene14_1::onGoto7() {
  if (visible("it23")) {
    lvl->showScene(7);
    return;
  }
  lvl->win();
  lvl->passAnswer(6);
}

}  // namespace scene14
