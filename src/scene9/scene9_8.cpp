/*
 * Opens the safe once the four dials are solved, then gives item 8 for one press on it7.
 */
#include "scene9/scene9_8.h"

namespace scene9 {

void scene9_8::setup() {
  hide("it6");
  cover("it5", "it7");  // the safe's door lies over the key card
  for (auto d : {"it1", "it2", "it3", "it4"}) pressesAsWhole(d);
  lock.setup(*this,
             {.dials = {"it1", "it2", "it3", "it4"}, .solution = {8, 6, 7, 8}, .onSolved = [this] {
                lock.detach();
                hide({"it1", "it2", "it3", "it4", "it5"});
                show("it6");
                scene(0).show({"floorSafeOpen", "floorSafeCard"});
                // Bound only here, so it7 gives nothing before the dials are solved.
                onPress("it7", &scene9_8::onIt7);
                lvl->playSound("ok");
              }});
  clues(lock, {{8, ""}});
}

void scene9_8::onIt7() {
  // Dropping the handler keeps a second press from giving item 8 twice.
  removeHandler("it7");
  hide("it7");
  scene(0).hide("floorSafeCard");
  lvl->addItem(8);
}

}  // namespace scene9
