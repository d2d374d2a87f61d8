/*
 * Solving the dials uncovers it8, whose press then gives item 6; the solve also updates the hub
 * and the view at index 8.
 */
#include "scene7/scene7_2.h"

namespace scene7 {

void scene7_2::setup() {
  hide("it6");
  // it7 lies over it8, so item 6 stays out of reach until onSolved hides it7.
  cover("it7", "it8");
  for (const char* dial : {"it1", "it2", "it3", "it4", "it5"}) pressesAsWhole(dial);
  dials.setup(*this, {.dials = {"it1", "it2", "it3", "it4", "it5"},
                      .solution = {6, 8, 3, 3, 8},
                      .onSolved = [this] { onSolved(); }});
  clues(dials, {{4, "it1"}, {0, "it1"}});
  onPress("it8", &scene7_2::onIt8);
}

void scene7_2::onSolved() {
  dials.hideAll();
  hide("it7");
  show("it6");
  scene(8).hide("it12");
  scene(8).show("it11");
  scene(0).show("it13");
  scene(0).hide("it12");
  lvl->playSound("ok");
}

void scene7_2::onIt8() {
  removeHandler("it8");
  hide("it8");
  lvl->addItem(6);
}

}  // namespace scene7
