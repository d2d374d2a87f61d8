// Level 12's edge cases: the cutter that survives one cut, the tile board's
// counted tiles and their alternatives, the swing sliders' path, the order
// of the arrow box, and the silence of every gated piece.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "../RoomTest.h"
#include "scene12/scene12_1.h"

namespace {

using lockout::Event;

class Level12 : public lockout::testing::RoomTest<12> {
 protected:
  // Turns a piece of the current scene, so that scene must be showing. A piece already at the
  // angle gets no press, and after four the loop gives up silently, leaving the caller's checks to
  // fail. Degrees must be written as rotation() reports them, which is why the tables say -90 and
  // not 270.
  void pressUntilRotation(const std::string& name, int degrees) {
    for (int i = 0; i < 4 && std::lround(level->current().piece(name).rotation()) != degrees; ++i)
      press(name);
  }
};

TEST_F(Level12, CutterComesBackAfterTheFirstCutOnlyInEitherOrder) {
  // All four are item numbers: item 3 on item 1 makes 4, and on item 2 makes 5. The second row
  // swaps the cuts, so neither may be the one that uses up the cutter.
  struct Order {
    int first, firstMakes, second, secondMakes;
  };
  for (Order o : {Order{1, 4, 2, 5}, Order{2, 5, 1, 4}}) {
    restart();
    give(1);
    give(2);
    give(3);
    ASSERT_TRUE(level->combine(3, o.first));
    EXPECT_TRUE(holds(3)) << "the first cut hands the cutter back";
    EXPECT_TRUE(holds(o.firstMakes));
    ASSERT_TRUE(level->combine(3, o.second));
    EXPECT_FALSE(holds(3)) << "the second cut uses it up";
    EXPECT_TRUE(holds(o.secondMakes));
    EXPECT_EQ(level->returnScene<scene12::scene12_1>(0).knifeNum.remaining, 0u);
    ASSERT_TRUE(level->combine(4, 5));
    // Comparing the whole inventory also shows that 1, 2, 3, 4 and 5 are all gone, not just that 6
    // was made.
    EXPECT_EQ(level->inventory(), std::vector<int>{6});
  }
}

TEST_F(Level12, TileBoardCountsOnlyItsTenTilesAndTheirAlternatives) {
  // The angles that solve the board, for the ten tiles that count. Tiles missing here, such as it5
  // or it13, must not affect the result.
  const std::map<std::string, int> lit = {{"it1", 90}, {"it2", 90},  {"it3", 90}, {"it4", 180},
                                          {"it7", 0},  {"it8", -90}, {"it11", 0}, {"it12", 180},
                                          {"it19", 0}, {"it26", 0}};
  struct Case {
    const char* why;
    // Laid over the plan: a tile named in it gets a new angle, as it2 goes from 90 to -90, and a
    // tile not in it, such as it5, is added to those turned.
    std::map<std::string, int> changes;
    bool solved;
  };
  const std::vector<Case> cases = {
      {"the plan as drawn", {}, true},
      {"straights the other way round", {{"it2", -90}, {"it3", -90}, {"it19", 180}}, true},
      {"loose tiles turned anyhow", {{"it5", 90}, {"it13", 180}, {"it25", -90}, {"it21", 0}}, true},
      {"a corner the wrong way", {{"it1", -90}}, false},
      {"the upright straight lying flat", {{"it19", 90}}, false},
  };
  for (const Case& c : cases) {
    restart();
    use(2, 8, "clickZone");
    std::map<std::string, int> want = lit;
    for (const auto& [tile, degrees] : c.changes) want[tile] = degrees;
    // The map runs in name order, it1, it11, it12 and so on up to it8, so the loose tiles are
    // turned before the last counted one is set.
    for (const auto& [tile, degrees] : want) pressUntilRotation(tile, degrees);
    EXPECT_EQ(!scene(2).visible("it27"), c.solved) << c.why;
    EXPECT_EQ(scene(0).visible("it7"), c.solved) << c.why << ": item 9 in the hub";
    EXPECT_TRUE(scene(2).visible("it28")) << c.why;
  }
}

TEST_F(Level12, SlidersWaitForTheBatteryThenSwingDownFirst) {
  level->showScene(4);
  press("it2");
  EXPECT_EQ(scene(4).frame("it2"), 2) << "no battery: the slider takes no press";
  EXPECT_EQ(sounds("click_num"), 0);
  use(4, 9, "clickZone");
  std::vector<int> frames;
  // Eight presses from the starting 2 take in both ends: down to 1, up to 4, back to 1 and up
  // again, so the slider turns round at 1 twice.
  for (int i = 0; i < 8; ++i) {
    press("it2");
    frames.push_back(scene(4).frame("it2"));
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 3, 2, 1, 2}));
}

// The pictures that follow a slider: its arrow shows the way of its next
// press (frame 1 down, 2 up) and the room's meter shows the knob's notch.
TEST_F(Level12, SliderArrowAndRoomMeterFollowEveryPress) {
  EXPECT_EQ(scene(4).frame("sliderWay2"), 1) << "the first press goes down";
  EXPECT_EQ(scene(0).frame("meterSlider2"), 2);
  use(4, 9, "clickZone");
  // The arrow flips on the very press that reaches an end: it already reads 2 at notch 1 and 1 at
  // notch 4. In between it keeps its way, so notch 2 shows 2 going up and 1 going down.
  const std::vector<int> ways = {2, 2, 2, 1, 1, 1, 2};  // after 1, 2, 3, 4, 3, 2, 1
  for (int way : ways) {
    press("it2");
    EXPECT_EQ(scene(4).frame("sliderWay2"), way) << "at notch " << scene(4).frame("it2");
    EXPECT_EQ(scene(0).frame("meterSlider2"), scene(4).frame("it2"));
  }
  EXPECT_EQ(scene(0).frame("meterSlider3"), 2) << "only the pressed slider's knob moves";
}

// The solution is it2 on 4, it3 on 2, it4 on 3 and it5 on 1, and each slider starts on 2. Setting
// it5 last shows that three matching sliders are not enough.
TEST_F(Level12, SlidersUncoverTheKnobOnlyWhenAllFourMatch) {
  use(4, 9, "clickZone");
  press("it7");  // under the cover: lands on it6
  EXPECT_FALSE(holds(10));
  pressTimes("it2", 4);  // 1, 2, 3, 4
  pressTimes("it4", 3);  // 1, 2, 3
  EXPECT_TRUE(scene(4).visible("it6")) << "it5 still on 2";
  press("it5");  // 1: it3 was left on its starting 2
  EXPECT_FALSE(scene(4).visible("it6"));
  press("it2");
  EXPECT_EQ(scene(4).frame("it2"), 4) << "solved sliders no longer move";
  press("it7");
  EXPECT_TRUE(holds(10));
}

// The key piece it12 is pressed at each stage, and item 11 must come from the last press alone.
// Knobs at -90, 90 and -90 give way to the dials, and 7, 2 and 2 presses on those open the box and
// swap it16 for it17 in the hub.
TEST_F(Level12, ArrowBoxGoesKnobsThenDialsThenKey) {
  level->showScene(5);
  press("it12");
  EXPECT_FALSE(holds(11)) << "the key lies behind glass";
  use(5, 10, "clickZone");
  EXPECT_FALSE(scene(5).visible("it9"));
  pressUntilRotation("it4", -90);
  pressUntilRotation("it5", 90);
  pressUntilRotation("it6", -90);
  EXPECT_FALSE(scene(5).visible("it4"));
  for (auto d : {"it9", "it10", "it11"}) EXPECT_TRUE(scene(5).visible(d)) << d;
  press("it12");
  EXPECT_FALSE(holds(11)) << "the dials are not set yet";
  pressTimes("it9", 7);
  pressTimes("it10", 2);
  pressTimes("it11", 2);
  EXPECT_TRUE(scene(5).visible("it7"));
  EXPECT_TRUE(scene(0).visible("it17"));
  EXPECT_FALSE(scene(0).visible("it16"));
  press("it12");
  EXPECT_TRUE(holds(11));
}

TEST_F(Level12, GatedPiecesIgnoreTheWrongItem) {
  // Each row gives the scene, the piece, the item it needs and the sound it answers with. Items 8,
  // 9 and 10 are the ones the tests above use on the same pieces, so a renumbered item must change
  // in both places.
  const Gate gates[] = {{0, "it10", 7, "balloon"},    {2, "clickZone", 8, "ok"},
                        {3, "clickZone", 12, "open"}, {4, "clickZone", 9, "ok"},
                        {5, "clickZone", 10, "ok"},   {6, "clickZone", 6, "ok"},
                        {8, "clickZone", 11, "ok"}};
  for (const Gate& g : gates) checkGate(g);
}

}  // namespace
