// Level 5's edge cases that a walkthrough cannot show: the screws in every
// order, the dials' wrap, the cabinet dial that starts solved, and the silence
// of every item-gated piece pressed with the wrong item.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "../RoomTest.h"

namespace {

using lockout::Event;

class Level5 : public lockout::testing::RoomTest<5> {
 protected:
  // The cabinet's cover taken off with item 6, and its first two dials set.
  void uncoverCabinetAndSetTwoDials() {
    give(6);
    level->showScene(5);
    level->select(6);
    press("it2");
    pressTimes("it4", 3);
    pressTimes("it5", 1);
  }
};

// The fourth screw, in whichever order the screws come out, is the only one
// that takes the screwdriver and frees the dials.
TEST_F(Level5, ScrewsComeOutInAnyOrderAndOnlyTheLastFreesTheDials) {
  std::array<std::string, 4> order = {"it1", "it2", "it3", "it4"};
  do {
    restart();
    give(5);
    level->showScene(4);
    ASSERT_TRUE(level->select(5));
    lockout::Scene& panel = scene(4);
    for (size_t i = 0; i < 3; ++i) {
      press(order[i]);
      EXPECT_FALSE(panel.visible(order[i]));
      EXPECT_EQ(level->selectedItem().item, 5) << "the screwdriver stays in hand";
      press("it7");  // lands on the plate: the dial does not turn
      EXPECT_EQ(panel.frame("it7"), 1);
    }
    press(order[3]);
    EXPECT_TRUE(level->inventory().empty()) << "the fourth screw takes the screwdriver";
    EXPECT_EQ(sounds("do_screw"), 4);
    EXPECT_FALSE(panel.visible("it5"));
    EXPECT_FALSE(scene(3).visible("it4"));
    EXPECT_FALSE(scene(0).visible("it12"));
    press("it7");
    EXPECT_EQ(panel.frame("it7"), 2);
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(Level5, PanelDialsOpenOnWhicheverPressCompletesTheCode) {
  struct Case {
    const char* why;
    std::vector<std::pair<std::string, int>> presses;
    bool open;
  };
  const std::vector<Case> cases = {
      {"in order", {{"it7", 3}, {"it8", 8}, {"it9", 5}}, true},
      {"last dial first", {{"it9", 5}, {"it8", 8}, {"it7", 3}}, true},
      {"one short", {{"it7", 3}, {"it8", 8}, {"it9", 4}}, false},
      {"past the frame and once round again",
       {{"it7", 4}, {"it8", 8}, {"it9", 5}, {"it7", 8}},
       true},
      {"past the frame", {{"it7", 4}, {"it8", 8}, {"it9", 5}}, false},
  };
  for (const Case& c : cases) {
    restart();
    give(5);
    level->showScene(4);
    level->select(5);
    for (auto s : {"it1", "it2", "it3", "it4"}) press(s);
    events.clear();
    for (const auto& [dial, n] : c.presses) pressTimes(dial, n);
    lockout::Scene& panel = level->current();
    EXPECT_EQ(panel.visible("it6"), c.open) << c.why;
    EXPECT_EQ(panel.visible("it10"), !c.open) << c.why;
    EXPECT_EQ(scene(0).visible("it13"), c.open) << c.why;
    EXPECT_EQ(sounds("ok"), c.open ? 1 : 0) << c.why;
    int presses = 0;
    for (const auto& p : c.presses) presses += p.second;
    EXPECT_EQ(sounds("click_num"), presses) << c.why << ": every dial press clicks";
  }
}

TEST_F(Level5, CabinetOpensWithoutTouchingTheDialThatStartsSolved) {
  uncoverCabinetAndSetTwoDials();
  pressTimes("it7", 2);
  EXPECT_FALSE(scene(5).visible("it9"));
  EXPECT_TRUE(scene(5).visible("it3"));
  EXPECT_TRUE(scene(0).visible("it3"));
}

TEST_F(Level5, CabinetDialThroughItsWholeCycleComesBackToItsSolution) {
  uncoverCabinetAndSetTwoDials();
  pressTimes("it7", 1);
  pressTimes("it6", 4);  // it6 goes round: 2, 3, 4, 1
  EXPECT_EQ(scene(5).frame("it6"), 1);
  EXPECT_TRUE(scene(5).visible("it9")) << "still one short on it7";
  press("it7");
  EXPECT_FALSE(scene(5).visible("it9"));
}

// Every item-gated piece: nothing selected or the wrong item does nothing at
// all and keeps the selection; the right item then acts.
TEST_F(Level5, GatedPiecesIgnoreTheWrongItem) {
  const Gate gates[] = {
      {2, "it1", 4, "ok"},           {3, "it2", 7, "ok"},
      {5, "it2", 6, "click_object"}, {8, "clickZone", 3, "water"},
      {9, "clickZone", 8, "open"},   {4, "it1", 5, "do_screw", false}};  // the screwdriver is kept
  for (const Gate& g : gates) checkGate(g);
}

}  // namespace
