/*
 * Setting the six dials uncovers a key, item 6; its pictures in scenes 0 and 9 appear on solving
 * and go when it is taken.
 */
#include "scene8/scene8_6.h"

namespace scene8 {

void scene8_6::setup() {
  cover("it1", "it7");  // the big dial sits over the key's socket
  onPress("it7", &scene8_6::onIt7);
  lock.setup(*this, {.dials = {"it1", "it2", "it3", "it4", "it5", "it6"},
                     .solution = {2, 1, 6, 5, 2, 4},
                     .onSolved = [this] {
                       // it1 is both the first dial and the key's cover.
                       hide("it1");
                       scene(0).show({"safeOpen", "safeKey"});
                       scene(9).show({"safeOpen", "safeKey"});
                       // The other five stay in sight, so their presses are cut off.
                       for (auto d : {"it1", "it2", "it3", "it4", "it5", "it6"}) noPresses(d);
                       lvl->playSound("ok");
                     }});
  clues(lock, {{7, "it3"}});
}

void scene8_6::onIt7() {
  removeHandler("it7");
  hide("it7");
  scene(0).hide("safeKey");
  scene(9).hide("safeKey");
  lvl->addItem(6);
}

}  // namespace scene8
