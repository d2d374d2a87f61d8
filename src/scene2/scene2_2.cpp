#include "scene2/scene2_2.h"

namespace scene2 {

void scene2_2::setup() {
  hide({"it1", "it2", "it3", "clickZone1", "clickZone2"});
  // Each place shows the band of the battery that went into it.
  for (const char* band : {"band1Red", "band1Blue", "band2Red", "band2Blue"}) {
    hide(band);
    showsState(band);
  }
  hide("hatchLight");
  showsState("hatchLight");
  onPress("hatchShut", [] {});  // held shut by the wall box until its dice are set
  onPress("clickZone1", &scene2_2::onClickZone1);
  onPress("clickZone2", &scene2_2::onClickZone2);
  lockedLook({"hatchShut"});
}

// Either battery fits either place.
void scene2_2::onClickZone1() {
  if (!holding(1) && !holding(2)) return;
  removeHandler("clickZone1");
  hide("clickZone1");
  show("it2");
  // Chosen before consume() spends the held item: item 1 gives red, item 2 blue.
  show(holding(1) ? "band1Red" : "band1Blue");
  consume();
  scene(0).show("it15");
  check();
}

void scene2_2::onClickZone2() {
  if (!holding(1) && !holding(2)) return;
  removeHandler("clickZone2");
  hide("clickZone2");
  show("it3");
  show(holding(1) ? "band2Red" : "band2Blue");
  consume();
  scene(0).show("it16");
  check();
}

void scene2_2::check() {
  lvl->playSound("click_object");
  // The first battery stops here after the click; the second finds it2 and it3 both shown.
  if (!visible("it2") || !visible("it3")) return;
  show("it1");
  scene(0).show("it4");
  scene(7).show("it1");
  scene(0).show("it17");
  lvl->playSound("ok");
  lvl->passAnswer(2);
}

}  // namespace scene2
