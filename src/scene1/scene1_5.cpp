#include "scene1/scene1_5.h"

#include "scene1/scene1_1.h"

namespace scene1 {

void scene1_5::setup() {
  hide({"it1", "it3"});
  showsState("it3");  // the broken pieces
  onPress("it2", &scene1_5::onIt2);
  onPress("it1", &scene1_5::onIt1);
}

void scene1_5::onIt2() {
  if (!holding(2)) return;
  consume();
  hide("it2");
  show({"it3", "it1"});
  scene(7).hide("it1");
  scene(7).show("it2");
  scene(0).show("it3");
  scene(0).hide("it4");
  lvl->returnScene<scene1_1>(0).flag2 = false;
  lvl->playSound("broken_pig");
}

void scene1_5::onIt1() {
  hide("it1");
  scene(7).gotoFrame("clickZone", 2);  // nothing left here: the ways in lose their markers
  scene(0).gotoFrame("goto2", 2);
  lvl->addItem(3);
  lvl->passAnswer(2);
}

}  // namespace scene1
