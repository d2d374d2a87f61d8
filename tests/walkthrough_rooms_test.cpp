// Each walkthrough checks the whole room at the points where it reports an
// answer step: every named piece of every scene, shown or hidden, its frame
// and its rotation. A handler that shows or hides the wrong piece of another
// scene changes what the player sees elsewhere and nothing in the trace;
// this test sees it.
//
// The rooms are stored beside the traces as tests/levels/levelN.rooms: the
// whole room at the start, then at each step only what changed since the
// last, so that a person can read and review them. After a change the room
// is meant to show, write them again with
//   LOCKOUT_UPDATE_ROOMS=1 ./lockout-tests --gtest_filter='WalkthroughRooms*'
// and review the difference.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/play/Script.h"
#include "frame/Game.h"
#include "frame/Level.h"
#include "frame/Scene.h"

namespace {

namespace fs = std::filesystem;

// "scene14_1 it19" -> "shown, frame 1, 0 degrees".
using Room = std::map<std::string, std::string>;

Room roomOf(lockout::Level& level) {
  Room room;
  for (int i = 0; i < level.sceneCount(); ++i) {
    lockout::Scene& scene = level.returnScene(i);
    for (const auto& child : scene.children()) {
      if (child->name().empty()) continue;
      std::ostringstream s;
      s << (child->visible() ? "shown" : "hidden") << ", frame " << child->frame() << ", "
        << std::lround(child->rotation()) << " degrees";
      room[scene.name() + " " + child->name()] = s.str();
    }
  }
  return room;
}

// Plays the walkthrough and writes the room at its start and after each
// line that reports an answer step.
std::string roomsAlong(int number, const fs::path& script) {
  lockout::Game game;
  std::ostringstream trace;
  lockout::ScriptRunner runner(game, trace);
  std::ifstream in(script);
  std::ostringstream out;
  out << "# Level " << number << "'s room along " << script.filename().string()
      << ": every named piece of every scene,\n"
      << "# whole at the start, then what changed at each answer step. Written by\n"
      << "# LOCKOUT_UPDATE_ROOMS=1 ./lockout-tests --gtest_filter='WalkthroughRooms*'\n";
  Room last;
  size_t steps = 0;
  std::string line, comment;
  for (int n = 1; std::getline(in, line); ++n) {
    if (line.rfind("#", 0) == 0) comment = line.substr(line.find_first_not_of("# "));
    runner.run(line);
    lockout::Level* level = game.level();
    if (!level) continue;
    if (last.empty()) {
      last = roomOf(*level);
      out << "\nat the start (line " << n << ": " << line << ")\n";
      for (const auto& [piece, state] : last) out << "  " << piece << ": " << state << "\n";
      continue;
    }
    if (level->answers().size() == steps) continue;
    steps = level->answers().size();
    Room now = roomOf(*level);
    out << "\nafter step " << *level->answers().rbegin() << ", " << steps << " reported (line " << n
        << ": " << line << "; " << comment << ")\n";
    for (const auto& [piece, state] : now) {
      auto was = last.find(piece);
      if (was == last.end())
        out << "  " << piece << ": new, " << state << "\n";
      else if (was->second != state)
        out << "  " << piece << ": " << was->second << " -> " << state << "\n";
    }
    for (const auto& [piece, state] : last)
      if (!now.count(piece)) out << "  " << piece << ": gone\n";
    last = std::move(now);
  }
  return out.str();
}

// The first line where two texts differ, with a few lines around it.
std::string firstDifference(const std::string& want, const std::string& got) {
  std::istringstream a(want), b(got);
  std::string la, lb;
  std::vector<std::string> before;
  for (int n = 1;; ++n) {
    bool ha = static_cast<bool>(std::getline(a, la)), hb = static_cast<bool>(std::getline(b, lb));
    if (!ha && !hb) return "no difference";
    if (!ha || !hb || la != lb) {
      std::string s = "line " + std::to_string(n) + ":\n";
      for (const auto& l : before) s += "    " + l + "\n";
      s += "  - " + (ha ? la : std::string("(end)")) + "\n  + " + (hb ? lb : std::string("(end)"));
      return s;
    }
    before.push_back(la);
    if (before.size() > 3) before.erase(before.begin());
  }
}

class WalkthroughRooms : public testing::TestWithParam<int> {};

TEST_P(WalkthroughRooms, ShowWhatTheyShowedWhenReviewed) {
  const int number = GetParam();
  const fs::path levels = fs::path(LOCKOUT_TESTS) / "levels";
  const fs::path script = levels / ("level" + std::to_string(number) + ".play");
  const fs::path stored = levels / ("level" + std::to_string(number) + ".rooms");
  std::string got = roomsAlong(number, script);
  if (std::getenv("LOCKOUT_UPDATE_ROOMS")) {
    std::ofstream(stored) << got;
    return;
  }
  std::ifstream in(stored);
  ASSERT_TRUE(in) << stored << " is missing; write it with LOCKOUT_UPDATE_ROOMS=1";
  std::string want((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(want == got) << stored.filename() << " differs at " << firstDifference(want, got)
                           << "\nif the room is meant to show this, write it again with "
                              "LOCKOUT_UPDATE_ROOMS=1 and review the difference";
}

INSTANTIATE_TEST_SUITE_P(Levels, WalkthroughRooms, testing::Range(1, 16),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
