// Wherever the shell takes inputs back (a press led the room back to a state
// it had), the attempt it keeps must be the same room as the whole one for
// every input to come. In every level a player who keeps coming back to
// where they were has each take-back played on both ways; a value that
// decides later presses but is missing from the room's key fails here.
#include <gtest/gtest.h>

#include <fstream>

#include "app/random/TakeBack.h"
#include "frame/LevelRegistry.h"

namespace lockout {
namespace {

std::vector<std::string> walkthrough(int level) {
  std::ifstream in(std::string(LOCKOUT_WALKTHROUGHS) + "/level" + std::to_string(level) + ".play");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (auto first = line.find_first_not_of(" \t\r");
        first != std::string::npos && line[first] != '#')
      lines.push_back(line);
  return lines;
}

TEST(TakeBacks, EveryTakeBackInEveryRoomIsIdle) {
  auto shelf = std::make_shared<AssetShelf>(LOCKOUT_ASSET_DIR);
  for (int level : registeredLevels()) {
    auto lines = walkthrough(level);
    ASSERT_FALSE(lines.empty()) << "level " << level << " has no walkthrough";
    for (std::uint64_t seed = 1; seed <= 4; ++seed)
      if (auto d = seekTakeBacks(level, lines, seed, 45, shelf)) ADD_FAILURE() << *d;
  }
}

}  // namespace
}  // namespace lockout
