#include "scene8/scene8_8.h"

namespace scene8 {

void scene8_8::setup() {
  hide({"it1", "it3", "switchOn", "clothAside"});
  showsState("switchOn");
  showsState("clothAside");  // the cloth, lifted off the cells and laid aside
  onPress("clickZone1", &scene8_8::onClickZone1);
  onPress("clickZone2", &scene8_8::onClickZone2);
}

void scene8_8::onClickZone1() {
  lvl->playSound("click_object");
  hide("clickZone1");
  show("it1");
  hide("it2");
  show("clothAside");
  scene(0).hide("cloth");
  scene(0).show("clothAside");
  scene(0).show("cells");
  onPress("it1", &scene8_8::onIt1);
}

// The desk lamp: on and off on every press.
void scene8_8::onClickZone2() {
  // The visibility of it3 is the switch's state; the other two pieces follow it.
  bool on = !visible("it3");
  piece("it3").setVisible(on);
  piece("switchOn").setVisible(on);
  scene(0).piece("tableLampOn").setVisible(on);
  lvl->playSound("click_object");
}

void scene8_8::onIt1() {
  removeHandler("it1");
  hide("it1");
  scene(0).hide("cells");
  lvl->addItem(7);
  lvl->passAnswer(4);
}

}  // namespace scene8
