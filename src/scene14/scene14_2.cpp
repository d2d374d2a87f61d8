#include "scene14/scene14_2.h"

namespace scene14 {

void scene14_2::setup() {
  showsState("dusk");  // the unlit room's dusk, gone when the lights come on
  for (const char* dial : {"it1", "it2", "it3"}) pressesAsWhole(dial);
  lock.setup(*this, {.dials = {"it1", "it2", "it3"}, .solution = {3, 9, 2}, .onSolved = [this] {
                       onSolved();
                     }});
  clues(lock, {{6, ""}});
}

void scene14_2::onSolved() {
  for (const char* dial : {"it1", "it2", "it3"}) noPresses(dial);
  scene(0).hide("it4");
  scene(0).show("it5");
  lvl->showScene(5);
  lvl->playSound("ok");
}

}  // namespace scene14
