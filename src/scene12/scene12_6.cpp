#include "scene12/scene12_6.h"

namespace scene12 {

void scene12_6::setup() {
  hide({"it1", "it6", "it7", "it9", "it10", "it11"});
  for (auto name : {"it3", "it4", "it5", "it6"}) noPresses(name);
  needFrames("it9", 8);  // the dials' handlers come with the solved knobs
  needFrames("it10", 3);
  needFrames("it11", 3);
  onPress("it2", &scene12_6::onIt2);
  onPress("clickZone", &scene12_6::onClickZone);
  // Until the third knob is in, the two on the plate are stuck: a tap answers softly.
  onPress("knobsDead", [] {});
  showsState("dialsSolved");
  hide("dialsSolved");
  knobs.setup(*this, {.tiles = {"it4", "it5", "it6"},
                      .solution = {-90, 90, -90},
                      .onSolved = [this] { onKnobsSolved(); }});
  clues(knobs, {{0, "it19"}});
  clues(dials, {{0, "it13"}});  // the clock; the dials are set up once the knobs are right
}

void scene12_6::onIt2() {
  removeHandler("it2");
  hide("it2");
  scene(0).hide("boxPin");
  lvl->addItem(7);
  lvl->passAnswer(0);
}

void scene12_6::onClickZone() {
  if (!holding(10)) return;
  removeHandler("clickZone");
  hide({"clickZone", "knobsDead"});
  show("it6");
  consume();
  for (auto name : {"it6", "it5", "it4"}) piece(name).setTakesPresses(true);
  scene(0).show("it14");
  lvl->playSound("ok");
}

void scene12_6::onKnobsSolved() {
  knobs.detach();
  hide({"it3", "it4", "it5", "it6"});
  for (auto name : {"it9", "it10", "it11"}) {
    show(name);
    pressesAsWhole(name);
  }
  scene(0).hide({"it14", "it15"});
  scene(0).show("boxDials");
  // The targets 8, 3 and 3 equal the numbers given to needFrames in setup, so keep the two in
  // step.
  dials.setup(*this, {.dials = {"it9", "it10", "it11"}, .solution = {8, 3, 3}, .onSolved = [this] {
                        onDialsSolved();
                      }});
  lvl->playSound("ok");
}

void scene12_6::onDialsSolved() {
  dials.detach();
  hide({"it8", "it9", "it10", "it11"});
  show({"it7", "dialsSolved"});
  scene(0).show("it17");
  scene(0).hide("boxDials");
  scene(0).hide("it16");
  onPress("it12", &scene12_6::onIt12);
  lvl->playSound("ok");
}

void scene12_6::onIt12() {
  removeHandler("it12");
  hide("it12");
  scene(0).hide("boxKey");
  lvl->addItem(11);
  lvl->passAnswer(6);
}

}  // namespace scene12
