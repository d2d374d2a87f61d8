#include "scene9/scene9_11.h"

namespace scene9 {

void scene9_11::setup() {
  hide("it2");
  cover("it1", "it3");  // the shut lid and its lock lie over the filter
  cover("clickZone", "it3");
  onPress("clickZone", &scene9_11::onClickZone);
  onPress("it3", &scene9_11::onIt3);
}

void scene9_11::onClickZone() {
  lvl->showScene(1);
}

void scene9_11::onIt3() {
  removeHandler("it3");
  hide("it3");
  scene(0).hide("hubFilter");
  lvl->addItem(5);
  lvl->passAnswer(5);
}

}  // namespace scene9
