// The contact sheet's content: a script played step by step, with the
// pictures an author compares after each step (the scene on show, or one
// followed scene, beside the level's hub). Steps that change nothing in the
// pictures fold into the cell before them.
#pragma once

#include <istream>
#include <string>
#include <vector>

namespace lockout {

class Game;

struct SheetStep {
  int line = 0;
  std::string command;
};

struct SheetCell {
  std::vector<SheetStep> steps;  // the step that made the pictures, then the folded ones
  std::string title;             // the scene the picture shows, as sceneL_N
  std::string picture;           // SVG of the stage, or of the followed scene alone
  std::string hub;               // SVG of the level's hub (scene index 0) alone
};

// The scene an author follows through a script: level L, scene index N-1.
struct FollowedScene {
  int level = 0;
  int index = -1;
  bool any() const { return index >= 0; }
};

// Reads sceneL_N (or L_N); throws std::invalid_argument saying what is wrong.
FollowedScene parseSceneName(const std::string& name);

// Plays `script` on `game` line by line (a `level N` line opens the level)
// and lists the cells. With `follow`, a cell is made only after a step that
// changed that scene (the first cell shows it as the script first finds it).
// Throws ScriptError naming the script's line, or std::runtime_error when
// the followed scene never appears.
std::vector<SheetCell> sheetCells(Game& game, std::istream& script, const std::string& name,
                                  FollowedScene follow = {});

}  // namespace lockout
