#include "scene13/scene13_5.h"

namespace scene13 {

void scene13_5::setup() {
  hide("it6");
  for (auto dial : {"it1", "it2", "it3", "it4"}) pressesAsWhole(dial);
  dials.setup(*this, {.dials = {"it1", "it2", "it3", "it4"},
                      .solution = {7, 3, 2, 5},
                      .onSolved = [this] { onSolved(); },
                      .afterStep = [this](lockout::Clip& dial) { showOnShelf(dial); }});
  clues(dials, {{9, "it6"}});
  cover("it5", "it7");  // the closed lid hides the fuse
  noPresses("it7");     // ... which can be taken only once the code is in
  onPress("it7", &scene13_5::onIt7);
}

// The shelf shows the box's windows as the wheels stand.
void scene13_5::showOnShelf(lockout::Clip& dial) {
  scene(9).gotoFrame(std::string("boxDigit") + dial.name().back(), dial.frame());
}

// The box opens; the way here from the shelf closes behind the player.
void scene13_5::onSolved() {
  for (auto dial : {"it1", "it2", "it3", "it4"}) noPresses(dial);
  hide({"it1", "it2", "it3", "it4", "it5"});
  show("it6");
  piece("it7").setTakesPresses(true);
  scene(9).hide({"it4", "boxDigit1", "boxDigit2", "boxDigit3", "boxDigit4"});
  scene(9).show({"it2", "it3"});
  scene(0).hide("boxShut");
  scene(0).show({"boxOpen", "boxFuse"});
  lvl->playSound("ok");
}

void scene13_5::onIt7() {
  removeHandler("it7");
  hide("it7");
  lvl->addItem(3);
  scene(9).hide("it3");
  scene(0).hide("boxFuse");
  lvl->passAnswer(6);
}

}  // namespace scene13
