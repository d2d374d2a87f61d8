#include "scene4/scene4_4.h"

namespace scene4 {

void scene4_4::setup() {
  hide({"it2", "booksAside"});
  showsState("booksAside");
  cover("it3", "it4");  // the closed lid lies over the green key
  cover("it3", "it5");  // ... and over the coin
  onPress("it1", &scene4_4::onIt1);
  onPress("it3", &scene4_4::onIt3);
  onPress("it4", &scene4_4::onIt4);
  onPress("it5", &scene4_4::onIt5);
}

void scene4_4::onIt1() {
  removeHandler("it1");
  hide("it1");
  scene(0).hide("it10");
  show("booksAside");  // moved aside, stacked on the floor
  scene(0).show("booksAside");
  lvl->playSound("click_object");
}

void scene4_4::onIt3() {
  lvl->showScene(7);
  lvl->backScene = 3;
}

void scene4_4::onIt4() {
  removeHandler("it4");
  hide("it4");
  lvl->addItem(6);
}

void scene4_4::onIt5() {
  removeHandler("it5");
  hide("it5");
  lvl->addItem(7);
  lvl->passAnswer(3);
}

}  // namespace scene4
