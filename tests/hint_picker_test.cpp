// Which step a tip speaks of: the first not reached, skipping steps that a
// room cannot report in play or can no longer report in this attempt.
#include <gtest/gtest.h>

#include "TestGame.h"
#include "screens/HintPicker.h"

namespace lockout::testing {
namespace {

TEST(HintPicker, SkipsReachedStepsAndStepsNeverNeeded) {
  TestGame t(LOCKOUT_ASSET_DIR);
  Level& l = t.game.openLevel(8);
  l.passAnswer(0);
  l.passAnswer(1);
  EXPECT_EQ(stepToHint(l), 3) << "no way of this room leads to step 2";
}

TEST(HintPicker, StepLostWhenItsWayCloses) {
  TestGame t(LOCKOUT_ASSET_DIR);
  Level& l = t.game.openLevel(6);
  l.passAnswer(0);
  EXPECT_EQ(stepToHint(l), 1);
  l.returnScene(0).hide("goto4");  // the cabinet swung open
  EXPECT_EQ(stepToHint(l), 3);
}

TEST(HintPicker, StepLostOnlyOnceThePlayerHasLeft) {
  TestGame t(LOCKOUT_ASSET_DIR);
  Level& l = t.game.openLevel(13);
  for (int s = 0; s < 6; ++s) l.passAnswer(s);
  l.returnScene(4).show("it6");  // the box is open
  l.showScene(4);
  EXPECT_EQ(stepToHint(l), 6) << "the fuse is still there to take";
  l.showScene(0);
  EXPECT_EQ(stepToHint(l), 7);
}

TEST(HintPicker, NothingLeftOnceEveryStepIsReached) {
  TestGame t(LOCKOUT_ASSET_DIR);
  Level& l = t.game.openLevel(1);
  for (int s = 0; s < 4; ++s) l.passAnswer(s);
  EXPECT_EQ(stepToHint(l), std::nullopt);
}

}  // namespace
}  // namespace lockout::testing
