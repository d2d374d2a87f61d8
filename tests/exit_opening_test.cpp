// Where a room's exit is unlocked in a close-up, that close-up draws it open,
// and a tap on the opening leaves the room at once through the room's own
// exit piece: the same win, with the same answer steps, as the walkthrough
// that goes back and taps the exit there. In Level 15 what opens is the
// passage to the door out: its opening leads through the passage, to the
// door. The rooms not listed open their exit in the view that holds the exit
// piece, or take the player there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/play/Script.h"
#include "frame/Game.h"
#include "frame/Level.h"
#include "frame/Scene.h"

namespace {

namespace fs = std::filesystem;

struct ExitCloseUp {
  int level;
  int closeUp;          // the scene index where the way out is unlocked
  const char* opening;  // its opening, drawn once unlocked
  int via;              // the view of the room's piece that the opening presses
  const char* exit;
  int endsIn;  // the view on show afterwards
  bool wins = true;
};

constexpr ExitCloseUp kExits[] = {
    {1, 8, "doorOpen", 0, "gotoWin", 0},        {2, 4, "doorOpen", 10, "gotoWin", 10},
    {3, 2, "doorOpen", 0, "gotoWin", 0},        {4, 8, "doorOpen", 0, "gotoWin", 0},
    {5, 9, "doorOpen", 0, "gotoWin", 0},        {7, 5, "doorOpen", 0, "gotoWin", 0},
    {9, 2, "doorOpen", 3, "gotoWin", 3},        {12, 3, "doorway", 0, "goto7", 0},
    {15, 15, "toPassage", 10, "it1", 6, false},
};

fs::path walkthrough(int level) {
  return fs::path(LOCKOUT_TESTS) / "levels" / ("level" + std::to_string(level) + ".play");
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

class ExitOpening : public ::testing::TestWithParam<ExitCloseUp> {};

TEST_P(ExitOpening, LeavesTheRoomThroughItsExitWithTheWalkthroughsAnswers) {
  const ExitCloseUp& e = GetParam();
  std::set<int> answersAtWin;
  {
    lockout::Game game;
    std::ostringstream trace;
    lockout::ScriptRunner runner(game, trace);
    std::ifstream in(walkthrough(e.level));
    ASSERT_TRUE(in) << walkthrough(e.level);
    for (std::string line; std::getline(in, line);) runner.run(line);
    ASSERT_TRUE(game.level() && game.level()->won()) << "the walkthrough wins";
    answersAtWin = game.level()->answers();
  }

  lockout::Game game;
  std::ostringstream trace;
  lockout::ScriptRunner runner(game, trace);
  std::ifstream in(walkthrough(e.level));
  bool open = false;
  for (std::string line; !open && std::getline(in, line);) {
    runner.run(line);
    lockout::Level* level = game.level();
    open = level && level->currentIndex() == e.closeUp && level->current().has(e.opening) &&
           level->current().pressable(e.opening);
  }
  ASSERT_TRUE(open) << "the walkthrough never shows " << e.opening << " open in scene index "
                    << e.closeUp;
  lockout::Level& level = *game.level();
  ASSERT_FALSE(level.won());

  trace.str("");
  const std::set<int> answersBefore = level.answers();
  runner.run(std::string("press ") + e.opening);
  EXPECT_EQ(level.won(), e.wins);
  EXPECT_EQ(level.answers(), e.wins ? answersAtWin : answersBefore);
  EXPECT_EQ(level.currentIndex(), e.endsIn);
  // One tap: the opening, the view of the room's piece, a press on it, and on.
  const auto told = lines(trace.str());
  std::vector<std::string> order = {std::string("hit ") + e.opening,
                                    "scene " + std::to_string(e.via), std::string("hit ") + e.exit};
  order.push_back(e.wins ? "win" : "scene " + std::to_string(e.endsIn));
  auto at = told.begin();
  for (const auto& want : order) {
    at = std::find(at, told.end(), want);
    EXPECT_NE(at, told.end()) << "\"" << want << "\" in order in:\n" << trace.str();
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, ExitOpening, ::testing::ValuesIn(kExits), [](const auto& info) {
  return "Level" + std::to_string(info.param.level);
});

}  // namespace
