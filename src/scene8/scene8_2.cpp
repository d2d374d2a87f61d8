/*
 * Four dials guard item 1: solving them hides the dials and the lid, and the lid is what covers
 * it6 until then.
 */
#include "scene8/scene8_2.h"

namespace scene8 {

void scene8_2::setup() {
  hide("it7");
  cover("it5", "it6");  // the closed lid lies over the bulb
  for (auto d : {"it1", "it2", "it3", "it4"}) pressesAsWhole(d);
  onPress("it6", &scene8_2::onIt6);
  lock.setup(*this,
             {.dials = {"it1", "it2", "it3", "it4"}, .solution = {3, 1, 2, 4}, .onSolved = [this] {
                hide({"it1", "it2", "it3", "it4", "it5"});
                show("it7");
                // The hub shows the box as two pieces, so one must go as the other comes.
                scene(0).hide("it1");
                scene(0).show("it2");
                lvl->playSound("ok");
              }});
  clues(lock, {{4, ""}});
}

void scene8_2::onIt6() {
  removeHandler("it6");
  hide("it6");
  lvl->addItem(1);
  lvl->passAnswer(0);
}

}  // namespace scene8
