// Every level's hints, one row a level: each answer step has a nudge and an
// answer, in English and in Chinese, none empty and the Chinese in Chinese;
// exactly the steps that can fall out of reach say when.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frame/Game.h"
#include "frame/LevelRegistry.h"

namespace {

struct LevelHints {
  int level;
  int steps;                // answer steps, the exit's included
  std::set<int> canBeLost;  // steps that can fall (or, as Level 8 step 2, stay) out of reach
};

const LevelHints kLevels[] = {
    {1, 4, {}},     {2, 4, {}},  {3, 6, {}},   {4, 6, {}},  {5, 7, {}},
    {6, 6, {1, 2}}, {7, 7, {}},  {8, 10, {2}}, {9, 8, {4}}, {10, 6, {}},
    {11, 8, {}},    {12, 8, {}}, {13, 8, {6}}, {14, 7, {}}, {15, 9, {}},
};

// Counts the CJK ideographs of a UTF-8 text, and the longest run of Latin
// letters: a Chinese hint has ideographs and no English word in it (a few
// letters, such as UV, may stand in it).
struct Script {
  int ideographs = 0;
  int longestLatinRun = 0;
};
Script scriptOf(const std::string& s) {
  Script out;
  int run = 0;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      bool letter = (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
      run = letter ? run + 1 : 0;
      out.longestLatinRun = std::max(out.longestLatinRun, run);
      ++i;
      continue;
    }
    run = 0;
    int len = c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : 2;
    if (len == 3 && i + 2 < s.size()) {
      unsigned code = (c & 0x0fu) << 12 | (static_cast<unsigned char>(s[i + 1]) & 0x3fu) << 6 |
                      (static_cast<unsigned char>(s[i + 2]) & 0x3fu);
      if (code >= 0x4e00 && code <= 0x9fff) ++out.ideographs;
    }
    i += static_cast<size_t>(len);
  }
  return out;
}

void expectChinese(const std::string& text, const std::string& what) {
  Script s = scriptOf(text);
  EXPECT_GT(s.ideographs, 0) << what << " has no Chinese: " << text;
  EXPECT_LT(s.longestLatinRun, 4) << what << " has an English word: " << text;
}

TEST(LevelHints, EveryStepOfEveryLevelHasANudgeAndAnAnswerInEnglishAndChinese) {
  lockout::Game game;
  for (const auto& l : kLevels) {
    const auto& texts = game.texts("level" + std::to_string(l.level));
    for (int language : {1, 2}) {
      SCOPED_TRACE("level " + std::to_string(l.level) + (language == 2 ? " in Chinese" : ""));
      ASSERT_EQ(texts.hintCount(language), l.steps);
      for (int step = 0; step < l.steps; ++step) {
        const std::string what = "step " + std::to_string(step);
        auto h = texts.hint(step, language);
        ASSERT_TRUE(h) << what;
        EXPECT_FALSE(h->nudge.empty()) << what;
        EXPECT_FALSE(h->answer.empty()) << what;
        EXPECT_NE(h->nudge, h->answer) << what;
        EXPECT_EQ(!h->outOfReach.empty(), l.canBeLost.count(step) == 1) << what;
        if (language == 2) {
          expectChinese(h->nudge, what + "'s nudge");
          expectChinese(h->answer, what + "'s answer");
          if (!h->outOfReach.empty()) expectChinese(h->outOfReach, what + "'s out-of-reach line");
        } else {
          EXPECT_EQ(scriptOf(h->nudge + h->answer + h->outOfReach).ideographs, 0) << what;
        }
      }
    }
  }
}

TEST(LevelHints, EveryLevelIsInTheTable) {
  std::set<int> inTable;
  for (const auto& l : kLevels) inTable.insert(l.level);
  auto built = lockout::registeredLevels();
  EXPECT_EQ(inTable, std::set<int>(built.begin(), built.end()));
}

}  // namespace
