// The art tool's own logic: which steps of a script make a cell of the
// contact sheet, what the colour vision simulation does to pixels, and the
// check's rules on the fixture board tests/fixtures/art/scene90/scene90_3.svg.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "TestGame.h"
#include "app/art/Check.h"
#include "app/art/Clues.h"
#include "app/art/Conventions.h"
#include "app/art/Sheet.h"
#include "app/art/Vision.h"
#include "app/play/Script.h"
#include "frame/Dials.h"

namespace lockout {
namespace {

using testing::scene;
using testing::TestGame;

// Hub (scene90_1): it1 steps on and mirrors itself into scene90_2's it1;
// pin1 reacts and changes nothing; goto2 shows scene90_2, where pin1 hides.
Level& openRoom(TestGame& t) {
  return t.open({scene([](Scene& s) {
                   s.onPress("it1", std::function<void()>([&s] {
                               s.piece("it1").gotoFrame(2);
                               s.scene(1).piece("it1").gotoFrame(2);
                             }));
                   s.onPress("pin1", std::function<void()>([] {}));
                   s.onPress("goto2", std::function<void()>([&s] { s.lvl->showScene(1); }));
                 }),
                 scene([](Scene& s) {
                   s.onPress("pin1", std::function<void()>([&s] { s.hide("pin1"); }));
                 })});
}

const char* const kScript =
    "# a comment is no step\n"
    "press pin1\n"
    "press it1\n"
    "\n"
    "press pin1\n"
    "press goto2\n"
    "press pin1\n";

std::vector<std::vector<int>> linesOf(const std::vector<SheetCell>& cells) {
  std::vector<std::vector<int>> out;
  for (const auto& c : cells) {
    out.emplace_back();
    for (const auto& s : c.steps) out.back().push_back(s.line);
  }
  return out;
}

TEST(ContactSheet, StepsThatChangeNothingFoldIntoTheCellBefore) {
  TestGame t;
  openRoom(t);
  std::istringstream in(kScript);
  auto cells = sheetCells(t.game, in, "room.play");
  EXPECT_EQ(linesOf(cells), (std::vector<std::vector<int>>{{2}, {3, 5}, {6}, {7}}));
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ(cells[1].steps[1].command, "press pin1");
  EXPECT_EQ(cells[1].title, "scene90_1");
  EXPECT_EQ(cells[2].title, "scene90_2");
  // The hub is drawn as it stands even while another scene is on show.
  EXPECT_EQ(cells[2].hub, cells[1].hub);
  EXPECT_NE(cells[1].hub, cells[0].hub);
  EXPECT_NE(cells[3].picture, cells[2].picture);
}

TEST(ContactSheet, AFollowedSceneGetsACellOnlyWhenItChanges) {
  TestGame t;
  openRoom(t);
  std::istringstream in(kScript);
  // scene90_2 changes through the hub's mirror (line 3) and its own pin1 (line 7);
  // being shown (line 6) changes nothing in its picture.
  auto cells = sheetCells(t.game, in, "room.play", parseSceneName("scene90_2"));
  EXPECT_EQ(linesOf(cells), (std::vector<std::vector<int>>{{2}, {3}, {7}}));
  for (const auto& c : cells) EXPECT_EQ(c.title, "scene90_2");
}

TEST(ContactSheet, FaultsNameTheScriptLineOrTheScene) {
  TestGame t;
  openRoom(t);
  std::istringstream bad("press pin1\npress nothere\n");
  try {
    sheetCells(t.game, bad, "room.play");
    FAIL() << "a press on a piece that is not there must stop the sheet";
  } catch (const ScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("room.play:2:"), std::string::npos) << e.what();
  }
  std::istringstream in(kScript);
  EXPECT_THROW(sheetCells(t.game, in, "room.play", parseSceneName("scene90_7")),
               std::runtime_error);
  std::istringstream again(kScript);
  EXPECT_THROW(sheetCells(t.game, again, "room.play", parseSceneName("scene4_1")),
               std::runtime_error);
  for (const char* name : {"scene3", "scene3_0", "three_1", "scene3_1x"})
    EXPECT_THROW(parseSceneName(name), std::invalid_argument) << name;
  EXPECT_EQ(parseSceneName("3_2").index, 1);
}

// One opaque pixel through the simulation, as cairo keeps it.
std::uint32_t seen(Vision v, std::uint32_t argb) {
  unsigned char px[4];
  std::memcpy(px, &argb, 4);
  simulateVision(v, px, 1, 1, 4);
  std::memcpy(&argb, px, 4);
  return argb;
}

int channel(std::uint32_t p, int shift) {
  return static_cast<int>((p >> shift) & 0xff);
}

int distance(std::uint32_t a, std::uint32_t b) {
  int d = 0;
  for (int s : {16, 8, 0}) d += std::abs(channel(a, s) - channel(b, s));
  return d;
}

// Neither red nor green: the red and green channels seen nearly alike.
bool olive(std::uint32_t p) {
  int r = channel(p, 16), g = channel(p, 8);
  return std::abs(r - g) * 100 < 15 * std::max(r, g) && channel(p, 0) < std::min(r, g);
}

TEST(ColourVision, RedAndGreenMergeForThoseWhoCannotTellThem) {
  const std::uint32_t red = 0xffd03030, green = 0xff30a030, blue = 0xff3050d0;
  ASSERT_GT(distance(red, green), 250);
  // A deuteranope sees the two as one olive; a protanope too, the red darker.
  EXPECT_LT(distance(seen(Vision::Deuteranopia, red), seen(Vision::Deuteranopia, green)), 60);
  for (Vision v : {Vision::Deuteranopia, Vision::Protanopia}) {
    EXPECT_TRUE(olive(seen(v, red)) && olive(seen(v, green))) << static_cast<int>(v);
    // Blue against yellow stays apart, and blue stays blue: it is not a grey wash.
    EXPECT_GT(distance(seen(v, blue), seen(v, 0xffe0d040)), 250);
    EXPECT_GT(channel(seen(v, blue), 0), channel(seen(v, blue), 16) + 100);
  }
}

TEST(ColourVision, NeutralsStayAndGreyHasNoHue) {
  for (Vision v : {Vision::Deuteranopia, Vision::Protanopia, Vision::Grey, Vision::Normal}) {
    EXPECT_LE(distance(seen(v, 0xffffffff), 0xffffffff), 3);
    EXPECT_EQ(seen(v, 0xff000000), 0xff000000u);
  }
  std::uint32_t g = seen(Vision::Grey, 0xffd03030);
  EXPECT_EQ(channel(g, 16), channel(g, 8));
  EXPECT_EQ(channel(g, 8), channel(g, 0));
  EXPECT_EQ(seen(Vision::Normal, 0xffd03030), 0xffd03030u);
}

TEST(ColourVision, KeepsAlphaAndStaysPremultiplied) {
  // Half-covered pure red: channels never exceed alpha, and a clear pixel stays clear.
  std::uint32_t p = seen(Vision::Protanopia, 0x80800000);
  EXPECT_EQ(p >> 24, 0x80u);
  for (int s : {16, 8, 0}) EXPECT_LE(channel(p, s), 0x80);
  EXPECT_EQ(seen(Vision::Deuteranopia, 0x00000000), 0u);
  EXPECT_EQ(visionNamed("gray"), Vision::Grey);
  EXPECT_FALSE(visionNamed("red"));
}

// The fixture's third scene with its code: button and button2 react, glow
// follows button's state without a handler, gate is a declared cover over
// button2, readout only shows state.
std::vector<std::string> checkBoard(TestGame& t, std::function<void(Scene&)> more = {}) {
  Level& level = t.open({scene({}), scene({}), scene([more](Scene& s) {
                           s.onPress("button", std::function<void()>([&s] { s.hide("glow"); }));
                           s.onPress("button2", std::function<void()>([] {}));
                           s.cover("gate", "button2");
                           s.showsState("readout");
                           if (more) more(s);
                         })});
  std::vector<std::string> faults;
  for (auto& f : checkLevelArt(level))
    if (f.rfind("scene90_3", 0) == 0) faults.push_back(f);
  return faults;
}

bool names(const std::vector<std::string>& faults, const std::string& start) {
  for (const auto& f : faults)
    if (f.rfind(start, 0) == 0) return true;
  return false;
}

TEST(ArtCheck, NothingButBackgroundRunsUnderTheRightColumn) {
  TestGame t;
  auto faults = checkBoard(t);
  // Faults: a piece that ends under the column, a frame that moves there,
  // an outline drawn into it, unnamed drawing cut by it.
  for (const char* start : {"scene90_3: child shelf: right column: draws from x 780 to 880",
                            "scene90_3: child lamp: right column: frame 2 draws",
                            "scene90_3: child outlined: right column",
                            "scene90_3: background at line 6: right column: ends at x 900"})
    EXPECT_TRUE(names(faults, start)) << start;
  // Allowed: a floor painted through to the edge, a seam wholly in the column,
  // a darkness over the whole width, an invisible press area.
  for (const char* start : {"scene90_3: background at line 4", "scene90_3: background at line 5",
                            "scene90_3: child darkness", "scene90_3: child zone"})
    EXPECT_FALSE(names(faults, start)) << start;
}

TEST(ArtCheck, APieceThatOnlyShowsStateTakesNoPresses) {
  {
    TestGame t;
    auto faults = checkBoard(t);
    EXPECT_TRUE(names(faults,
                      "scene90_3: child glow: shows state: nothing handles its presses, "
                      "yet it takes them over button"));
    EXPECT_FALSE(names(faults, "scene90_3: child gate")) << "a declared cover is a gate";
    EXPECT_FALSE(names(faults, "scene90_3: child readout"));
  }
  {
    TestGame t;
    EXPECT_FALSE(
        names(checkBoard(t, [](Scene& s) { s.showsState("glow"); }), "scene90_3: child glow"));
  }
  {
    TestGame t;
    auto faults = checkBoard(t, [](Scene& s) { s.piece("readout").setTakesPresses(true); });
    EXPECT_TRUE(names(faults, "scene90_3: child readout: shows state: takes presses"));
  }
}

// Two puzzles of the hub: one told by either of two pieces, one only by two
// pieces together, the second of them on its last frame; then a piece that
// does not exist and a frame the piece does not have.
TEST(ArtCheck, CluesNamePiecesThatExistAndCluesMdListsThem) {
  TestGame t;
  auto either = std::make_shared<DialGroup>();
  auto together = std::make_shared<DialGroup>();
  auto wrong = std::make_shared<DialGroup>();
  Level& level = t.open({scene([=](Scene& s) {
                           either->setup(s, {.dials = {"it3"}, .solution = {2}});
                           s.clues(*either, {{1, "it1"}, {0, "it9"}});
                           together->setup(s, {.dials = {"it4"}, .solution = {2}});
                           s.cluesTogether(*together, {{0, "it9"}, {0, "it1", Clue::kLastFrame}});
                           wrong->setup(s, {.dials = {"it5"}, .solution = {2}});
                           s.clues(*wrong, {{0, "nosuch"}, {0, "it2", 7}, {5, "it1"}});
                         }),
                         scene({})});
  EXPECT_EQ(clueLines(level),
            (std::vector<std::string>{
                "- scene90_1 puzzle 1: scene90_2 it1, scene90_1 it9",
                "- scene90_1 puzzle 2: scene90_1 it9 with scene90_1 it1 at its last frame",
                "- scene90_1 puzzle 3: scene90_1 nosuch, scene90_1 it2 at frame 7, scene index 5 "
                "it1"}));
  auto dir = std::filesystem::temp_directory_path() / "lockout-clues-test" / "scene90";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "CLUES.md") << "# Clues\n\n## Clue pieces the code names\n"
                                  << "- scene90_1 puzzle 1: scene90_2 it1, scene90_1 it9\n"
                                  << "- scene90_1 puzzle 2: scene90_1 it9, scene90_1 it1\n";
  auto faults = checkClues(level, dir / "CLUES.md");
  std::filesystem::remove_all(dir.parent_path());
  for (const char* start :
       {"scene90_1 puzzle 3: clue: scene90_1 has no child nosuch",
        "scene90_1 puzzle 3: clue: scene90_1 it2 has 6 frames, not 7",
        "scene90_1 puzzle 3: clue: scene index 5 is not a scene of the level",
        "scene90/CLUES.md: lacks the line \"- scene90_1 puzzle 2: scene90_1 it9 with",
        "scene90/CLUES.md: lists \"- scene90_1 puzzle 2: scene90_1 it9, scene90_1 it1\", which"})
    EXPECT_TRUE(names(faults, start)) << start;
  EXPECT_FALSE(names(faults, "scene90_1 puzzle 1")) << "both its pieces exist";
  EXPECT_FALSE(names(faults, "scene90/CLUES.md: lacks the line \"- scene90_1 puzzle 1"));
  EXPECT_EQ(faults.size(), 6u);
}

// The conventions' room (fixture level 94): a hub with four ways out, a
// second wall and a close-up; see the comments in its art.
ConventionReport checkConventionRoom(std::function<void(Scene&)> hub) {
  TestGame t;
  LevelDef def{
      .number = 94,
      .scenes = {scene([hub](Scene& s) {
                   auto to = [&s](int index) { return [&s, index] { s.lvl->showScene(index); }; };
                   s.onPress("goto1", std::function<void()>(to(1)));
                   s.onPress("goto2", std::function<void()>(to(2)));
                   s.onPress("goto3", std::function<void()>(to(2)));
                   s.onPress("goto4", std::function<void()>(to(2)));
                   s.onPress("drawerLocked", std::function<void()>([] {}));
                   if (hub) hub(s);
                 }),
                 scene([](Scene& s) {
                   s.onPress("goto1", std::function<void()>([&s] { s.lvl->showScene(0); }));
                 }),
                 scene([](Scene& s) { s.leadsOut("doorOpen", 0, "gotoWin"); })}};
  return checkConventions(t.game, def);
}

bool tells(const std::vector<std::string>& found, const std::string& start) {
  for (const auto& f : found)
    if (f.rfind(start, 0) == 0) return true;
  return false;
}

TEST(ArtCheck, ChevronsOnlyMoveBetweenWallsAndMarkersSitInTheirWayIn) {
  const auto report = checkConventionRoom({});
  const auto& w = report.warnings;
  EXPECT_TRUE(tells(w, "scene94_1: child goto2: chevron: points down"));
  EXPECT_TRUE(
      tells(w, "scene94_1: child goto3: chevron: leads to scene94_3, which has no chevron back"));
  EXPECT_TRUE(tells(w, "scene94_1: background before padLit: marker"));
  EXPECT_TRUE(tells(w, "scene94_1: child padLit: marker: holds a \"+\" marker but does not react"));
  for (const char* fine : {"scene94_1: child goto1", "scene94_2: child goto1",
                           "scene94_1: child goto4", "scene94_1: background before goto"})
    EXPECT_FALSE(tells(w, fine)) << fine;
  EXPECT_FALSE(tells(report.faults, "scene94_1: child goto"));
}

// A presentation piece that answers a tap changes nothing but the view on
// show: a locked drawer that answers with nothing passes, and so does the
// opened exit's opening that leads out through the hub's exit; a switch that
// hides a piece, a bell that rings and an opening that leads out through a
// piece the art lacks fail.
TEST(ArtCheck, APresentationPieceThatAnswersTapsChangesNothingButTheView) {
  const auto report = checkConventionRoom([](Scene& s) {
    s.onPress("lampSwitch", std::function<void()>([&s] { s.hide("it1"); }));
    s.onPress("bellPush", std::function<void()>([&s] { s.lvl->playSound("ok"); }));
    s.onPress("gotoWin", std::function<void()>([&s] { s.lvl->win(); }));
    s.leadsOut("padLit", 0, "gotoNowhere");
  });
  const auto& f = report.faults;
  EXPECT_TRUE(tells(f, "scene94_1: child lampSwitch: presentation: a tap on it changes the room"));
  EXPECT_TRUE(tells(f, "scene94_1: child bellPush: presentation: a tap on it tells \"sound ok\""));
  EXPECT_TRUE(tells(f,
                    "scene94_1: child padLit: exit: leads out through \"gotoNowhere\" of "
                    "scene index 0, which the art lacks"));
  for (const char* fine :
       {"scene94_1: child drawerLocked", "scene94_3: child doorOpen", "scene94_1: child goto"})
    EXPECT_FALSE(tells(f, fine)) << fine;
}

// The close-up's lock opens the way out ("open"); what the close-up then
// shows, and whether a tap on it leads out through the hub's exit.
ConventionReport checkExitRoom(std::function<void(Scene&)> closeUp) {
  TestGame t;
  LevelDef def{.number = 94,
               .scenes = {scene([](Scene& s) {
                            s.onPress("goto4",
                                      std::function<void()>([&s] { s.lvl->showScene(2); }));
                            s.onPress("gotoWin", std::function<void()>([&s] { s.lvl->win(); }));
                          }),
                          scene({}), scene([closeUp](Scene& s) {
                            s.hide("doorOpen");
                            closeUp(s);
                          })}};
  return checkExitOpening(t.game, def,
                          std::filesystem::path(LOCKOUT_FIXTURES) / "levels" / "level94.play");
}

TEST(ArtCheck, AnExitOpenedInItsCloseUpShowsOpenThereAndItsOpeningLeadsOut) {
  auto unlock = [](bool show) {
    return [show](Scene& s) {
      s.onPress("clickZone", std::function<void()>([&s, show] {
                  if (show) s.show("doorOpen");
                  s.lvl->playSound("open");
                }));
    };
  };
  auto withOpening = [&](bool show, std::function<void(Scene&)> opening) {
    return checkExitRoom([=](Scene& s) {
      unlock(show)(s);
      opening(s);
    });
  };
  const auto out = withOpening(true, [](Scene& s) { s.leadsOut("doorOpen", 0, "gotoWin"); });
  EXPECT_EQ(out.faults, std::vector<std::string>{});
  EXPECT_EQ(out.warnings, std::vector<std::string>{});
  // An opening that only shows the hub, or does nothing, fails.
  const std::string stays =
      "scene94_3: child doorOpen: exit: the exit opened here, yet a tap on its opening does not "
      "lead out";
  EXPECT_TRUE(tells(withOpening(true,
                                [](Scene& s) {
                                  s.onPress("doorOpen",
                                            std::function<void()>([&s] { s.lvl->showScene(0); }));
                                })
                        .faults,
                    stays));
  EXPECT_TRUE(tells(checkExitRoom(unlock(true)).faults, stays));
  EXPECT_TRUE(
      tells(withOpening(false, [](Scene& s) { s.leadsOut("doorOpen", 0, "gotoWin"); }).warnings,
            "scene94_3: exit: the press that opens the way out (press clickZone) shows "
            "nothing open in this view"));
  // A lock that takes the player to the open exit itself asks nothing more here.
  const auto away = checkExitRoom([](Scene& s) {
    s.onPress("clickZone", std::function<void()>([&s] {
                s.lvl->playSound("open");
                s.lvl->showScene(0);
              }));
  });
  EXPECT_EQ(away.faults, std::vector<std::string>{});
  EXPECT_EQ(away.warnings, std::vector<std::string>{});
}

TEST(ArtCheck, AWheelSetsEveryValueInOneTypeface) {
  const auto faults = checkConventionRoom({}).faults;
  EXPECT_TRUE(tells(faults,
                    "scene94_1: child it2: typeface: frame 3 sets its value in DejaVu Serif, "
                    "frame 1 in DejaVu Sans"));
  EXPECT_FALSE(tells(faults, "scene94_1: child it3"))
      << "a blank start and a smaller \"10\" keep the face";
}

TEST(ArtCheck, RulesNamesAreTheRoomsOwnAndEveryOtherNameIsAPresentationPiece) {
  for (const char* name : {"it3", "goto12", "gotoWin", "clickZone", "clickZone4", "hitZone", "LED2",
                           "bright10", "dark1", "pin9"})
    EXPECT_TRUE(isRulesName(name)) << name;
  for (const char* name : {"doorOpen", "gotoScreen", "itemGlow", "ovenDone", "padSolved"})
    EXPECT_FALSE(isRulesName(name)) << name;
}

}  // namespace
}  // namespace lockout
