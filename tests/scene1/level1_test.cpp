// The tutorial office: its bubbles by language and guard, its gates, and the
// screws that only the coin turns.
#include <gtest/gtest.h>

#include "../TestGame.h"
#include "scene1/scene1_1.h"

namespace lockout::testing {
namespace {

// Each test starts past the welcome: the clock step raises that bubble, it is finished, and take()
// empties the trace, so a test's first take() holds just what the test itself caused.
struct Tutorial : TestGame {
  explicit Tutorial(int language = 1) : TestGame(LOCKOUT_ASSET_DIR, language) {
    level = &game.openLevel(1);
    game.clock().advance(1);  // the welcome bubble comes without a press
    EXPECT_TRUE(level->ui.bubbleOnShow());
    level->ui.finishBubble();
    take();
  }
  Scene& hub() { return level->returnScene(0); }
  // Counts by draining the trace, then finishes a bubble still on show, so any other line recorded
  // before the call is lost. Several tests call it for that effect and ignore the number.
  int bubblesOpened() {
    int n = 0;
    for (const auto& line : take()) n += line == "bubble open";
    if (level->ui.bubbleOnShow()) level->ui.finishBubble();
    return n;
  }
  void goHub() { level->showScene(0); }
};

TEST(Tutorial, WelcomeSpeaksTheChosenLanguage) {
  for (auto [language, first] : {std::pair{1, std::string("Morning!")}, {2, std::string("早上好")}}) {
    TestGame t(LOCKOUT_ASSET_DIR, language);
    Level& l = t.game.openLevel(1);
    EXPECT_FALSE(l.ui.bubbleOnShow());
    t.game.clock().advance(1);
    ASSERT_TRUE(l.ui.bubbleOnShow());
    // With position 0, rfind can match just at the start: the result is 0 when the line begins
    // with the expected word and npos otherwise.
    EXPECT_EQ(l.ui.bubbleLine().rfind(first, 0), 0u) << l.ui.bubbleLine();
  }
}

// Over the two rounds goto1 opens 1 bubble and then 0, while goto3 opens 1 each time. Once it1 has
// been pressed, goto3 opens 0.
TEST(Tutorial, ShelfHintShowsOnceWallHintUntilTheCalendarIsDown) {
  Tutorial t;
  for (int visit = 0; visit < 2; ++visit) {
    t.press("goto1");
    EXPECT_EQ(t.bubblesOpened(), visit == 0 ? 1 : 0) << "visit " << visit;
    t.goHub();
    t.press("goto3");
    EXPECT_EQ(t.bubblesOpened(), 1) << "visit " << visit;
    t.goHub();
  }
  t.press("goto3");
  t.bubblesOpened();
  // The counts on the way to the calendar do not matter; draining after each press leaves the last
  // check with the bubbles of the final visit alone.
  t.press("clickZone1");
  t.bubblesOpened();
  t.press("it1");  // the calendar comes down
  t.bubblesOpened();
  t.goHub();
  t.press("goto3");
  EXPECT_EQ(t.bubblesOpened(), 0);
  EXPECT_FALSE(t.level->returnScene<scene1::scene1_1>(0).flag3);
}

TEST(Tutorial, ClosedDoorCoversTheExit) {
  Tutorial t;
  t.press("gotoWin");
  EXPECT_EQ(t.take(), (Trace{"hit goto4", "scene 8"}));
}

TEST(Tutorial, CoversKeepTheKeyHammerAndScrewsOutOfReach) {
  Tutorial t;
  struct Case {
    int scene;
    const char* piece;
    const char* reached;
  } cases[] = {{5, "it2", "it1"}, {3, "it3", "clickZone"}, {2, "it2", "it6"}, {2, "it5", "it6"}};
  for (auto c : cases) {
    t.level->showScene(c.scene);
    // Drops the lines of the scene change, so that the front of the next trace is the hit.
    t.take();
    t.press(c.piece);
    auto trace = t.take();
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.front(), std::string("hit ") + c.reached) << c.piece;
    t.bubblesOpened();
    t.level->returnScene(2).show("it6");  // put the cabinet door back for the next case
  }
}

TEST(Tutorial, ScrewsTurnOnlyWithTheCoinAndTheFourthTakesIt) {
  Tutorial t;
  t.level->showScene(2);
  t.press("it6");
  t.bubblesOpened();
  t.level->addItem(1);
  t.level->addItem(3);
  t.level->select(1);
  t.take();
  t.press("it4");
  EXPECT_EQ(t.take(), (Trace{"hit it4"})) << "the key turns no screw";
  t.level->select(3);
  // These three screws leave both items held. That makes it4, which ignored item 1 above, the
  // fourth screw and the one that uses up item 3.
  for (const char* screw : {"it5", "it3", "it2"}) t.press(screw);
  EXPECT_TRUE(t.level->current().visible("it7")) << "the plate stays until the fourth screw";
  EXPECT_EQ(t.level->inventory(), (std::vector<int>{1, 3}));
  t.take();
  t.press("it4");
  EXPECT_EQ(t.take(), (Trace{"hit it4", "sound do_screw", "item - 3"}));
  EXPECT_FALSE(t.level->current().visible("it7"));
  EXPECT_FALSE(t.hub().visible("it2")) << "the hub's mirror follows";
}

TEST(Tutorial, SolvedLockLeadsToTheOpenBoxWithBackToTheWall) {
  Tutorial t;
  t.level->showScene(6);
  // Kept by reference because the solving press moves the level on to scene 3; the dial's frame is
  // read from scene 6 after that.
  Scene& lock = t.level->current();
  // The dials need 1, 4 and 2 presses. The second press of it3 completes the code and changes the
  // scene, so a further dial press would look for its piece in scene 3.
  for (auto [dial, presses] : {std::pair{"it1", 1}, {"it2", 4}, {"it3", 2}})
    for (int i = 0; i < presses; ++i) t.press(dial);
  EXPECT_EQ(t.level->currentIndex(), 3);
  EXPECT_EQ(t.level->backScene, 9);
  EXPECT_EQ(lock.frame("it3"), 3);
  EXPECT_FALSE(t.level->current().visible("clickZone")) << "the lock cannot be entered again";
  t.bubblesOpened();
  t.level->pressBack();
  EXPECT_EQ(t.level->currentIndex(), 9);
  t.level->pressBack();
  EXPECT_EQ(t.level->currentIndex(), 0) << "the wall's back control leads to the hub";
}

}  // namespace
}  // namespace lockout::testing
