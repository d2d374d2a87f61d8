// The art check: loads every level with its scene classes and lists, one line
// a fault, what the code needs of the art and does not find there.
#pragma once

#include <string>
#include <vector>

namespace lockout {

class Game;
class Level;

// Faults of one level, each "sceneL_N: child NAME: rule: what is wrong".
std::vector<std::string> checkLevel(Game& game, int level);
// The same for a level already built (its scenes set up), in the state it is in.
std::vector<std::string> checkLevelArt(Level& level);

}  // namespace lockout
