// The display tree: which clip a press reaches, and changing the tree from
// inside a press.
#include <gtest/gtest.h>

#include <memory>

#include "display/Clip.h"
#include "display/Clock.h"
#include "display/HitTest.h"

namespace lockout {
namespace {

// With a single frame of bounds the clip has the area r on its one frame. A bare Clip, like the
// group below, has no area of its own to hit.
ClipPtr box(const std::string& name, Rect r) {
  auto c = std::make_shared<Clip>(name);
  c->setFrameBounds({r});
  return c;
}

//   scene
//   |- floor   0..100 x 0..100
//   |- cover  20..80  x 20..80   (above floor)
//   `- group               (two parts, no art of its own)
//      |- left   0..10 x 0..10
//      `- right 90..100 x 0..10
struct Tree {
  // The scene is held by value and the raw pointers are only borrowed from its tree, so a clip
  // taken out must be held by a ClipPtr for its pointer here to stay usable.
  Clip scene{"scene"};
  Clip* floor;
  Clip* cover;
  Clip* group;
  Clip* left;
  Clip* right;
  Tree() {
    floor = &scene.addChild(box("floor", {0, 0, 100, 100}));
    cover = &scene.addChild(box("cover", {20, 20, 80, 80}));
    group = &scene.addChild(std::make_shared<Clip>("group"));
    left = &group->addChild(box("left", {0, 0, 10, 10}));
    right = &group->addChild(box("right", {90, 0, 100, 10}));
  }
};

// kCentre lies in both floor and cover, kCorner in both floor and left, and kOutside in none of
// them, so each of the first two has a lower clip to fall back on.
const Point kCentre{50, 50}, kCorner{5, 5}, kOutside{200, 200};

TEST(HitTest, TopmostVisibleClipThatTakesPresses) {
  Tree t;
  EXPECT_EQ(hitTest(t.scene, kCentre), t.cover);
  EXPECT_EQ(hitTest(t.scene, kCorner), t.left);
  EXPECT_EQ(hitTest(t.scene, kOutside), nullptr);

  t.cover->setVisible(false);
  EXPECT_EQ(hitTest(t.scene, kCentre), t.floor) << "a hidden clip takes nothing";
  t.cover->setVisible(true);
  t.cover->setTakesPresses(false);
  EXPECT_EQ(hitTest(t.scene, kCentre), t.floor) << "a clip that takes no presses lets them through";
}

TEST(HitTest, HiddenParentHidesItsChildren) {
  Tree t;
  t.group->setVisible(false);
  EXPECT_EQ(hitTest(t.scene, kCorner), t.floor);
}

TEST(HitTest, AsAWholeAnswersForItsChildren) {
  Tree t;
  // The point still has to fall in a child's area, here left's 0..10 square, but the answer is the
  // group.
  t.group->setTakesPressesAsWhole(true);
  EXPECT_EQ(hitTest(t.scene, kCorner), t.group);
  EXPECT_EQ(childOf(t.scene, t.left), t.group);
  // Refusing presses now covers the children too: left is not offered in the group's place, and
  // the press goes through to floor.
  t.group->setTakesPresses(false);
  EXPECT_EQ(hitTest(t.scene, kCorner), t.floor);
}

TEST(HitTest, RemovedClipTakesNothingAndCanComeBack) {
  Tree t;
  // The returned pointer keeps the clip alive while it has no parent, so the same object can be
  // added again.
  ClipPtr cover = t.cover->removeFromParent();
  EXPECT_EQ(hitTest(t.scene, kCentre), t.floor);
  t.scene.addChild(cover);
  EXPECT_EQ(hitTest(t.scene, kCentre), cover.get());
}

TEST(Dispatch, HandlerMayRemoveItsClipAndItself) {
  Tree t;
  int calls = 0;
  // The handler drops both its own registration and its clip's place in the tree while it is still
  // running, so the dispatch has to hold on to both until the call returns.
  int id = t.cover->onPress([&](Clip& c) {
    ++calls;
    c.removePressHandlers();
    c.removeFromParent();  // the clip is kept alive for the rest of the dispatch
    EXPECT_EQ(c.name(), "cover");
  });
  (void)id;
  hitTest(t.scene, kCentre)->dispatchPress();
  EXPECT_EQ(calls, 1);
  // Looked up by name, since t.cover may dangle once the dispatch has let go of the removed clip.
  EXPECT_EQ(t.scene.child("cover"), nullptr);
  EXPECT_EQ(hitTest(t.scene, kCentre), t.floor);
}

TEST(Dispatch, HandlerMayAttachAnotherThatRunsFromTheNextPress) {
  Tree t;
  std::vector<std::string> log;
  t.cover->onPress([&](Clip& c) {
    log.push_back("first");
    // Without this removal the second press would log "first" again, ahead of "second".
    c.removePressHandlers();
    c.onPress([&](Clip&) { log.push_back("second"); });
  });
  t.cover->dispatchPress();
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  t.cover->dispatchPress();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST(Clip, RotationReadsBetweenMinus180And180) {
  // The range is open at -180 and closed at 180: 270 reads as 270 - 360 = -90, while -180 reads as
  // 180.
  struct Case {
    double set, read;
  } cases[] = {{0, 0},   {90, 90},   {180, 180}, {270, -90},
               {360, 0}, {-90, -90}, {450, 90},  {-180, 180}};
  for (auto c : cases) {
    Clip clip;
    clip.setRotation(c.set);
    EXPECT_EQ(clip.rotation(), c.read) << "set " << c.set;
  }
}

TEST(Clip, TurnedHitAreaTurnsAboutThePivot) {
  auto bar = box("bar", {0, 0, 40, 10});
  bar->setRotation(90);
  // A quarter turn swaps the half sizes 20 and 5 around the centre: x is 20 ± 5 and y is 5 ± 20.
  Rect r = bar->hitArea();  // about the centre (20, 5)
  EXPECT_NEAR(r.x0, 15, 1e-9);
  EXPECT_NEAR(r.x1, 25, 1e-9);
  EXPECT_NEAR(r.y0, -15, 1e-9);
  EXPECT_NEAR(r.y1, 25, 1e-9);
  bar->setPivot({0, 0});
  r = bar->hitArea();
  // About the corner (0, 0) the point (x, y) goes to (-y, x), so the far corner (40, 10) lands on
  // (-10, 40).
  EXPECT_NEAR(r.x0, -10, 1e-9);
  EXPECT_NEAR(r.y1, 40, 1e-9);
}

TEST(Clip, FramesClampToTheArt) {
  Clip c;
  c.setFrameBounds({{0, 0, 1, 1}, {0, 0, 2, 2}, {0, 0, 3, 3}});
  // Frames count from 1, so frame 3 takes the third rectangle; 7 and 0 below are held to the ends,
  // 3 and 1.
  c.gotoFrame(3);
  EXPECT_EQ(c.hitArea().x1, 3);
  c.gotoFrame(7);
  EXPECT_EQ(c.frame(), 3);
  c.gotoFrame(0);
  EXPECT_EQ(c.frame(), 1);
}

TEST(Clock, FiresDueTimersInOrderAndOnlyWhenAdvanced) {
  Clock clock;
  std::vector<int> fired;
  clock.callLater(10, [&] { fired.push_back(2); });
  clock.callLater(0.5, [&] { fired.push_back(1); });
  clock.callLater(10, [&] { fired.push_back(3); });  // a tie fires in the order set
  auto gone = clock.callLater(5, [&] { fired.push_back(99); });
  clock.cancel(gone);
  // Delays are given in milliseconds but untilNext() and now() answer in microseconds: 0.5 ms is
  // 500.
  EXPECT_EQ(clock.untilNext(), 500);
  clock.advance(0);
  EXPECT_TRUE(fired.empty());
  clock.advance(1);
  EXPECT_EQ(fired, (std::vector<int>{1}));
  // 1 + 9 brings the clock to exactly 10 ms, and a timer due at that very moment fires.
  clock.advance(9);
  EXPECT_EQ(fired, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(clock.idle());
}

TEST(Clock, TimerSetByATimerFiresWithinTheSameAdvance) {
  Clock clock;
  std::vector<Clock::Micros> at;
  clock.callLater(100, [&] {
    // Inside a callback now() is the timer's own due time, not the end of the advance, so the
    // inner delay counts from 100 ms and falls due at 150 ms.
    at.push_back(clock.now());
    clock.callLater(50, [&] { at.push_back(clock.now()); });
  });
  clock.advance(60000);
  EXPECT_EQ(at, (std::vector<Clock::Micros>{100000, 150000}));
  EXPECT_EQ(clock.now(), 60000000);
}

// A room's clock follows the game's: one timeline while they move together,
// and the room's alone while its kept presses are played again.
TEST(Clock, AFollowerFiresAmongTheLeadersTimersAndCanMoveAlone) {
  Clock game;
  game.advance(1000);
  Clock room;
  game.follow(room);
  std::vector<std::string> fired;
  room.callLater(20, [&] { fired.push_back("room 20"); });
  game.callLater(10, [&] { fired.push_back("game 10"); });
  game.callLater(20, [&] { fired.push_back("game 20"); });  // set later: fires after the tie
  room.callLater(5, [&] { fired.push_back("room 5"); });
  // The leader's next timer takes in its followers': the room's 5 ms comes before the game's 10
  // ms.
  EXPECT_EQ(game.untilNext(), 5000);
  game.advance(30);
  EXPECT_EQ(fired, (std::vector<std::string>{"room 5", "game 10", "room 20", "game 20"}));

  fired.clear();
  game.callLater(50, [&] { fired.push_back("reward"); });
  room.callLater(40, [&] { fired.push_back("bubble"); });
  room.advance(100);  // a replay: the room's time alone
  EXPECT_EQ(fired, (std::vector<std::string>{"bubble"}));
  EXPECT_EQ(game.now(), 1'030'000) << "the game's clock has not moved";
  // Set after the room ran 100 ms alone, this delay counts from the room's own time, so the next
  // 60 ms of the game reach it, after the reward due at 50.
  room.callLater(60, [&] { fired.push_back("room after"); });
  game.advance(60);
  EXPECT_EQ(fired, (std::vector<std::string>{"bubble", "reward", "room after"}));
}

TEST(Clock, ARoomClosedByItsOwnTimerIsLeftAlone) {
  Clock game;
  auto room = std::make_unique<Clock>();
  game.follow(*room);
  int after = 0;
  // The callback destroys the clock that is firing it. It unfollows first, so that the game keeps
  // no reference to a dead clock, and the game's own timer at 20 ms must still fire in the same
  // advance.
  room->callLater(10, [&] {
    game.unfollow(*room);
    room.reset();
  });
  game.callLater(20, [&] { ++after; });
  game.advance(30);
  EXPECT_EQ(room, nullptr);
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(game.idle());
}

}  // namespace
}  // namespace lockout
