// What fails a room's search, each shown on a small room made for it: a
// search cut short, a step never reported that the texts do not mark
// "never" (and the other way round), a dead end new or no longer found, and
// a tip that keeps giving a step that can no longer be done.
#include <gtest/gtest.h>

#include <algorithm>

#include "TestGame.h"
#include "app/solve/Solver.h"
#include "app/solve/Verdict.h"

namespace lockout::testing {
namespace {

// Item 2 lies on it1; the drain (clickZone3) swallows it.
void itemAndDrain(Scene& s) {
  s.onPress("it1", [&s] {
    s.hide("it1");
    s.removeHandler("it1");
    s.lvl->addItem(2);
  });
  s.onPress("clickZone3", [&s] {
    if (s.holding(2)) s.consume();
  });
}

// The lens (item 2) shows the way through the peephole (clickZone2, step
// 0); the door (clickZone1) opens anyway (step 1); the drain swallows the
// lens. Levels 91 to 93 differ in their texts.
struct LensRoom : Scene {
  void setup() override {
    itemAndDrain(*this);
    onPress("clickZone2", [this] {
      if (holding(2)) lvl->passAnswer(0);
    });
    onPress("clickZone1", [this] {
      lvl->passAnswer(1);
      lvl->win();
    });
  }
};

// The key (item 2) opens the door; the drain swallows it: one dead end.
struct DrainRoom : Scene {
  void setup() override {
    itemAndDrain(*this);
    onPress("clickZone1", [this] {
      if (!holding(2)) return;
      lvl->passAnswer(0);
      lvl->passAnswer(1);
      lvl->win();
    });
  }
};

// The door opens at once, and nothing reports the lens's step.
struct OpenDoorRoom : Scene {
  void setup() override {
    onPress("clickZone1", [this] {
      lvl->passAnswer(1);
      lvl->win();
    });
  }
};

LevelDef room(int number, SceneFactory scene) {
  return LevelDef{.number = number, .scenes = {std::move(scene), picture()}};
}

SolveReport solve(TestGame& t, int number, SceneFactory scene, size_t cap = 1000) {
  SolveOptions o;
  o.threads = 1;
  o.maxStates = cap;
  return solveLevel(t.game, room(number, std::move(scene)), o);
}

bool saysOnce(const std::vector<std::string>& faults, const std::string& part) {
  return std::count_if(faults.begin(), faults.end(), [&](const std::string& f) {
           return f.find(part) != std::string::npos;
         }) == 1;
}

TEST(SolverVerdict, ASearchCutShortFailsNamingTheLevelAndTheCap) {
  TestGame t;
  SolveReport r = solve(t, 91, make<LensRoom>(), 2);
  ASSERT_FALSE(r.complete);
  auto faults = verdict(r, {});
  EXPECT_TRUE(saysOnce(faults, "level 91: the search stopped at its cap of 2 states"))
      << ::testing::PrintToString(faults);
  // The same room searched whole passes.
  EXPECT_TRUE(verdict(solve(t, 92, make<LensRoom>()), {}).empty());
}

TEST(SolverVerdict, StepsNeverReportedMustBeTheStepsMarkedNever) {
  TestGame t;
  // Level 91 marks nothing "never", and the open door never reports step 0.
  SolveReport unmarked = solve(t, 91, make<OpenDoorRoom>());
  EXPECT_EQ(unmarked.stepsNeverReached, (std::vector<int>{0}));
  EXPECT_TRUE(saysOnce(verdict(unmarked, {}), "never reported but not marked \"never\""));
  // Level 93 marks step 0 "never": right for the open door, wrong for the lens.
  EXPECT_TRUE(verdict(solve(t, 93, make<OpenDoorRoom>()), {}).empty());
  EXPECT_TRUE(saysOnce(verdict(solve(t, 93, make<LensRoom>()), {}),
                       "marked \"never\" in the texts but reported in play: 0"));
}

TEST(SolverVerdict, DeadEndsMustBeListedAndListedOnesMustStillOccur) {
  TestGame t;
  SolveReport drain = solve(t, 92, make<DrainRoom>());
  ASSERT_EQ(drain.deadEnds.size(), 1u);
  const std::string key = "scene92_1: select 2, press clickZone3";
  EXPECT_EQ(drain.deadEnds[0].key, key);
  EXPECT_TRUE(saysOnce(verdict(drain, {}), "a new dead end: " + key));
  EXPECT_TRUE(verdict(drain, {.deadEnds = {{key, "the drain keeps the key"}}}).empty());
  EXPECT_TRUE(saysOnce(verdict(drain, {.deadEnds = {{key, ""}}}), "without its explanation"));
  // The lens room has no dead end: the same entry is stale there.
  auto stale =
      verdict(solve(t, 92, make<LensRoom>()),
              {.file = "level92.deadends", .deadEnds = {{key, "the drain keeps the key"}}});
  EXPECT_TRUE(
      saysOnce(stale, "a listed dead end no longer occurs: " + key + " (in level92.deadends)"));
}

TEST(SolverVerdict, ATipGivingALostStepIsAStuckHintUntilTheTextsSayWhenItIsLost) {
  TestGame t;
  // Level 91: once the lens is down the drain, the tip still says to look
  // through the peephole, and never reaches the door.
  SolveReport stuck = solve(t, 91, make<LensRoom>());
  ASSERT_TRUE(stuck.escapable);
  ASSERT_EQ(stuck.stuckHints.size(), 1u);
  EXPECT_EQ(stuck.stuckHints[0].step, 0);
  std::vector<std::string> way;
  for (const auto& a : stuck.stuckHints[0].path) way.push_back(a.label);
  EXPECT_EQ(way, (std::vector<std::string>{"press it1", "select 2, press clickZone3"}));
  EXPECT_TRUE(saysOnce(verdict(stuck, {}), "a stuck hint: the tip gives step 0"));
  // Level 92's texts say the step is lost once the lens is gone.
  SolveReport mended = solve(t, 92, make<LensRoom>());
  EXPECT_TRUE(mended.stuckHints.empty());
  EXPECT_EQ(mended.states, stuck.states);
}

}  // namespace
}  // namespace lockout::testing
