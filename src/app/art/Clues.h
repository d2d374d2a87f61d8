// The clue rule of the art check: every puzzle mechanic names the pieces
// whose sight tells its solution, each of them exists, and the level's
// CLUES.md lists the same, under its heading "## Clue pieces the code names":
//   - scene9_7 puzzle 1: scene9_10 it4, scene9_13 it2
// (the puzzle's scene and its place among the puzzles its set-up names, then each
// clue's scene and piece, or "(the whole view)" for a plain picture).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lockout {

class Level;

// The lines the code names, in scene order.
std::vector<std::string> clueLines(Level& level);
// Faults, each naming the scene and the puzzle or the file and the line.
std::vector<std::string> checkClues(Level& level, const std::filesystem::path& cluesFile);

}  // namespace lockout
