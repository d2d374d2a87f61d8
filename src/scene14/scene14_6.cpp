#include "scene14/scene14_6.h"

namespace scene14 {

void scene14_6::setup() {
  showsState("dusk");  // the unlit room's dusk, gone when the lights come on
  onPress("it1", &scene14_6::onIt1);
  onPress("it2", &scene14_6::onIt2);
}

void scene14_6::onIt1() {
  removeHandler("it1");
  hide("it1");
  lvl->addItem(5);
  lvl->passAnswer(2);
}

void scene14_6::onIt2() {
  removeHandler("it2");
  hide("it2");
  lvl->addItem(12);
}

}  // namespace scene14
