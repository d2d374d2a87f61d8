#include "scene9/scene9_5.h"

namespace scene9 {

void scene9_5::setup() {
  hide("it3");
  cover("it1", "it2");  // the shut drawer keeps the crank out of reach
  onPress("it1", &scene9_5::onIt1);
  onPress("it2", &scene9_5::onIt2);
}

void scene9_5::onIt1() {
  if (!holding(4)) return;
  removeHandler("it1");
  hide("it1");
  show("it3");
  consume();
  scene(0).hide("it9");
  scene(0).show({"it8", "drawerCrank"});
  lvl->playSound("click_object");
}

void scene9_5::onIt2() {
  removeHandler("it2");
  hide("it2");
  scene(0).hide("drawerCrank");
  lvl->addItem(6);
  lvl->passAnswer(1);
}

}  // namespace scene9
