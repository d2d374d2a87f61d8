// Every tap in a level is answered: a ripple where it landed, and a soft
// "nothing happens" when it reached a piece that reacts and changed nothing.
// The decision is the frame's alone, from the level before and after.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TestGame.h"

namespace lockout::testing {
namespace {

// it9's handler does one thing (or nothing); scene 2 is the other scene.
struct TapCase {
  const char* name;
  const char* what;
  std::function<void(Scene&)> handler;
  bool nothingHappens;
};

class TapAnswer : public ::testing::TestWithParam<TapCase> {};

TEST_P(TapAnswer, IsDecidedFromTheLevelBeforeAndAfterThePress) {
  const TapCase& c = GetParam();
  TestGame t;
  t.game.answersTaps = true;
  Level& l = t.open({scene([&](Scene& s) { s.onPress("it9", [&s, &c] { c.handler(s); }); }),
                     scene([](Scene&) {})});
  t.press("it9");
  ASSERT_TRUE(l.ui.lastTap().has_value());
  EXPECT_EQ(l.ui.lastTap()->nothingHappened, c.nothingHappens) << c.what;
}

const TapCase kTapCases[] = {
    {"LockWithNothingHeld", "a lock tapped with nothing held",
     [](Scene& s) {
       if (s.holding(4)) s.hide("it9");
     },
     true},
    {"PieceInAnotherScene", "a piece changed in another scene",
     [](Scene& s) { s.scene(1).hide("it3"); }, false},
    {"FrameStepped", "a frame stepped", [](Scene& s) { s.gotoFrame("it1", 2); }, false},
    {"OnlyASound", "only a sound", [](Scene& s) { s.lvl->playSound("click_num"); }, false},
    {"ItemGained", "an item gained", [](Scene& s) { s.lvl->addItem(2); }, false},
    {"AnotherSceneShown", "another scene shown", [](Scene& s) { s.lvl->showScene(1); }, false},
};

INSTANTIATE_TEST_SUITE_P(Handlers, TapAnswer, ::testing::ValuesIn(kTapCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TapAnswer, NothingHappensIsToldAfterThePressAndOnlyWhenAsked) {
  for (bool asked : {false, true}) {
    TestGame t;
    t.game.answersTaps = asked;
    t.open({scene([](Scene& s) { s.onPress("it9", [] {}); })});
    t.press("it9");
    EXPECT_EQ(t.take(), asked ? (Trace{"hit it9", "nothing happens"}) : (Trace{"hit it9"}));
  }
}

// A piece the scene marks as locked answers a tap that changes nothing with
// the padlock and the rattle; the same tap with the key held does what it
// does; an unmarked dead end stays the soft cue.
TEST(TapAnswer, ALockedPieceSaysItIsLockedOnlyWhenNothingHappens) {
  struct Case {
    const char* piece;
    int held;
    Trace told;
    bool locked;
  };
  const Case cases[] = {
      {"it9", 0, {"hit it9", "locked (rattle)"}, true},
      {"it9", 3, {"hit it9", "locked (rattle)"}, true},  // the wrong key
      {"it9", 4, {"hit it9"}, false},                    // the key: it opens
      {"it8", 0, {"hit it8", "nothing happens"}, false},
  };
  for (const Case& c : cases) {
    TestGame t;
    t.game.answersTaps = true;
    Level& l = t.open({scene([](Scene& s) {
      s.lockedLook({"it9"});
      s.onPress("it9", [&s] {
        if (s.holding(4)) s.hide("it9");
      });
      s.onPress("it8", [] {});
    })});
    if (c.held) {
      l.addItem(c.held);
      l.select(c.held);
    }
    t.take();
    t.press(c.piece);
    EXPECT_EQ(t.take(), c.told) << c.piece << " holding " << c.held;
    ASSERT_TRUE(l.ui.lastTap().has_value());
    EXPECT_EQ(l.ui.lastTap()->locked, c.locked) << c.piece << " holding " << c.held;
  }
}

TEST(TapAnswer, ALockedRippleShowsAPadlockThatOutlastsTheRing) {
  Tap nothing{.at = {300, 200}, .nothingHappened = true};
  Tap locked{.at = {300, 200}, .nothingHappened = true, .locked = true};
  EXPECT_EQ(rippleSvg(nothing, 60).find("<rect"), std::string::npos);
  EXPECT_NE(rippleSvg(locked, 60).find("<rect"), std::string::npos);
  EXPECT_TRUE(rippleSvg(nothing, Tap::kRippleMs + 100).empty());
  EXPECT_NE(rippleSvg(locked, Tap::kRippleMs + 100).find("<rect"), std::string::npos);
  EXPECT_TRUE(rippleSvg(locked, Tap::kLockedMs).empty());
}

TEST(TapAnswer, ATapOnWhatDoesNotReactRipplesAlone) {
  TestGame t;
  t.game.answersTaps = true;
  Level& l = t.open({scene([](Scene& s) { s.onPress("it9", [] {}); })});
  t.press("it10");  // a piece without a handler
  EXPECT_EQ(t.take(), Trace{"hit it10"});
  ASSERT_NE(l.ui.liveTap(), nullptr);
  EXPECT_FALSE(l.ui.liveTap()->nothingHappened);
  const Point at = l.current().piece("it10").hitArea().centre();
  EXPECT_EQ(l.ui.liveTap()->at.x, at.x);
  EXPECT_EQ(l.ui.liveTap()->at.y, at.y);
}

TEST(TapAnswer, TheRippleLastsAQuarterSecondAndGrowsAsItFades) {
  TestGame t;
  Level& l = t.open({scene([](Scene&) {})});
  t.game.press({400, 300});
  const Tap first = *l.ui.liveTap();
  t.game.clock().advance(100);
  const std::string early = rippleSvg(first, 0), later = rippleSvg(first, 100);
  EXPECT_NE(early, later);
  EXPECT_NE(early.find("cx=\"400.0\""), std::string::npos);
  t.game.clock().advance(149);
  EXPECT_NE(l.ui.liveTap(), nullptr);
  t.game.clock().advance(1);
  EXPECT_EQ(l.ui.liveTap(), nullptr);
  EXPECT_TRUE(rippleSvg(first, Tap::kRippleMs).empty());
  t.game.press({10, 600});
  EXPECT_EQ(l.ui.liveTap()->serial, first.serial + 1);
}

TEST(TapAnswer, ANothingRippleIsDimmerAndShakes) {
  Tap plain{.at = {300, 200}}, nothing{.at = {300, 200}, .nothingHappened = true};
  EXPECT_NE(rippleSvg(plain, 60), rippleSvg(nothing, 60));
  // The shake moves the ring off the tap and back.
  EXPECT_EQ(rippleSvg(nothing, 60).find("cx=\"300.0\""), std::string::npos);
  EXPECT_NE(rippleSvg(plain, 60).find("cx=\"300.0\""), std::string::npos);
}

}  // namespace
}  // namespace lockout::testing
