// The wall pad of the security office writes one developer line per press to
// the debug log: 对 for a right button, 错 for a wrong one, 满 when an order is
// complete. Players never see them; the log shows only with LOCKOUT_DEBUG set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "frame/Game.h"
#include "frame/Level.h"
#include "frame/Scene.h"

namespace {

TEST(Level14Pad, LogsEachPressAndEachFinishedOrder) {
  lockout::Game game;
  lockout::Level& level = game.openLevel(14);
  level.showScene(10);
  auto press = [&](const char* name) {
    game.press(level.current().piece(name).hitArea().centre());
  };

  setenv("LOCKOUT_DEBUG", "1", 1);
  testing::internal::CaptureStderr();
  press("it3");
  press("it8");  // wrong: it8 belongs to the third order only
  press("it3");
  press("it6");
  press("it1");
  std::string log = testing::internal::GetCapturedStderr();
  unsetenv("LOCKOUT_DEBUG");

  EXPECT_EQ(log,
            "[lockout] 对\n[lockout] 错\n[lockout] 对\n[lockout] 对\n[lockout] 对\n[lockout] 满\n");
  EXPECT_TRUE(level.current().visible("it10")) << "the first order's lamp";
}

TEST(Level14Pad, IsSilentWithoutTheDebugSwitch) {
  unsetenv("LOCKOUT_DEBUG");
  lockout::Game game;
  lockout::Level& level = game.openLevel(14);
  level.showScene(10);
  testing::internal::CaptureStderr();
  game.press(level.current().piece("it3").hitArea().centre());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
