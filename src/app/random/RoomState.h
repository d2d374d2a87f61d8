// A room's whole state as lines of text: every piece of every scene, the
// scenes' own flags and puzzles, the inventory and selection, the answer
// steps, the bubble and the win. Two rooms in the same state read the same,
// so that a room resumed from the store can be compared with the room that
// was left, line by line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lockout {

class Level;

std::vector<std::string> roomState(Level& level);

// The first line where `after` differs from `before`, told as both read; or
// nothing when they are the same.
std::optional<std::string> firstDifference(const std::vector<std::string>& before,
                                           const std::vector<std::string>& after);

}  // namespace lockout
