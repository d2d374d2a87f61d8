// The phone's arrangement: every control a thumb can hit. The level's
// controls stand beside the scene at a thumb's size, and every button of
// the shell's windows takes taps over a thumb's square without reaching
// into its neighbour's.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TestGame.h"
#include "app/play/Script.h"
#include "display/HitTest.h"
#include "display/TapAreas.h"
#include "frame/Game.h"
#include "frame/Level.h"
#include "screens/NotebookWindow.h"
#include "screens/RateBox.h"
#include "screens/Shell.h"

namespace lockout::testing {
namespace {

// --- widening the tap areas of a window's buttons -----------------------------

ClipPtr piece(Clip& window, const std::string& name, Rect drawn, bool button = true) {
  auto c = std::make_shared<Clip>(name);
  c->setFrameBounds({drawn});
  if (button) c->onPress([](Clip&) {});
  window.addChild(c);
  return c;
}

std::string hitName(Clip& window, Point p) {
  Clip* hit = hitTest(window, p);
  return hit ? hit->name() : "";
}

TEST(TapAreas, AButtonTakesTapsOverAThumbsSquareAndNeighboursSplitTheGap) {
  Clip window("w");
  piece(window, "panel", Rect::of(0, 0, 960, 640), false);
  auto small = piece(window, "small", Rect::of(100, 100, 40, 40));
  auto wide = piece(window, "wide", Rect::of(300, 100, 300, 56));
  auto left = piece(window, "left", Rect::of(100, 400, 40, 40));
  auto right = piece(window, "right", Rect::of(160, 400, 40, 40));  // a gap of 20
  auto above = piece(window, "above", Rect::of(700, 400, 60, 30));
  auto below = piece(window, "below", Rect::of(700, 450, 60, 30));  // a gap of 20
  widenTapAreas(window, 80);

  struct Case {
    Point at;
    const char* reaches;
  } cases[] = {
      {{81, 81}, "small"},                          // a corner of the square round its 40 by 40
      {{159, 159}, "small"}, {{79, 120}, "panel"},  // just beyond the square
      {{450, 89}, "wide"},                          // 56 high drawn, 80 high taken
      {{599, 110}, "wide"},                         // wide enough already: its own width
      {{601, 110}, "panel"}, {{149, 420}, "left"},  // the gap 140..160 is split at 150
      {{151, 420}, "right"}, {{120, 381}, "left"},  // taller, though the two stand side by side
      {{730, 439}, "above"},                        // the gap 430..450 is split at 440
      {{730, 441}, "below"}, {{700 - 9, 415}, "above"},  // 80 wide, centred on its 60
  };
  for (const Case& c : cases)
    EXPECT_EQ(hitName(window, c.at), c.reaches) << c.at.x << "," << c.at.y;
  EXPECT_EQ(window.child("panel")->hitArea().width(), 960) << "what is no button is left as drawn";
}

// A scene's small pieces: wider where nothing crowds them, never out from
// under a cover, never into a neighbour's drawing.
//
//   drawer (40x30) alone; knob (20x20) sits on panel;
//   door (a cover, no handler) drawn over key (30x30);
//   button (40x40) beside wall (no handler, 10 away)
TEST(TapAreas, ASmallPieceOfASceneTakesAThumbWhereNothingCrowdsIt) {
  Clip scene("scene");
  auto drawer = piece(scene, "drawer", Rect::of(100, 100, 40, 30));
  auto panel = piece(scene, "panel", Rect::of(400, 100, 200, 200));
  auto knob = piece(scene, "knob", Rect::of(490, 190, 20, 20));
  auto key = piece(scene, "key", Rect::of(700, 400, 30, 30));
  auto door = piece(scene, "door", Rect::of(680, 380, 70, 70), false);
  auto button = piece(scene, "button", Rect::of(100, 400, 40, 40));
  auto wall = piece(scene, "wall", Rect::of(150, 380, 100, 100), false);
  widenScenePieces(scene, 80);

  struct Case {
    Point at;
    const char* reaches;
  } cases[] = {
      {{81, 76}, "drawer"},                           // the square round its 40 by 30
      {{79, 115}, ""},                                // just beyond it
      {{460, 160}, "knob"},   {{455, 150}, "panel"},  // on the panel, nearer the knob
      {{715, 415}, "door"},    // the door, drawn over the key, takes its taps
      {{675, 415}, ""},        // the key reaches no further than the door
      {{144, 420}, "button"},  // towards the wall, to the middle of the gap
      {{146, 420}, ""},        // and no further
  };
  door->setVisible(true);
  for (const Case& c : cases) EXPECT_EQ(hitName(scene, c.at), c.reaches) << c.at.x << "," << c.at.y;
  door->setVisible(false);
  EXPECT_EQ(hitName(scene, {745, 445}), "key")
      << "with the door open the key takes its whole square";
  EXPECT_EQ(hitName(scene, {675, 415}), "") << "but still not beyond the door's place";
}

// --- the shell's windows and the level's overlay on a phone -------------------

struct PhoneRun {
  PhoneRun() : game(options()), shell(game) { shell.start(); }
  static GameOptions options() {
    GameOptions o;
    o.assets = LOCKOUT_ASSET_DIR;
    o.phoneLayout = true;
    o.wallClock = [] { return std::int64_t{1'000'000}; };
    return o;
  }
  Game game;
  Shell shell;
};

bool overlap(const Rect& a, const Rect& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// Every visible button of `window`: at least a thumb's square, holding its
// own drawing, and apart from every other.
void expectThumbSized(const Clip& window, const std::vector<std::string>& buttons) {
  std::vector<const Clip*> seen;
  for (const auto& name : buttons) {
    SCOPED_TRACE(window.name() + "." + name);
    const Clip* b = window.child(name);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->takesPresses());
    Rect area = b->hitArea();
    EXPECT_GE(area.width(), Game::kThumbUnits);
    EXPECT_GE(area.height(), Game::kThumbUnits);
    EXPECT_TRUE(area.contains(b->frameBounds(b->frame())));
    for (const Clip* other : seen)
      EXPECT_FALSE(overlap(area, other->hitArea())) << "reaches into " << other->name();
    seen.push_back(b);
  }
}

TEST(PhoneLayout, EveryButtonOfTheShellsWindowsTakesAThumb) {
  PhoneRun run;
  expectThumbSized(*run.game.topWindow(), {"play", "levels", "settings", "sound"});
  run.shell.openSettings();
  expectThumbSized(*run.game.topWindow(), {"english", "chinese", "sound", "close"});
  run.game.removeWindow();
  run.shell.openLevels();
  std::vector<std::string> levels{"back"};
  for (int n = 1; n <= 15; ++n) levels.push_back("lv" + std::to_string(n));
  expectThumbSized(*run.game.topWindow(), levels);
  run.shell.playLevel(1);
  run.shell.openHints();
  expectThumbSized(*run.game.topWindow(), {"buy", "close", "restart"});
  run.shell.askRestart(1);
  expectThumbSized(*run.game.topWindow(), {"yes", "no"});
  run.game.removeWindow();
  run.game.removeWindow();  // the hints
  // The notebook's buttons, all shown as a notebook of many pages shows them.
  run.shell.openNotebook();
  auto& notebook = dynamic_cast<NotebookWindow&>(*run.game.topWindow());
  std::vector<std::string> parts{"close", "prev", "next"};
  for (int k = 1; k <= NotebookWindow::kPagesShown; ++k)
    parts.push_back("page" + std::to_string(k));
  for (const auto& name : parts) notebook.part(name).setVisible(true);
  expectThumbSized(notebook, parts);
  run.game.removeWindow();
  run.shell.openHints();
  run.game.openWindow(std::make_shared<RateBox>(run.game));
  expectThumbSized(*run.game.topWindow(), {"btn1", "btn2"});
  run.game.removeWindow();
  run.game.removeWindow();  // the hints
  run.game.level()->win();
  run.game.level()->afterInput();
  run.game.clock().advance(Shell::kWinBeatMs);
  ASSERT_EQ(run.game.currentWindow, "win");
  expectThumbSized(*run.game.topWindow(), {"next", "levels"});
}

TEST(PhoneLayout, TheLevelsControlsStandBesideTheSceneAtAThumbsSize) {
  PhoneRun run;
  run.shell.playLevel(1);
  Level& level = *run.game.level();
  level.showScene(1);  // away from the hub, where the back control shows
  std::vector<std::string> controls{"hint", "notebook", "menu", "outline", "sound", "back"};
  for (int k = 1; k <= LevelUi::kSlots; ++k) controls.push_back("slot" + std::to_string(k));
  expectThumbSized(level.ui, controls);
  // Beside the scene: left of it, or over the strip the desktop's bar covers
  // too and beyond. The bubble's speaker sits in the scene's corner, so
  // nothing of the bar lies under it.
  for (const auto& name : controls) {
    SCOPED_TRACE(name);
    Rect area = level.ui.child(name)->hitArea();
    EXPECT_TRUE(area.x1 <= 0 || area.x0 >= 872) << area.x0 << ".." << area.x1;
    EXPECT_GE(area.x0, -88);
    EXPECT_LE(area.x1, 1048);
    EXPECT_EQ(hitTest(level, area.centre()), level.ui.child(name));
  }
}

// Every piece that a walkthrough taps takes 44 CSS px on each side on the
// smallest phone that shows a room at its whole height, 667 by 375.
TEST(PhoneLayout, EveryPieceAWalkthroughTapsTakesAThumb) {
  constexpr double kPxPerUnit = 375.0 / 640;
  std::vector<std::string> small;
  for (int n = 1; n <= Shell::kLastLevel; ++n) {
    std::ifstream file(std::string(LOCKOUT_TESTS) + "/levels/level" + std::to_string(n) + ".play");
    ASSERT_TRUE(file) << "level " << n << " has no walkthrough";
    PhoneRun run;
    std::set<std::string> seen;
    run.game.listen([&](const Event& e) {
      Level* level = run.game.level();
      if (e.kind != Event::Kind::Hit || e.name.empty() || !level) return;
      Rect a = level->current().child(e.name)->hitArea();
      std::string where = "level " + std::to_string(n) + " scene " +
                          std::to_string(level->currentIndex() + 1) + " " + e.name;
      if (std::min(a.width(), a.height()) * kPxPerUnit < 44 && seen.insert(where).second)
        small.push_back(where + " " + std::to_string(static_cast<int>(a.width() * kPxPerUnit)) +
                        "x" + std::to_string(static_cast<int>(a.height() * kPxPerUnit)) + " px");
    });
    std::ostringstream trace;
    ScriptRunner runner(run.game, trace);
    runner.runAll(file, "level" + std::to_string(n) + ".play");
    EXPECT_TRUE(run.game.level() && run.game.level()->won()) << "level " << n;
  }
  std::string list;
  for (const auto& s : small) list += "\n  " + s;
  EXPECT_TRUE(small.empty()) << small.size() << " tap areas under 44 px:" << list;
}

// The held item's large view: its close cross and its "Let go" button take a
// thumb each, in the player's language, and let go of the item.
TEST(PhoneLayout, TheLargeViewsWaysOutTakeAThumbAndSpeakThePlayersLanguage) {
  for (int language : {1, 2}) {
    SCOPED_TRACE(language);
    PhoneRun run;
    run.game.language = language;
    run.shell.playLevel(1);
    Level& level = *run.game.level();
    level.addItem(1);
    level.select(1);
    level.pressSlot(0);
    ASSERT_TRUE(level.ui.bigItemOnShow());
    expectThumbSized(level.ui, {"bigClose", "bigLetGo"});
    EXPECT_EQ(*level.ui.child("bigLetGoLabel")->text(), language == 2 ? "放下" : "Let go");
    for (const char* name : {"bigClose", "bigLetGo"})
      EXPECT_EQ(hitTest(level, level.ui.child(name)->hitArea().centre()), level.ui.child(name))
          << name;
    run.game.press(level.ui.child("bigLetGo")->hitArea().centre());
    EXPECT_FALSE(level.ui.bigItemOnShow());
    EXPECT_EQ(level.selectedItem().item, 0);
  }
}

TEST(PhoneLayout, TheBarsSoundIsAButtonOfItsOwn) {
  PhoneRun run;
  run.shell.playLevel(2);
  Level& level = *run.game.level();
  Clip& sound = *level.ui.child("sound");
  tap(run.game, sound.hitArea().centre());
  EXPECT_FALSE(run.game.soundOn);
  EXPECT_EQ(sound.frame(), 2);
  EXPECT_TRUE(level.ui.child("soundToast")->visible());
  EXPECT_EQ(run.game.currentWindow, "level") << "no hints opened";
  tap(run.game, sound.hitArea().centre());
  EXPECT_TRUE(run.game.soundOn);
}

}  // namespace
}  // namespace lockout::testing
