// The rating prompt: its two buttons, and the tip that comes a minute after
// the first one, whatever window is open by then.
#include "screens/RateBox.h"

#include <gtest/gtest.h>

#include "TestGame.h"

namespace lockout::testing {
namespace {

void click(Game& g, const char* button) {
  g.click(g.topWindow()->child(button)->hitArea().centre());
}

TEST(RateBox, DeclineOnlyCloses) {
  TestGame t;
  t.open({scene([](Scene&) {})});
  t.game.openWindow(std::make_shared<RateBox>(t.game));
  t.take();
  t.game.press(t.game.topWindow()->child("btn2")->hitArea().centre());
  EXPECT_EQ(t.take(), Trace{}) << "the buttons react to a full click, not to a press";
  click(t.game, "btn2");
  EXPECT_EQ(t.take(), (Trace{"sound click_ui", "window closed"}));
  t.game.clock().advance(120000);
  EXPECT_FALSE(t.game.rated);
  EXPECT_EQ(t.game.tipsNum, Game::kStartingTips);
  EXPECT_EQ(t.game.currentWindow, "level");
}

// Its words are the shell's, one language at a time, and follow a switch.
TEST(RateBox, SpeaksThePlayersLanguageOnly) {
  TestGame t(LOCKOUT_ASSET_DIR);
  auto words = [](Clip& box) {
    std::string all;
    for (const char* part : {"title", "message", "btn1Label", "btn2Label"})
      all += box.child(part)->text().value_or("") + "|";
    return all;
  };
  struct Case {
    int language;
    std::string words;
  } cases[] = {
      {1, "Enjoying Lockout?|Rate the game and get one more tip.|Rate|Later|"},
      {2, "喜欢《Lockout》吗？|给游戏评个分，再得一次提示。|评分|以后再说|"},
  };
  for (const Case& c : cases) {
    t.game.language = c.language;
    RateBox box(t.game);
    EXPECT_EQ(words(box), c.words);
  }
  RateBox box(t.game);
  t.game.language = 1;
  box.refreshTexts();
  EXPECT_EQ(words(box), cases[0].words) << "a language switch reaches an open prompt";
}

// A phone turns every release into a possible click: the tap that opens the
// prompt (a winning tap, say) must not answer it where it is let go.
TEST(RateBox, TheTapThatOpensThePromptDoesNotAnswerIt) {
  TestGame t;
  // Under the prompt's button lies a piece whose press opens the prompt.
  auto under = std::make_shared<RateBox>(t.game);
  Point button = under->child("btn1")->hitArea().centre();
  under->child("btn1")->onPress(
      [&](Clip&) { t.game.openWindow(std::make_shared<RateBox>(t.game)); });
  t.game.openWindow(under);
  t.game.press(button);
  Clip* prompt = t.game.topWindow();
  ASSERT_NE(prompt, under.get());
  t.game.release(button);
  EXPECT_EQ(t.game.topWindow(), prompt) << "the prompt stays open";
  EXPECT_FALSE(t.game.rated);

  t.game.press(button);  // a tap of its own, pressed and let go on the button
  t.game.release(button);
  EXPECT_TRUE(t.game.rated);
}

TEST(RateBox, AReleaseOffTheButtonPressedIsNoClick) {
  TestGame t;
  t.game.openWindow(std::make_shared<RateBox>(t.game));
  Clip& box = *t.game.topWindow();
  t.game.press(box.child("btn1")->hitArea().centre());
  t.game.release(box.child("btn2")->hitArea().centre());
  EXPECT_EQ(t.game.currentWindow, "ratebox");
  EXPECT_FALSE(t.game.rated);
}

TEST(RateBox, RateStoresAtOnceAndTipsAMinuteLater) {
  TestGame t;
  t.open({scene([](Scene&) {})});
  t.game.openWindow(std::make_shared<RateBox>(t.game));
  click(t.game, "btn1");
  EXPECT_TRUE(t.game.rated);
  EXPECT_EQ(t.game.mySO.data["rated"], true);
  t.take();
  t.game.clock().advance(59999);
  EXPECT_EQ(t.game.tipsNum, Game::kStartingTips);
  t.game.clock().advance(1);
  EXPECT_EQ(t.game.tipsNum, Game::kStartingTips + 1);
  EXPECT_EQ(t.game.mySO.data["tipsNum"], Game::kStartingTips + 1);
  EXPECT_EQ(t.take(), (Trace{"flush", "tips 4"})) << "the running level shows the new count";
}

TEST(RateBox, WithNoLevelRunningOnlyTheStoreChanges) {
  TestGame t;
  t.game.openWindow(std::make_shared<RateBox>(t.game));
  click(t.game, "btn1");
  t.game.openWindow(std::make_shared<Clip>("menu"));
  t.take();
  t.game.clock().advance(60000);
  EXPECT_EQ(t.take(), (Trace{"flush"}));
  EXPECT_EQ(t.game.mySO.data["tipsNum"], Game::kStartingTips + 1);
}

TEST(RateBox, EachRatingGivesOneMoreTip) {
  TestGame t;
  for (int i = 0; i < 2; ++i) {
    t.game.openWindow(std::make_shared<RateBox>(t.game));
    click(t.game, "btn1");
  }
  t.game.clock().advance(60000);
  EXPECT_EQ(t.game.tipsNum, Game::kStartingTips + 2);
}

}  // namespace
}  // namespace lockout::testing
