#include "scene5/scene5_6.h"

namespace scene5 {

void scene5_6::setup() {
  hide({"it1", "it3", "shapesSolved"});
  showsState("shapesSolved");  // the dials as set, once they are out of reach
  for (auto name : {"it4", "it5", "it6", "it7"}) {
    pressesAsWhole(name);
    cover("it2", name);  // the closed door keeps the dials out of reach
  }
  cover("it9", "it8");  // the closed box over the key
  cover("it2", "it8");  // and the door over both
  dials.setup(*this, {.dials = {"it4", "it5", "it6", "it7"},
                      .solution = {4, 2, 1, 3},
                      .onSolved = [this] { onDialsSolved(); }});
  clues(dials, {{2, ""}});
  onPress("it2", &scene5_6::onIt2);
  onPress("it8", &scene5_6::onIt8);
}

void scene5_6::onIt2() {
  if (!holding(6)) return;
  removeHandler("it2");
  hide("it2");
  show("it1");
  consume();
  scene(0).show("it1");
  scene(0).hide("it2");
  lvl->playSound("click_object");
}

void scene5_6::onDialsSolved() {
  hide({"it4", "it5", "it6", "it7", "it9"});
  show({"it3", "shapesSolved"});
  scene(0).show({"it3", "lockerShapes"});
  lvl->playSound("ok");
}

void scene5_6::onIt8() {
  removeHandler("it8");
  hide("it8");
  lvl->addItem(8);
}

}  // namespace scene5
