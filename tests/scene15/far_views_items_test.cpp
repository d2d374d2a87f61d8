// Level 15's far views show the loose things that the close-ups show: the
// small key on the knob console until it is taken, and the two black knobs
// in the meter machine's open compartment until each is taken.
#include <gtest/gtest.h>

#include "../RoomTest.h"

namespace {

class Level15FarViews : public lockout::testing::RoomTest<15> {};

constexpr int kHub = 0, kCompartment = 3, kConsole = 12, kMachine = 14, kFarWall = 16;

TEST_F(Level15FarViews, ConsoleKeyIsOnTheRoomViewUntilTaken) {
  EXPECT_TRUE(scene(kHub).visible("consoleKey"));
  level->showScene(kConsole);
  press("it7");
  ASSERT_TRUE(holds(1));
  EXPECT_FALSE(scene(kHub).visible("consoleKey"));
}

TEST_F(Level15FarViews, CompartmentKnobsShowWhenItOpensAndLeaveOneByOne) {
  EXPECT_FALSE(scene(kFarWall).visible("compartmentKnob1"));
  EXPECT_FALSE(scene(kFarWall).visible("compartmentKnob2"));
  use(kMachine, 2, "clickZone");
  pressTimes("it1", 3);
  pressTimes("it2", 2);
  pressTimes("it3", 6);  // the blue meter at 7 of its 8
  EXPECT_FALSE(scene(kFarWall).visible("it5")) << "not solved yet: the door stays shut";
  EXPECT_FALSE(scene(kFarWall).visible("compartmentKnob1"));
  press("it3");
  ASSERT_EQ(level->currentIndex(), kCompartment) << "the solved machine shows its compartment";
  EXPECT_TRUE(scene(kFarWall).visible("it5"));
  EXPECT_TRUE(scene(kFarWall).visible("compartmentKnob1"));
  EXPECT_TRUE(scene(kFarWall).visible("compartmentKnob2"));
  press("it2");
  EXPECT_TRUE(scene(kFarWall).visible("compartmentKnob1"));
  EXPECT_FALSE(scene(kFarWall).visible("compartmentKnob2"));
  press("it1");
  EXPECT_FALSE(scene(kFarWall).visible("compartmentKnob1"));
  EXPECT_TRUE(scene(kFarWall).visible("it5")) << "the compartment stays open, empty";
}

}  // namespace
