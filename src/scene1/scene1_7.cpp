#include "scene1/scene1_7.h"

#include "frame/Game.h"
#include "scene1/scene1_4.h"

namespace scene1 {

void scene1_7::setup() {
  lock.setup(*this, {.dials = {"it1", "it2", "it3"}, .solution = {2, 5, 3}, .onSolved = [this] {
                       onSolved();
                     }});
  clues(lock, {{1, ""}});
}

// The dials keep their handler, but the only way in (the box's clickZone) closes.
void scene1_7::onSolved() {
  scene(3).hide({"clickZone", "it1"});
  scene(3).show("it2");
  scene(9).show("it1");
  scene(9).hide("it2");
  scene(0).show("it7");
  scene(0).hide("it8");
  lvl->showScene(3);
  lvl->backScene = 9;
  lvl->playSound("ok");
  lvl->returnScene<scene1_4>(3).flag = false;
  hint(flag, 10, true, lockout::Game::instance().language);
}

}  // namespace scene1
