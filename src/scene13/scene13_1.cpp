#include "scene13/scene13_1.h"

#include <array>
#include <utility>

namespace scene13 {

namespace {

// Every arrow of the room and the close-up it shows; the last three lie in
// the sideboard and show once its padlock is off.
constexpr std::array<std::pair<const char*, int>, 9> arrows = {{
    {"goto1", 10},  // the light switches
    {"goto2", 8},   // the fuse box
    {"goto3", 9},   // the wall shelf
    {"goto4", 7},   // the toy racing car
    {"goto5", 5},   // the wastebasket
    {"goto6", 3},   // the exit door
    {"goto7", 13},  // the sideboard's booklet
    {"goto8", 14},  // the sideboard's track map
    {"goto9", 15},  // the sideboard's poster
}};

}  // namespace

void scene13_1::setup() {
  hide({"it2", "it4", "it5", "it9", "it10", "it12", "it13", "it15", "goto7", "goto8", "goto9"});
  // What the close-ups change and the room shows too: the rockers, the dial box,
  // the fuse box's holder, fuse and solved dials.
  for (auto name : {"switch1On", "switch2On", "boxOpen", "boxFuse", "ledgePhoto", "ledgeHolder",
                    "boxShut", "consoleDone", "barrierDown", "fuseHolder", "fusePowered",
                    "fuseSolved", "binWheel", "roomTrophy", "shelfLampOff", "shelfLampOn"})
    showsState(name);
  hide({"switch1On", "switch2On", "boxOpen", "boxFuse", "consoleDone", "fuseHolder", "fusePowered",
        "fuseSolved", "shelfLampOn"});
  for (const auto& [name, target] : arrows)
    onPress(name, std::function<void()>([this, target = target] { lvl->showScene(target); }));
  // The lit boards are only pictures; the manual hanging by the fuse box leads to it.
  onPress("boardsTap", [] {});
  onPress("noteTap", [this] { lvl->showScene(8); });
  onPress("clickZone1", &scene13_1::onClickZone1);
  onPress("clickZone2", &scene13_1::onClickZone2);
  onPress("it6", &scene13_1::onIt6);
}

void scene13_1::onClickZone2() {
  takeOut("clickZone2");
  lvl->addItem(1);
  hide("it8");
}

void scene13_1::onClickZone1() {
  takeOut("clickZone1");
  lvl->addItem(2);
  hide({"it7", "it17"});
  lvl->passAnswer(0);
}

void scene13_1::onIt6() {
  if (!holding(1)) return;
  removeHandler("it6");
  hide("it6");
  show("it5");
  consume();
  show({"goto7", "goto8", "goto9"});
  lvl->playSound("click_object");
}

}  // namespace scene13
