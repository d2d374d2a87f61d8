#include "scene5/scene5_5.h"

namespace scene5 {

void scene5_5::setup() {
  hide({"it6", "dialsSolved"});
  showsState("dialsSolved");  // the dials as set, once they are out of reach
  for (auto name : {"it1", "it2", "it3", "it4", "it7", "it8", "it9"}) pressesAsWhole(name);
  cover("it10", "it11");  // the closed compartment over the key
  needFrames("it7", 4);   // the dials' handler comes with the last screw
  needFrames("it8", 9);
  needFrames("it9", 6);
  screws.setup(*this, {.pieces = {"it1", "it2", "it3", "it4"}, .tool = 5, .onDone = [this] {
                         onScrewsOut();
                       }});
  onPress("it11", &scene5_5::onIt11);
  clues(dials, {{0, ""}});  // the hub calendar; the dials are set up once the plate is off
}

void scene5_5::onScrewsOut() {
  hide("it5");
  scene(3).hide("it4");
  scene(0).hide("it12");
  lvl->playSound("ok");
  dials.setup(*this, {.dials = {"it7", "it8", "it9"}, .solution = {4, 9, 6}, .onSolved = [this] {
                        onDialsSolved();
                      }});
}

// The dials keep their handler; hidden, they take no more presses.
void scene5_5::onDialsSolved() {
  hide({"it10", "it7", "it8", "it9"});
  show({"it6", "dialsSolved"});
  scene(3).show("it6");
  scene(3).hide("it5");
  scene(0).show("it13");
  scene(0).hide("it14");
  lvl->playSound("ok");
}

void scene5_5::onIt11() {
  removeHandler("it11");
  hide("it11");
  lvl->addItem(6);
  scene(3).hide("it7");
  scene(0).hide("it15");
  lvl->passAnswer(5);
}

}  // namespace scene5
