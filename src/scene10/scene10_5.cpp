#include "scene10/scene10_5.h"

namespace scene10 {

namespace {
const std::vector<std::string> kButtons = {"it6", "it7", "it8", "it9", "it10", "it11"};
// The recipe card beside the oven: snowflake, drop, flame, sun, star, moon.
const std::vector<std::string> kRecipe = {"it10", "it9", "it11", "it6", "it8", "it7"};
}  // namespace

void scene10_5::setup() {
  hide({"it3", "it1", "it2", "it4", "it5", "wrongShown"});
  for (const auto& button : kButtons) {
    hide(button);
    needFrames(button, 2);
  }
  showsState("ovenSteps");   // the display's count of the recipe entered, lit once loaded
  showsState("wrongShown");  // the display refusing a wrong button
  onPress("clickZone1", &scene10_5::onClickZone1);
  onPress("clickZone2", &scene10_5::onClickZone2);
  onPress("it4", &scene10_5::onIt4);
  onPress("buttonsDark", [] {});  // unlit until the oven is loaded
  clues(pad, {{4, ""}});  // the recipe card beside the oven; the pad is set up once it is loaded
}

void scene10_5::onClickZone2() {
  if (!holding(7)) return;
  removeHandler("clickZone2");
  hide("clickZone2");
  show("it1");
  consume();
  scene(0).show("ovenIce");
  loadingTest();
}

void scene10_5::onClickZone1() {
  if (!holding(1)) return;
  removeHandler("clickZone1");
  hide("clickZone1");
  show("it3");
  consume();
  scene(0).show("it5");
  loadingTest();
}

// Every item set in sounds; the second one shuts the door and lights the buttons.
void scene10_5::loadingTest() {
  lvl->playSound("ok");
  if (!visible("it1") || !visible("it3")) return;
  show("it2");
  hide("buttonsDark");
  scene(0).show("it4");
  scene(0).hide("it3");
  for (const auto& button : kButtons) {
    show(button);
    pressesAsWhole(button);
  }
  pad.setup(*this, {.buttons = kButtons,
                    .stages = {kRecipe},
                    .onSolved = [this] { onBaked(); },
                    .display = {.count = "ovenSteps", .wrong = "wrongShown"}});
}

void scene10_5::onBaked() {
  hide({"it2", "it3"});
  show({"it4", "it5"});
  scene(0).show("it3");
  // The hub's dish (it5) gives way to the baked one that ovenDone draws,
  // still in the oven and steaming.
  scene(0).hide({"it4", "it5", "ovenIce"});
  scene(0).show({"ovenKey", "ovenDone"});
  lvl->playSound("oven");
}

void scene10_5::onIt4() {
  removeHandler("it4");
  hide("it4");
  scene(0).hide("ovenKey");
  lvl->addItem(8);
  lvl->passAnswer(2);
}

}  // namespace scene10
