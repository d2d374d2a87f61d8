/*
 * Mirrors the cabinet's state in the shelf view and leads into the cabinet, whose opened door
 * clears this scene's hint flag.
 */
#include "scene1/scene1_2.h"

#include "frame/Game.h"

namespace scene1 {

void scene1_2::setup() {
  hide({"it4", "cabinetDoorOpen", "lockCard", "plateDown"});
  for (const char* shows : {"cabinetDoorOpen", "lockCard", "plateDown"}) showsState(shows);
  onPress("goto3", &scene1_2::onGoto3);
}

void scene1_2::onGoto3() {
  lvl->showScene(2);
  lvl->backScene = 1;
  hint(flag, 6, false, lockout::Game::instance().language);
}

}  // namespace scene1
