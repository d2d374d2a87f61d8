// A stuck player's tip shows the hint of the first answer step not yet
// reached, so every step that the walkthrough reports needs a nudge and an
// answer in both languages, and none beyond the last step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/play/Script.h"
#include "frame/Game.h"
#include "frame/Texts.h"

namespace {

std::set<int> stepsOfWalkthrough(lockout::Game& game, int level) {
  std::set<int> steps;
  int id = game.listen([&](const lockout::Event& e) {
    if (e.kind == lockout::Event::Kind::Answer) steps.insert(e.number);
  });
  std::ostringstream trace;
  lockout::ScriptRunner runner(game, trace);
  std::string name = "level" + std::to_string(level) + ".play";
  // The walkthroughs lie beside this folder, in tests/levels/.
  std::ifstream script(std::filesystem::path(__FILE__).parent_path().parent_path() / "levels" /
                       name);
  EXPECT_TRUE(script) << name;
  runner.runAll(script, name);
  game.unlisten(id);
  return steps;
}

class LevelHints : public testing::TestWithParam<int> {};

TEST_P(LevelHints, EveryAnswerStepHasANudgeAndAnAnswerInBothLanguages) {
  lockout::Game game;
  const int level = GetParam();
  std::set<int> steps = stepsOfWalkthrough(game, level);
  ASSERT_FALSE(steps.empty());
  const int last = *steps.rbegin();
  ASSERT_EQ(static_cast<int>(steps.size()), last + 1) << "the walkthrough skips a step";
  const lockout::Texts& texts = game.texts("level" + std::to_string(level));
  for (int language : {1, 2}) {
    EXPECT_EQ(texts.hintCount(language), last + 1) << "language " << language;
    for (int step = 0; step <= last; ++step) {
      auto hint = texts.hint(step, language);
      ASSERT_TRUE(hint) << "step " << step << ", language " << language;
      EXPECT_FALSE(hint->nudge.empty()) << "step " << step << ", language " << language;
      EXPECT_FALSE(hint->answer.empty()) << "step " << step << ", language " << language;
      EXPECT_NE(hint->nudge, hint->answer) << "step " << step << ", language " << language;
    }
  }
  for (int step = 0; step <= last; ++step)
    EXPECT_NE(texts.hint(step, 1)->answer, texts.hint(step, 2)->answer)
        << "step " << step << " is not translated";
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelHints, testing::Values(4, 13));

// In the garage office the dial box's way closes once it is open, so a fuse
// left inside is lost for good: the hint for taking it says so.
TEST(LevelHints, Level13TellsWhenTheFuseFallsOutOfReach) {
  lockout::Game game;
  const lockout::Texts& texts = game.texts("level13");
  for (int language : {1, 2}) {
    auto fuse = texts.hint(6, language);
    ASSERT_TRUE(fuse);
    EXPECT_FALSE(fuse->outOfReach.empty()) << "language " << language;
    for (int step : {0, 1, 2, 3, 4, 5, 7})
      EXPECT_TRUE(texts.hint(step, language)->outOfReach.empty()) << step;
  }
}

}  // namespace
