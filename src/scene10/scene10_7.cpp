#include "scene10/scene10_7.h"

#include <iterator>

namespace scene10 {

namespace {
const char* const kDials[] = {"it3", "it4", "it5", "it6"};
}

void scene10_7::setup() {
  hide({"it1", "it2", "it3", "it4", "it5", "it6"});
  onPress("clickZone", &scene10_7::onClickZone);
  // The power switch only shows the power: green once both fuses are in; a tap changes nothing.
  hide("powerLit");
  showsState("powerLit");
  onPress("powerButton", [] {});
  clues(dials, {{9, "it3"}});  // the printed test page; the dials are set up once the box is open
}

void scene10_7::onClickZone() {
  if (holding(9)) {
    show("it1");
    scene(0).show("boxFuseYellow");
  } else if (holding(10)) {
    show("it2");
    scene(0).show("boxFuseBlue");
  } else {
    return;
  }
  consume();
  if (!visible("it1") || !visible("it2")) return;
  removeHandler("clickZone");
  hide("clickZone");
  show("powerLit");
  scene(0).show("boxLit");
  for (const char* dial : kDials) {
    show(dial);
    pressesAsWhole(dial);
  }
  dials.setup(*this, {.dials = std::vector<std::string>(std::begin(kDials), std::end(kDials)),
                      .solution = {1, 3, 5, 6},
                      .onSolved = [this] { onSolved(); }});
  lvl->playSound("ok");
}

void scene10_7::onSolved() {
  dials.detach();
  // The hub's goto1 led to this box, so once solved it can no longer be entered from there.
  scene(0).hide({"goto1", "it15"});
  scene(0).show("gotoWin");
  lvl->showScene(0);
  lvl->playSound("open");
}

}  // namespace scene10
