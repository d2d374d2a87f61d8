/*
 * A four-dial lock whose solving opens the box at index 10 and then shows it.
 */
#include "scene9/scene9_2.h"

namespace scene9 {

void scene9_2::setup() {
  for (auto d : {"it1", "it2", "it3", "it4"}) pressesAsWhole(d);
  lock.setup(*this,
             {.dials = {"it1", "it2", "it3", "it4"}, .solution = {3, 5, 1, 9}, .onSolved = [this] {
                lock.detach();
                auto& box = scene(10);
                box.hide("it1");
                box.show("it2");
                // Both it1 and clickZone cover the filter in that scene, so both must go before it
                // can be taken.
                box.hide("clickZone");
                scene(0).hide("it2");
                scene(0).show({"it1", "hubFilter"});
                lvl->showScene(10);
                lvl->playSound("ok");
              }});
  clues(lock, {{5, ""}});
}

}  // namespace scene9
