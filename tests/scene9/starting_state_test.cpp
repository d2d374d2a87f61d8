// Level 9 must open unsolved: the pin board and the panel of eleven dials
// stand off their solutions, and the panel's dials stand where the room
// places them (the sixth must pass its last frame to reach 1).
#include <gtest/gtest.h>

#include <sstream>

#include "app/play/Script.h"
#include "frame/Game.h"
#include "frame/Level.h"
#include "frame/Scene.h"

namespace {

TEST(Level9Start, PinsAndPanelStandOffTheirSolutions) {
  lockout::Game game;
  std::ostringstream trace;
  lockout::ScriptRunner run(game, trace);
  run.run("level 9");
  lockout::Level& lvl = *game.level();

  auto& viewer = lvl.returnScene(13);
  const int pinSolution[9] = {-90, 180, 90, -90, 180, -90, -90, 180, 180};
  int pinsRight = 0;
  for (int i = 0; i < 9; ++i)
    pinsRight += viewer.piece("pin" + std::to_string(i + 1)).rotation() == pinSolution[i];
  EXPECT_LT(pinsRight, 9);

  auto& panel = lvl.returnScene(11);
  const int start[11] = {1, 1, 1, 2, 1, 4, 7, 1, 4, 4, 6};
  for (int i = 0; i < 11; ++i)
    EXPECT_EQ(panel.frame("it" + std::to_string(i + 1)), start[i]) << "dial " << i + 1;
  EXPECT_GE(panel.piece("it6").frameCount(), 4);
}

}  // namespace
