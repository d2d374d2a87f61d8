// A lock, handle, drawer or switch that is drawn as one answers every tap:
// while it cannot act, the tap lands on it and the game tells the player
// that nothing happened, and the room stays exactly as it was. Each case
// walks to the control from the room's start and taps it there.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/play/Script.h"
#include "frame/Game.h"

namespace {

struct DeadControl {
  const char* name;
  int level;
  std::vector<std::string> way;  // commands that reach the control's view
  const char* piece;
};

class DeadControls : public ::testing::TestWithParam<DeadControl> {};

TEST_P(DeadControls, AnswerATapAndChangeNothing) {
  const DeadControl& c = GetParam();
  lockout::Game game;
  game.answersTaps = true;
  std::ostringstream trace;
  lockout::ScriptRunner runner(game, trace, false, true);
  runner.run("level " + std::to_string(c.level));
  for (const auto& line : c.way) runner.run(line);
  trace.str("");
  runner.run(std::string("press ") + c.piece);
  EXPECT_EQ(trace.str(), std::string("hit ") + c.piece + "\nnothing happens\n");
}

const DeadControl kDeadControls[] = {
    {"WallSafeDoor", 11, {"press goto5"}, "safeDoorShut"},
    {"ExitHandle", 12, {"press goto7"}, "doorHandle"},
    {"MeterWithoutBattery", 12, {"press goto5"}, "slidersDead"},
    {"StuckLowerDrawer", 12, {"press goto1"}, "lowerDrawer"},
    {"Trophy", 13, {"press goto4"}, "trophyTap"},
    {"Barrier", 13, {"press goto4"}, "barrierShut"},
    {"ReaderWithoutPower", 14, {"press goto7"}, "readerDead"},
    {"RackPanelWithoutPower", 14, {"press goto1"}, "rackPanelShut"},
    {"EmptySwitchBay", 14, {"press goto2"}, "switchSlotDead"},
    {"DeskLowerDrawer", 15, {"press goto4"}, "lowerDrawer"},
    {"ShutHatch", 15, {"press goto7"}, "hatchShut"},
};

INSTANTIATE_TEST_SUITE_P(Rooms, DeadControls, ::testing::ValuesIn(kDeadControls),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
