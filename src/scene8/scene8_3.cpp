#include "scene8/scene8_3.h"

namespace scene8 {

void scene8_3::setup() {
  hide({"it1", "it2"});
  onPress("it1", &scene8_3::onIt1);
  // The shut hatch opens only by the cabinet's dials: its handle gives nothing.
  onPress("hatchShut", [] {});
  lockedLook({"hatchShut"});
}

void scene8_3::onIt1() {
  removeHandler("it1");
  hide("it1");
  lvl->addItem(3);
}

}  // namespace scene8
