// The solver on small rooms made for it: what it must find (the win, its
// shortest way, the dead ends and the way into each) and what it must not
// count as states of its own (every setting of a dial).
#include "app/solve/Solver.h"

#include <gtest/gtest.h>

#include "SolveTest.h"
#include "TestGame.h"
#include "frame/Dials.h"

namespace lockout::testing {
namespace {

// The two pieces every test room has: key 2 lying on `piece`, and the door
// (clickZone1) that it opens.
void keyAndDoor(Scene& s, const char* piece) {
  s.onPress(piece, [&s, piece] {
    s.hide(piece);
    s.removeHandler(piece);
    s.lvl->addItem(2);
  });
  s.onPress("clickZone1", [&s] {
    if (!s.holding(2)) return;
    s.lvl->passAnswer(0);
    s.lvl->win();
  });
}

// A key on the floor (it1), the door, and a drain (clickZone2) that
// swallows the key for good.
struct DrainRoom : Scene {
  void setup() override {
    keyAndDoor(*this, "it1");
    onPress("clickZone2", [this] {
      if (holding(2)) consume();
    });
  }
};

// The key (it5) lies in a box that a two-dial lock opens (it3, it4).
struct DialRoom : Scene {
  DialGroup lock;
  void setup() override {
    hide("it5");
    lock.setup(*this, {.dials = {"it3", "it4"}, .solution = {3, 5}, .onSolved = [this] {
                         show("it5");
                         lock.detach();
                       }});
    keyAndDoor(*this, "it5");
  }
};

// A door that never opens.
struct ShutRoom : Scene {
  void setup() override {
    onPress("clickZone1", [] {});
  }
};

LevelDef room(SceneFactory scene) {
  return LevelDef{.number = 90, .scenes = {std::move(scene), picture()}};
}

SolveOptions oneThread() {
  SolveOptions o;
  o.threads = 1;
  return o;
}

TEST(Solver, FindsTheDeadEndAndTheWayIntoIt) {
  TestGame t;
  SolveReport r = solveLevel(t.game, room(make<DrainRoom>()), oneThread());
  EXPECT_TRUE(r.complete);
  ASSERT_TRUE(r.escapable);
  EXPECT_EQ(labels(r.win), (std::vector<std::string>{"press it1", "select 2, press clickZone1"}));
  ASSERT_EQ(r.deadEnds.size(), 1u);
  EXPECT_EQ(r.deadEnds[0].key, "scene90_1: select 2, press clickZone2");
  EXPECT_EQ(labels(r.deadEnds[0].path),
            (std::vector<std::string>{"press it1", "select 2, press clickZone2"}));
  EXPECT_EQ(r.deadStates, 1u);
  EXPECT_TRUE(r.stepsNeverReached.empty());
  EXPECT_EQ(winScript(r), "level 90\npress it1\nselect 2\npress clickZone1\n");
}

TEST(Solver, SetsADialLockInOneMoveAndKeepsNoHalfSetDials) {
  TestGame t;
  SolveReport r = solveLevel(t.game, room(make<DialRoom>()), oneThread());
  ASSERT_TRUE(r.escapable);
  EXPECT_EQ(labels(r.win), (std::vector<std::string>{"solve mechanic 1", "press it5",
                                                     "select 2, press clickZone1"}));
  // The start, the open box, the key taken, the win: 36 settings of the
  // dials would be 36 states more.
  EXPECT_EQ(r.states, 4u);
  EXPECT_TRUE(r.deadEnds.empty());
  EXPECT_EQ(r.win[0].lines, (std::vector<std::string>{"press it3", "press it3", "press it4",
                                                      "press it4", "press it4", "press it4"}))
      << "from frames 1 and 1 to 3 and 5";
}

TEST(Solver, ARoomWithoutAWayOutIsNotEscapableAndItsStepIsNeverReported) {
  TestGame t;
  SolveReport r = solveLevel(t.game, room(make<ShutRoom>()), oneThread());
  EXPECT_FALSE(r.escapable);
  EXPECT_EQ(r.stepsNeverReached, (std::vector<int>{0}));
}

TEST(Solver, ThreadsFindTheSameRoom) {
  TestGame t;
  SolveOptions four;
  four.threads = 4;
  SolveReport one = solveLevel(t.game, room(make<DrainRoom>()), oneThread());
  SolveReport many = solveLevel(t.game, room(make<DrainRoom>()), four);
  EXPECT_EQ(one.states, many.states);
  EXPECT_EQ(labels(one.win), labels(many.win));
  ASSERT_EQ(many.deadEnds.size(), 1u);
  EXPECT_EQ(one.deadEnds[0].key, many.deadEnds[0].key);
}

}  // namespace
}  // namespace lockout::testing
