#include "scene15/scene15_13.h"

namespace scene15 {

void scene15_13::setup() {
  hide({"it1", "it2", "it3", "it6"});
  cover("it4", "it5");  // the lid lies over the brass key
  onPress("it7", &scene15_13::onIt7);
  onPress("clickZone1", &scene15_13::onClickZone1);
  onPress("clickZone2", &scene15_13::onClickZone2);
  onPress("clickZone3", &scene15_13::onClickZone3);
  knobs.setup(*this, {.dials = {"it1", "it2", "it3"}, .solution = {2, 3, 2}, .onSolved = [this] {
                        onSolved();
                      }});
  clues(knobs, {{3, ""}});
  knobs.detach();  // each knob turns once it is in its socket
}

void scene15_13::onIt7() {
  removeHandler("it7");
  hide("it7");
  scene(0).hide("consoleKey");
  lvl->addItem(1);
  lvl->passAnswer(0);
}

void scene15_13::place(const char* zone, const char* dial) {
  takeOut(zone);
  show(dial);
  scene(0).show(std::string("consoleKnob") + dial[2]);  // the room's console shows it in
  consume();
  knobs.attach(dial);
}

// Either black knob fits either black socket; only the first plays a cue.
void scene15_13::onClickZone1() {
  if (!holding(6) && !holding(7)) return;
  place("clickZone1", "it1");
  lvl->playSound("ok");
}

void scene15_13::onClickZone2() {
  if (!holding(6) && !holding(7)) return;
  place("clickZone2", "it2");
}

void scene15_13::onClickZone3() {
  if (!holding(5)) return;
  place("clickZone3", "it3");
}

void scene15_13::onSolved() {
  knobs.detach();
  hide({"it3", "it4"});
  show({"it6", "it5"});
  scene(0).show("consoleLidOpen");
  onPress("it5", &scene15_13::onIt5);
  lvl->playSound("ok");
}

void scene15_13::onIt5() {
  removeHandler("it5");
  hide("it5");
  lvl->addItem(8);
  lvl->passAnswer(4);
}

}  // namespace scene15
