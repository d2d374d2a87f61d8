// Level 2's hints: a stuck player gets a nudge and then the answer for each
// of the level's four answer steps, in English and in real Chinese.
#include <gtest/gtest.h>

#include "frame/Game.h"

namespace {

bool hasCjk(const std::string& s) {
  // UTF-8 lead bytes of the CJK Unified Ideographs block (U+4E00..U+9FFF).
  for (unsigned char c : s)
    if (c >= 0xE4 && c <= 0xE9) return true;
  return false;
}

TEST(Level2Texts, EveryAnswerStepHasANudgeAndAnAnswerInBothLanguages) {
  lockout::Game game;
  const auto& texts = game.texts("level2");
  for (int language : {1, 2}) {
    SCOPED_TRACE(language);
    ASSERT_EQ(texts.hintCount(language), 4);
    for (int step = 0; step < 4; ++step) {
      auto hint = texts.hint(step, language);
      ASSERT_TRUE(hint) << "step " << step;
      EXPECT_FALSE(hint->nudge.empty()) << "step " << step;
      EXPECT_FALSE(hint->answer.empty()) << "step " << step;
      EXPECT_NE(hint->nudge, hint->answer) << "step " << step;
      EXPECT_EQ(hasCjk(hint->nudge) && hasCjk(hint->answer), language == 2) << "step " << step;
    }
  }
}

}  // namespace
