// When a clue counts as seen: the one rule that both the fair search of the
// solver and the player's notebook go by, so that the notebook never holds a
// clue the search would call unseen, nor misses one it would call seen.
#pragma once

#include <vector>

#include "frame/Mechanic.h"

namespace lockout {

class Level;

// True while `clue` is on screen: its scene is on show and, for a piece,
// the piece is shown, on the frame the clue names (if any), and lies under
// no shown piece that the scene declares to cover it. A clue without a
// piece (the whole view) is on screen whenever its scene is.
bool clueInSight(Level& level, const Clue& clue);

// Every way of knowing a solution that the level's puzzles name, each set
// once, in the order of the scenes, their puzzles and their sets.
std::vector<std::vector<Clue>> levelClueSets(Level& level);

}  // namespace lockout
