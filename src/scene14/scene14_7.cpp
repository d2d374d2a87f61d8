/*
 * Holds two containers that open separately: it2 opens freely to show it3 and it4, while it6 needs
 * item 1 and shows it7. The contents get their press handlers only when their container opens, and
 * each gives its item once. The clickZone leads to a picture.
 */
#include "scene14/scene14_7.h"

namespace scene14 {

void scene14_7::setup() {
  showsState("dusk");  // the unlit room's dusk, gone when the lights come on
  hide({"it1", "it3", "it4", "it5", "it7"});
  // They lie shut away until their drawer or box opens.
  for (const char* name : {"it3", "it4", "it7"}) noPresses(name);
  onPress("clickZone", &scene14_7::onClickZone);
  onPress("it2", &scene14_7::onIt2);
  onPress("it6", &scene14_7::onIt6);
}

void scene14_7::onIt2() {
  removeHandler("it2");
  lvl->playSound("click_object");
  hide("it2");
  show({"it1", "it3", "it4"});
  for (const char* name : {"it3", "it4"}) piece(name).setTakesPresses(true);
  onPress("it3", &scene14_7::onIt3);
  onPress("it4", &scene14_7::onIt4);
  scene(0).hide("it8");
  scene(0).show("it9");
}

void scene14_7::onIt3() {
  removeHandler("it3");
  hide("it3");
  lvl->addItem(4);
}

void scene14_7::onIt4() {
  removeHandler("it4");
  hide("it4");
  lvl->addItem(3);
}

void scene14_7::onIt6() {
  // Without item 1 in hand the press changes nothing and can be tried again later.
  if (!holding(1)) return;
  removeHandler("it6");
  lvl->playSound("click_object");
  hide("it6");
  show({"it5", "it7"});
  consume();
  piece("it7").setTakesPresses(true);
  onPress("it7", &scene14_7::onIt7);
  scene(0).hide("it6");
  scene(0).show("it7");
}

void scene14_7::onIt7() {
  removeHandler("it7");
  hide("it7");
  lvl->addItem(9);
  lvl->passAnswer(0);
}

void scene14_7::onClickZone() {
  lvl->showScene(2);
  // 6 is this view's own index, counted from 0, so back returns here.
  lvl->backScene = 6;
}

}  // namespace scene14
