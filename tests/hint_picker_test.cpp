// Which step a tip speaks of: the first not reached that the way out needs,
// side steps last, skipping steps that a room cannot report in play or can
// no longer report in this attempt.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "TestGame.h"
#include "app/play/Script.h"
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
  for (int s : {0, 1, 2, 3, 4, 5, 7}) l.passAnswer(s);
  l.returnScene(4).show("it6");  // the box is open
  l.showScene(4);
  EXPECT_EQ(stepToHint(l), 6) << "the fuse is still there to take";
  l.showScene(0);
  EXPECT_EQ(stepToHint(l), std::nullopt);
}

// Level 14's cash box (step 0), team photo (1) and wall pad (4) open nothing
// on the way out: its shortest fair win leaves them out, and along it every
// tip speaks of a step the win takes.
TEST(HintPicker, ATipIsNeverSpentOnASideStepAlongTheFairWin) {
  TestGame t(LOCKOUT_ASSET_DIR);
  std::ostringstream trace;
  ScriptRunner runner(t.game, trace);
  std::ifstream in(std::string(LOCKOUT_FIXTURES) + "/level14-fair.play");
  ASSERT_TRUE(in) << "the fair win's script";
  int n = 0;
  for (std::string line; std::getline(in, line);) {
    ++n;
    runner.run(line);
    Level* l = t.game.level();
    if (!l || l->won()) continue;
    auto step = stepToHint(*l);
    ASSERT_TRUE(step) << "line " << n << ": the exit is still to reach";
    EXPECT_TRUE(*step == 2 || *step == 3 || *step == 5 || *step == 6)
        << "line " << n << " (" << line << "): the tip offers side step " << *step;
  }
  ASSERT_TRUE(t.game.level() && t.game.level()->won()) << "the script escapes the room";
}

TEST(HintPicker, SideStepsComeOnceNothingNeededIsLeft) {
  TestGame t(LOCKOUT_ASSET_DIR);
  Level& l = t.game.openLevel(14);
  EXPECT_EQ(stepToHint(l), 2) << "the safe, not the cash box";
  l.passAnswer(2);
  EXPECT_EQ(stepToHint(l), 3);
  for (int s : {3, 5, 6}) l.passAnswer(s);
  EXPECT_EQ(stepToHint(l), 0) << "only the side puzzles are left";
  EXPECT_TRUE(sideStep(l, 0));
  EXPECT_FALSE(sideStep(l, 2));
}

TEST(HintPicker, NothingLeftOnceEveryStepIsReached) {
  TestGame t(LOCKOUT_ASSET_DIR);
  Level& l = t.game.openLevel(1);
  for (int s = 0; s < 4; ++s) l.passAnswer(s);
  EXPECT_EQ(stepToHint(l), std::nullopt);
}

}  // namespace
}  // namespace lockout::testing
