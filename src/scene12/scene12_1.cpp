#include "scene12/scene12_1.h"

namespace scene12 {

namespace {
struct Arrow {
  const char* hotspot;
  int scene;
};
// The hub's arrows and the close-ups they show; back always leads here. The
// screen leads where the projector's arrow does: both stand in that close-up.
constexpr Arrow arrows[] = {{"goto1", 8}, {"goto2", 6}, {"goto3", 2},     {"goto4", 5},
                            {"goto5", 4}, {"goto6", 7}, {"gotoScreen", 6}};
}  // namespace

void scene12_1::setup() {
  hide({"it3", "it4", "it5", "it6", "it7", "it8", "it9", "it11", "it14", "it17", "goto6"});
  // Pictures that follow the close-ups: the open exit and drawer, the projected plan,
  // the fuse board once lit, the box's dials, key and the pushpin beside it.
  for (auto name : {"doorOpen", "drawerOpen", "screenPlan", "boxKey", "boxPin", "boxDials",
                    "boardLit", "meterSlider2", "meterSlider3", "meterSlider4", "meterSlider5"})
    showsState(name);
  hide({"doorOpen", "drawerOpen", "screenPlan", "boxDials", "boardLit"});
  lvl->addItemCombination(3, 1, 4, [this] { onCut(); });
  lvl->addItemCombination(3, 2, 5, [this] { onCut(); });
  lvl->addItemCombination(4, 5, 6);
  for (const Arrow& a : arrows) {
    int target = a.scene;
    onPress(a.hotspot, [this, target] { lvl->showScene(target); });
  }
  onPress("it1", &scene12_1::onIt1);
  onPress("it2", &scene12_1::onIt2);
  onPress("it7", &scene12_1::onIt7);
  onPress("it10", &scene12_1::onIt10);
  onPress("goto7", &scene12_1::onGoto7);
}

// The first cut hands the cutter back; the second uses it up.
void scene12_1::onCut() {
  if (knifeNum.spend()) lvl->addItem(3);
}

void scene12_1::onIt1() {
  removeHandler("it1");
  hide("it1");
  lvl->addItem(2);
}

void scene12_1::onIt2() {
  removeHandler("it2");
  hide("it2");
  lvl->addItem(1);
}

void scene12_1::onIt7() {
  removeHandler("it7");
  hide("it7");
  lvl->addItem(9);
  lvl->passAnswer(4);
}

void scene12_1::onIt10() {
  if (!holding(7)) return;
  removeHandler("it10");
  hide("it10");
  consume();
  show({"it4", "it6", "goto6"});
  lvl->playSound("balloon");
}

// The exit: to the card reader while it shows red, out once it is open.
void scene12_1::onGoto7() {
  if (visible("it18")) {
    lvl->showScene(3);
    return;
  }
  lvl->win();
  lvl->passAnswer(7);
}

}  // namespace scene12
