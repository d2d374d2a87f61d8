/*
 * Plays a script against a game and turns the state after each step into cells of SVG text. Each
 * step runs first; then the pictures are taken and compared with those of the last cell, which
 * decides whether a new cell is added. Only neighbours are compared, so a scene that changes and
 * changes back gets a cell each time.
 */
#include "app/art/Sheet.h"

#include <regex>
#include <sstream>
#include <stdexcept>

#include "app/play/Script.h"
#include "frame/Game.h"
#include "frame/Level.h"
#include "frame/Scene.h"
#include "frame/StageSvg.h"

namespace lockout {

// "scene1_3" gives level 1, index 2. Three digits at most keep stoi within range, and N = 0 is
// refused because index -1 means that no scene is followed.
FollowedScene parseSceneName(const std::string& name) {
  std::smatch m;
  if (!std::regex_match(name, m, std::regex("(?:scene)?([0-9]{1,3})_([0-9]{1,3})")) ||
      std::stoi(m[2]) < 1)
    throw std::invalid_argument("name a scene as sceneL_N (for example scene1_3), not \"" + name +
                                "\"");
  return {std::stoi(m[1]), std::stoi(m[2]) - 1};
}

namespace {

bool isStep(const std::string& line) {
  auto first = line.find_first_not_of(" \t\r");
  return first != std::string::npos && line[first] != '#';
}

// Expects a line that isStep accepted: on a blank one the search finds nothing and substr throws.
std::string trimmed(std::string line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
    line.pop_back();
  return line.substr(line.find_first_not_of(" \t"));
}

}  // namespace

std::vector<SheetCell> sheetCells(Game& game, std::istream& script, const std::string& name,
                                  FollowedScene follow) {
  std::ostringstream trace;  // the pictures tell what happened; the trace is not wanted
  ScriptRunner runner(game, trace);
  std::vector<SheetCell> cells;
  std::string line;
  // Skipped lines are counted too, so n is the line number an editor shows.
  for (int n = 1; std::getline(script, line); ++n) {
    if (!isStep(line)) continue;
    try {
      runner.run(line);
    } catch (const std::exception& e) {
      throw ScriptError(name + ":" + std::to_string(n) + ": " + e.what());
    }
    Level* level = game.level();
    // Until a level is open there is nothing to draw.
    if (!level) continue;
    SheetStep step{n, trimmed(line)};
    SheetCell cell{{step}, {}, {}, sceneSvg(level->returnScene(0))};
    if (follow.any()) {
      if (level->number() != follow.level) continue;
      if (follow.index >= level->sceneCount())
        throw std::runtime_error("level " + std::to_string(follow.level) + " has no scene" +
                                 std::to_string(follow.level) + "_" +
                                 std::to_string(follow.index + 1));
      Scene& followed = level->returnScene(follow.index);
      cell.title = followed.name();
      cell.picture = sceneSvg(followed);
      // Only the followed scene counts here: a change in the hub alone makes no cell, and the step
      // is left out of the captions.
      if (!cells.empty() && cells.back().picture == cell.picture) continue;
    } else {
      cell.title = level->current().name();
      cell.picture = stageSvg(game);
      if (!cells.empty() && cells.back().picture == cell.picture && cells.back().hub == cell.hub) {
        cells.back().steps.push_back(step);
        continue;
      }
    }
    cells.push_back(std::move(cell));
  }
  if (follow.any() && cells.empty())
    throw std::runtime_error(name + ": the script never opens level " +
                             std::to_string(follow.level));
  return cells;
}

}  // namespace lockout
