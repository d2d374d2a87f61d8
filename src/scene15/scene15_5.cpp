#include "scene15/scene15_5.h"

namespace scene15 {

namespace {
const char* const kDials[] = {"it4", "it5", "it6", "it7", "it8", "it9", "it10", "it11"};
const int kStart[] = {1, 1, 2, 2, 4, 4, 3, 3};
}  // namespace

void scene15_5::setup() {
  hide({"it1", "it2", "it3", "it4", "it5", "it6", "it7", "it8", "it9", "it10", "it11"});
  onPress("clickZone", &scene15_5::onClickZone);
  dials.setup(*this, {.dials = {"it4", "it5", "it6", "it7", "it8", "it9", "it10", "it11"},
                      .solution = {4, 4, 3, 3, 1, 1, 2, 2},
                      .onSolved = [this] { onSolved(); }});
  clues(dials, {{10, ""}, {0, "it7"}});
  dials.detach();  // the dials take presses once the lid is open
  for (int i = 0; i < 8; ++i) needFrames(kDials[i], kStart[i]);
}

// The small key opens the lid; the dials inside start where the box left them.
void scene15_5::onClickZone() {
  if (!holding(1)) return;
  takeOut("clickZone");
  show("it1");
  scene(0).show("boxLidOpen");
  consume();
  lvl->playSound("ok");
  for (int i = 0; i < 8; ++i) {
    show(kDials[i]);
    gotoFrame(kDials[i], kStart[i]);
    dials.attach(kDials[i]);
  }
}

void scene15_5::onSolved() {
  dials.detach();
  show({"it2", "it3"});
  scene(0).show("boxMeter");
  onPress("it3", &scene15_5::onIt3);
  lvl->playSound("ok");
}

void scene15_5::onIt3() {
  removeHandler("it3");
  hide("it3");
  lvl->addItem(2);
  lvl->passAnswer(1);
  scene(0).show("it2");
  scene(0).hide("boxMeter");
}

}  // namespace scene15
