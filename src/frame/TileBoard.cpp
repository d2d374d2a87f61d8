/*
 * Keeps a board of tiles that are turned by presses and compared with one rule each. A press turns
 * the tile, lets the follower pictures catch up and only then tests the board. The list of solving
 * presses is worked out on plain numbers, so asking for it turns nothing.
 */
#include "frame/TileBoard.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "frame/Scene.h"

namespace lockout {

namespace {
// A half turn may read as -180 or 180; folding them into one value lets angles be compared with
// ==.
int degrees(const Clip& tile) {
  int d = static_cast<int>(std::lround(tile.rotation()));
  return d == -180 ? 180 : d;
}
}  // namespace

bool TileRule::holds(const Clip& tile) const {
  if (accepted.empty()) return true;
  int d = degrees(tile);
  return std::any_of(accepted.begin(), accepted.end(), [d](int a) {
    // Brings a rule's angle into the same range: 270 becomes -90, and -180 becomes 180.
    int n = ((a % 360) + 360) % 360;
    return (n > 180 ? n - 360 : n) == d;
  });
}

void turnTile(Clip& tile) {
  tile.setRotation(tile.rotation() + 90);
}

void TileBoard::setup(Scene& scene, TileSpec def) {
  if (def.tiles.size() != def.solution.size())
    throw std::logic_error(scene.name() + ": a tile board needs one rule per tile");
  // The handlers set below capture this board's address, so it must live as long as they can be
  // called.
  scene_ = &scene;
  spec_ = std::move(def);
  detached_ = false;
  scene.addMechanic(*this);
  for (const auto& name : spec_.tiles)
    scene.onPress(name, std::function<void(Clip&)>([this](Clip& t) { press(t); }));
}

void TileBoard::press(Clip& tile) {
  scene_->lvl->playSound("click_num");
  turnTile(tile);
  if (spec_.afterTurn) spec_.afterTurn(tile);
  // Runs again on a later press that leaves the board solved, unless detach() has removed the
  // handlers.
  if (solved() && spec_.onSolved) spec_.onSolved();
}

bool TileBoard::solved() const {
  for (size_t i = 0; i < spec_.tiles.size(); ++i)
    if (!spec_.solution[i].holds(scene_->piece(spec_.tiles[i]))) return false;
  return true;
}

void TileBoard::detach() {
  detached_ = true;
  for (const auto& name : spec_.tiles) scene_->removeHandler(name);
}

std::vector<std::string> TileBoard::solutionPresses() const {
  if (!scene_ || detached_ || solved()) return {};
  auto accepts = [](const TileRule& rule, int d) {
    return rule.accepted.empty() ||
           std::any_of(rule.accepted.begin(), rule.accepted.end(), [d](int a) {
             int n = ((a % 360) + 360) % 360;
             return (n > 180 ? n - 360 : n) == d;
           });
  };
  std::vector<std::string> presses;
  for (size_t i = 0; i < spec_.tiles.size(); ++i) {
    int d = degrees(scene_->piece(spec_.tiles[i]));
    for (int turns = 0; !accepts(spec_.solution[i], d); ++turns) {
      // Three turns have tried all four quarter positions, so no answer exists. From 90 to an
      // accepted 0 the way is 180, -90, 0: three presses of the same tile.
      if (turns == 3) return {};
      d = d == 180 ? -90 : d + 90;
      presses.push_back(spec_.tiles[i]);
    }
  }
  return presses;
}

std::vector<std::string> TileBoard::pressPieces() const {
  return spec_.tiles;
}

}  // namespace lockout
