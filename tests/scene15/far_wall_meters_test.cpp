// Level 15's far wall shows the meter machine as the close-up leaves it: the
// blue meter only once it is in, and every meter at the level it is set to.
#include <gtest/gtest.h>

#include "../RoomTest.h"

namespace {

class Level15 : public lockout::testing::RoomTest<15> {};

TEST_F(Level15, FarWallMetersFollowTheMachine) {
  constexpr int kMachine = 14, kFarWall = 16;
  EXPECT_FALSE(scene(kFarWall).visible("meterLevel3")) << "the blue meter is not in yet";
  level->showScene(kMachine);
  pressTimes("it1", 3);
  EXPECT_EQ(scene(kFarWall).frame("meterLevel1"), scene(kMachine).frame("it1"));
  EXPECT_EQ(scene(kFarWall).frame("meterLevel2"), 1) << "only the pressed meter moves";
  use(kMachine, 2, "clickZone");
  EXPECT_TRUE(scene(kFarWall).visible("meterLevel3"));
  pressTimes("it3", 2);
  EXPECT_EQ(scene(kFarWall).frame("meterLevel3"), scene(kMachine).frame("it3"));
}

}  // namespace
