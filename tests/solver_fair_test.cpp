// The fair search on small rooms: a puzzle is set right only once one of its
// clues was on show and uncovered; a win that skips an answer step is a
// shortcut, which fails unless it is listed with its reason.
#include <gtest/gtest.h>

#include "SolveTest.h"
#include "TestGame.h"
#include "app/solve/Solver.h"
#include "app/solve/Verdict.h"
#include "frame/Dials.h"

namespace lockout::testing {
namespace {

// Two dials (it3, it4) open the door (clickZone1, step 0). Their code is
// written on it14, under a flap (it13) that a press lifts. With
// `backDoor`, clickZone2 lets the player out without any step.
struct FlapRoom : Scene {
  explicit FlapRoom(bool named, bool backDoor) : named_(named), backDoor_(backDoor) {}
  DialGroup lock;
  Kept<bool> open{*this, false};
  void setup() override {
    cover("it13", "it14");
    onPress("it13", [this] {
      hide("it13");
      removeHandler("it13");
    });
    lock.setup(*this, {.dials = {"it3", "it4"}, .solution = {3, 5}, .onSolved = [this] {
                         open = true;
                         lock.detach();
                       }});
    if (named_) clues(lock, {{0, "it14"}});
    onPress("clickZone1", [this] {
      if (!open) return;
      lvl->passAnswer(0);
      lvl->win();
    });
    if (backDoor_) onPress("clickZone2", [this] { lvl->win(); });
  }

 private:
  bool named_, backDoor_;
};

SolveReport solve(TestGame& t, bool fair, bool named = true, bool backDoor = false) {
  SolveOptions o;
  o.threads = 1;
  o.fair = fair;
  LevelDef def{.number = 90,
               .scenes = {[=] { return std::make_unique<FlapRoom>(named, backDoor); }, picture()}};
  return solveLevel(t.game, def, o);
}

TEST(FairSearch, SetsAPuzzleOnlyAfterItsClueWasSeenUncovered) {
  TestGame t;
  SolveReport knowing = solve(t, false);
  ASSERT_TRUE(knowing.escapable);
  EXPECT_EQ(labels(knowing.win),
            (std::vector<std::string>{"solve mechanic 1", "press clickZone1"}));
  SolveReport fair = solve(t, true);
  ASSERT_TRUE(fair.escapable);
  // A press at the note's centre lands on the flap above it and lifts it.
  EXPECT_EQ(labels(fair.win),
            (std::vector<std::string>{"press it14", "solve mechanic 1", "press clickZone1"}));
  EXPECT_EQ(fair.winSteps, (std::vector<int>{0}));
  EXPECT_TRUE(fairVerdict(fair, {}).empty());
}

TEST(FairSearch, APuzzleThatNamesNoClueCannotBeSetAndSaysSo) {
  TestGame t;
  SolveReport r = solve(t, true, false);
  EXPECT_FALSE(r.escapable);
  ASSERT_FALSE(r.faults.empty());
  EXPECT_NE(r.faults[0].find("scene90_1: puzzle 1 names no clue"), std::string::npos);
}

TEST(FairSearch, AWinSkippingAStepIsAShortcutUnlessListed) {
  TestGame t;
  SolveReport r = solve(t, true, true, true);
  ASSERT_TRUE(r.escapable);
  EXPECT_EQ(labels(r.win), (std::vector<std::string>{"press clickZone2"}));
  EXPECT_EQ(shortcutsOf(r), (std::vector<int>{0}));
  // The texts mark the step "side" too: the hints offer it last.
  r.stepsMarkedSide = {0};
  auto unlisted = fairVerdict(r, {});
  ASSERT_EQ(unlisted.size(), 1u);
  EXPECT_EQ(unlisted[0], "a shortcut: the shortest fair win skips answer step 0");
  EXPECT_TRUE(fairVerdict(r, {.shortcuts = {{"step 0", "the back door is a way out"}}}).empty());
  r.stepsMarkedSide.clear();
  EXPECT_EQ(fairVerdict(r, {.shortcuts = {{"step 0", "the back door is a way out"}}}),
            (std::vector<std::string>{"answer step 0 is skipped by the shortest fair win but not "
                                      "marked \"side\" in the texts"}));
  // Listed, but the room without its back door takes the step: stale.
  SolveReport taken = solve(t, true);
  taken.stepsMarkedSide = {0};
  EXPECT_EQ(
      fairVerdict(taken, {.shortcuts = {{"step 0", "the back door"}}}),
      (std::vector<std::string>{
          "a listed shortcut no longer occurs: step 0",
          "answer step 0 is marked \"side\" in the texts but the shortest fair win takes it"}));
  // A fair search cut short names the level and the cap.
  SolveOptions small;
  small.threads = 1;
  small.fair = true;
  small.maxStates = 1;
  LevelDef def{.number = 90,
               .scenes = {[] { return std::make_unique<FlapRoom>(true, false); }, picture()}};
  auto cut = fairVerdict(solveLevel(t.game, def, small), {});
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_NE(cut[0].find("level 90: the fair search stopped at its cap of 1 states"),
            std::string::npos);
}

// The same dials, told by two halves: it9 shows at a press of clickZone3,
// it10 at a press of clickZone4. Or by it1, a sign that each press turns
// one frame further and that shows the code only on its last frame.
struct HalvesRoom : Scene {
  enum class Told { EitherHalf, BothHalves, SignUp };
  explicit HalvesRoom(Told told) : told_(told) {}
  DialGroup lock;
  Kept<bool> open{*this, false};
  void setup() override {
    hide({"it9", "it10"});
    onPress("clickZone3", [this] { show("it9"); });
    onPress("clickZone4", [this] { show("it10"); });
    onPress("it1", [this] { piece("it1").gotoFrame(piece("it1").frame() + 1); });
    lock.setup(*this, {.dials = {"it3", "it4"}, .solution = {3, 5}, .onSolved = [this] {
                         open = true;
                         lock.detach();
                       }});
    if (told_ == Told::EitherHalf) clues(lock, {{0, "it9"}, {0, "it10"}});
    if (told_ == Told::BothHalves) cluesTogether(lock, {{0, "it9"}, {0, "it10"}});
    if (told_ == Told::SignUp) clues(lock, {{0, "it1", Clue::kLastFrame}});
    onPress("clickZone1", [this] {
      if (!open) return;
      lvl->passAnswer(0);
      lvl->win();
    });
  }

 private:
  Told told_;
};

TEST(FairSearch, WaitsForEveryPieceOfAClueSetAndForItsFrame) {
  using Told = HalvesRoom::Told;
  struct Case {
    Told told;
    std::vector<std::string> win;
  };
  const std::string solve = "solve mechanic 1", door = "press clickZone1", sign = "press it1";
  const Case cases[] = {
      {Told::EitherHalf, {"press clickZone3", solve, door}},
      {Told::BothHalves, {"press clickZone3", "press clickZone4", solve, door}},
      {Told::SignUp, {sign, sign, sign, sign, sign, solve, door}},
  };
  for (const Case& c : cases) {
    TestGame t;
    SolveOptions o;
    o.threads = 1;
    o.fair = true;
    LevelDef def{
        .number = 90,
        .scenes = {[told = c.told] { return std::make_unique<HalvesRoom>(told); }, picture()}};
    SolveReport r = solveLevel(t.game, def, o);
    ASSERT_TRUE(r.escapable) << static_cast<int>(c.told);
    EXPECT_EQ(labels(r.win), c.win) << static_cast<int>(c.told);
  }
}

}  // namespace
}  // namespace lockout::testing
