#include "scene10/scene10_10.h"

#include "frame/TwoPress.h"

namespace scene10 {

void scene10_10::setup() {
  hide({"it4", "it1", "it3", "it2", "inkReady"});
  showsState("inkReady");  // the ink taken up: the display lit blue, a sheet at the slot
  onPress("clickZone", &scene10_10::onClickZone);
  onPress("clickZone1", &scene10_10::onClickZone1);
  onPress("it2", &scene10_10::onIt2);
}

void scene10_10::onClickZone() {
  if (!holding(2)) return;
  removeHandler("clickZone");
  hide("clickZone");
  consume();
  show("it4");
  scene(0).show("it13");
  lvl->playSound("ok");
}

// The button shows with the card, but works only once the cartridge is in.
void scene10_10::onClickZone1() {
  if (!holding(6)) return;
  removeHandler("clickZone1");
  hide("clickZone1");
  show("it1");
  consume();
  scene(0).show("it12");
  // The visibility of it1 picks the callback, so it is shown above and the first press finds it.
  lockout::twoPress(*this, {.piece = "it4",
                            .marker = "it1",
                            .whileShown = [this] { onInkLoaded(); },
                            .whileHidden = [this] { onPrinted(); }});
  lvl->playSound("ok");
}

void scene10_10::onInkLoaded() {
  hide("it1");
  show("inkReady");
  scene(0).hide("it12");
  lvl->playSound("ok");
}

void scene10_10::onPrinted() {
  hide("inkReady");
  show({"it3", "it2"});
  removeHandler("it4");
  // The blank card went in: the hub's it13 stays as the rules keep it, and
  // cardFed draws the printer without it.
  scene(0).show({"it12", "cardOut", "testPage", "cardFed"});
  lvl->playSound("ok");
}

void scene10_10::onIt2() {
  removeHandler("it2");
  hide("it2");
  scene(0).hide("cardOut");
  lvl->addItem(3);
  lvl->passAnswer(4);
}

}  // namespace scene10
