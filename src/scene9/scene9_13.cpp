/*
 * Gives items 4 and 3, once each, from behind a door whose press leads to index 6.
 */
#include "scene9/scene9_13.h"

namespace scene9 {

void scene9_13::setup() {
  hide("it2");
  cover("it1", "it3");  // the shut door lies over both items
  cover("it1", "it4");
  onPress("it1", &scene9_13::onIt1);
  onPress("it3", &scene9_13::onIt3);
  onPress("it4", &scene9_13::onIt4);
}

void scene9_13::onIt1() {
  lvl->showScene(6);
  lvl->backScene = 12;
}

void scene9_13::onIt3() {
  removeHandler("it3");
  hide("it3");
  lvl->addItem(4);
}

void scene9_13::onIt4() {
  removeHandler("it4");
  hide("it4");
  lvl->addItem(3);
  // Of the two items, only the slide frame reports an answer.
  lvl->passAnswer(0);
}

}  // namespace scene9
