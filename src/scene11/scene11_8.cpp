#include "scene11/scene11_8.h"

namespace scene11 {

void scene11_8::setup() {
  for (auto name : {"it1", "it2", "it3", "it4"}) pressesAsWhole(name);
  // The plate lies over the hex bit until the last screw is out.
  cover("it5", "it6");
  // And over the inner lock's blue numbers on the vent's back wall.
  cover("it5", "blueCode");
  showsState("blueCode");
  screws.setup(*this, {.pieces = {"it1", "it2", "it3", "it4"},
                       .tool = 3,
                       .sound = "do_screw",
                       .consumedWithLast = false,
                       .onDone = [this] { onDone(); }});
}

void scene11_8::onDone() {
  hide("it5");
  scene(0).show("it1");
  onPress("it6", &scene11_8::onIt6);
  lvl->playSound("ok");
}

void scene11_8::onIt6() {
  removeHandler("it6");
  hide("it6");
  lvl->addItem(5);
}

}  // namespace scene11
