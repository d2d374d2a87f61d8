#include "scene5/scene5_3.h"

namespace scene5 {

void scene5_3::setup() {
  onPress("it1", &scene5_3::onIt1);
  // The markers on the tray only write: a tap there changes nothing.
  onPress("trayMarkers", [] {});
}

void scene5_3::onIt1() {
  if (!holding(4)) return;
  removeHandler("it1");
  hide("it1");
  consume();
  scene(0).hide("it8");
  scene(0).gotoFrame("goto8", 2);  // the board has shown all it had: no marker
  lvl->playSound("ok");
  lvl->passAnswer(3);
}

}  // namespace scene5
