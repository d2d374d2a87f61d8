// The lamp sockets of Level 8: each takes a bulb (item 1 or 2), then a
// battery (item 5), in either order of sockets and with either bulb, and each
// lights its own half of the display.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/play/Script.h"
#include "frame/Game.h"
#include "frame/Level.h"
#include "frame/Scene.h"

namespace {

using lockout::Game;
using lockout::ScriptRunner;

struct Socket {
  int scene;
  const char* zone;
};
constexpr Socket kDesk{6, "clickZone1"};
constexpr Socket kWindow{9, "clickZone"};

class Level8Sockets : public ::testing::Test {
 protected:
  Game game;
  std::ostringstream trace;
  ScriptRunner run{game, trace};
  lockout::Level& lvl() { return *game.level(); }

  void SetUp() override {
    run.run("level 8");
    for (int item : {1, 2, 5, 5}) lvl().addItem(item);
  }
  void fill(Socket s, int bulb) {
    lvl().showScene(s.scene);
    run.run("select " + std::to_string(bulb));
    run.run(std::string("press ") + s.zone);
    run.run("select 5");
    run.run("press it2");
  }
  bool lit(const char* piece) { return lvl().returnScene(10).visible(piece); }
};

TEST_F(Level8Sockets, EitherOrderAndEitherBulbLightBothHalves) {
  struct Case {
    Socket first, second;
    int firstBulb;
  };
  for (Case c : {Case{kDesk, kWindow, 1}, Case{kDesk, kWindow, 2}, Case{kWindow, kDesk, 1},
                 Case{kWindow, kDesk, 2}}) {
    SetUp();
    fill(c.first, c.firstBulb);
    fill(c.second, 3 - c.firstBulb);
    EXPECT_TRUE(lit("it1"));
    EXPECT_TRUE(lit("it2"));
    EXPECT_TRUE(lvl().inventory().empty());
    EXPECT_EQ(lvl().answers().count(8), 1u);
    EXPECT_EQ(lvl().answers().count(2), 0u);           // the bookcase socket is out of reach
    EXPECT_TRUE(lvl().returnScene(0).visible("it6"));  // the hub sees the bulb at the window
  }
}

TEST_F(Level8Sockets, BatteryBeforeBulbAndOtherItemsDoNothing) {
  lvl().addItem(6);
  lvl().showScene(6);
  for (int wrong : {5, 6}) {
    run.run("select " + std::to_string(wrong));
    run.run("press clickZone1");
    EXPECT_TRUE(lvl().returnScene(6).visible("clickZone1"));
    EXPECT_FALSE(lvl().returnScene(6).visible("it2"));
    EXPECT_EQ(lvl().selectedItem().item, wrong);  // the selection stays
  }
  run.run("deselect");
  run.run("press clickZone1");
  EXPECT_TRUE(lvl().returnScene(6).visible("clickZone1"));
  // With the bulb in, the socket takes only a battery.
  run.run("select 1");
  run.run("press clickZone1");
  run.run("select 2");
  run.run("press it2");
  EXPECT_FALSE(lvl().returnScene(6).visible("it1"));
  EXPECT_FALSE(lit("it1"));
  EXPECT_EQ(trace.str().find("sound ok\nsound ok"), std::string::npos);
}

}  // namespace
