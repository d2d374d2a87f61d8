#include "scene15/scene15_11.h"

namespace scene15 {

void scene15_11::setup() {
  hide("it1");
  onPress("it1", &scene15_11::onIt1);
}

// The passage stays open: it leads to the way out every time.
void scene15_11::onIt1() {
  lvl->showScene(6);
}

}  // namespace scene15
