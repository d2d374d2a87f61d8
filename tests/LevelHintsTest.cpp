// Every answer step of a level has a hint in both languages: a nudge to take
// first and an answer that differs from it; steps that can fall out of reach
// in play say when.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frame/Game.h"

namespace {

struct LevelHints {
  int level;
  int steps;                // answer steps, the exit's included
  std::set<int> canBeLost;  // steps that can fall out of reach
};

const LevelHints kLevels[] = {
    {2, 4, {}},
    {6, 6, {1, 2}},
    {7, 7, {}},
    {10, 6, {}},
    {11, 8, {}},
    {15, 9, {}},
};

bool hasNonAscii(const std::string& s) {
  for (unsigned char c : s)
    if (c >= 0x80) return true;
  return false;
}

TEST(LevelHints, EveryStepHasANudgeAndAnAnswerInBothLanguages) {
  lockout::Game game;
  for (const auto& l : kLevels) {
    const auto& texts = game.texts("level" + std::to_string(l.level));
    for (int language : {1, 2}) {
      SCOPED_TRACE("level " + std::to_string(l.level) + " language " + std::to_string(language));
      ASSERT_EQ(texts.hintCount(language), l.steps);
      for (int step = 0; step < l.steps; ++step) {
        auto h = texts.hint(step, language);
        ASSERT_TRUE(h) << "step " << step;
        EXPECT_FALSE(h->nudge.empty()) << "step " << step;
        EXPECT_FALSE(h->answer.empty()) << "step " << step;
        EXPECT_NE(h->nudge, h->answer) << "step " << step;
        EXPECT_EQ(!h->outOfReach.empty(), l.canBeLost.count(step) == 1) << "step " << step;
        if (language == 2) {
          EXPECT_TRUE(hasNonAscii(h->nudge + h->answer)) << "step " << step;
        }
      }
    }
  }
}

}  // namespace
