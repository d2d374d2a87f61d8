/*
 * Setting the dials to 4, 7, 1, 2 clears away lid and dials, so the battery beneath can be taken
 * as item 5.
 */
#include "scene8/scene8_13.h"

namespace scene8 {

void scene8_13::setup() {
  hide("it6");
  cover("it5", "it7");  // the closed lid lies over the battery
  for (auto d : {"it1", "it2", "it3", "it4"}) pressesAsWhole(d);
  onPress("it7", &scene8_13::onIt7);
  lock.setup(*this,
             {.dials = {"it1", "it2", "it3", "it4"}, .solution = {4, 7, 1, 2}, .onSolved = [this] {
                hide({"it1", "it2", "it3", "it4", "it5"});
                show("it6");
                // Indexes count from zero: scene(6) is scene8_7, scene(0) the room.
                scene(6).hide("it3");
                scene(6).show("deskBoxLid");
                scene(0).hide("deskBoxShut");
                scene(0).show("deskBoxOpen");
                lvl->playSound("ok");
              }});
  clues(lock, {{15, ""}});
}

void scene8_13::onIt7() {
  removeHandler("it7");
  hide("it7");
  lvl->addItem(5);
  // Solving doesn't touch this piece; it goes when the battery is taken.
  scene(6).hide("it4");
  lvl->passAnswer(1);
}

}  // namespace scene8
