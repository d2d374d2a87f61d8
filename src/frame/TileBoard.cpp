#include "frame/TileBoard.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "frame/Scene.h"

namespace lockout {

namespace {
int degrees(const Clip& tile) {
  int d = static_cast<int>(std::lround(tile.rotation()));
  return d == -180 ? 180 : d;
}
}  // namespace

bool TileRule::holds(const Clip& tile) const {
  if (accepted.empty()) return true;
  int d = degrees(tile);
  return std::any_of(accepted.begin(), accepted.end(), [d](int a) {
    int n = ((a % 360) + 360) % 360;
    return (n > 180 ? n - 360 : n) == d;
  });
}

void turnTile(Clip& tile) { tile.setRotation(tile.rotation() + 90); }

void TileBoard::setup(Scene& scene, TileSpec def) {
  if (def.tiles.size() != def.solution.size())
    throw std::logic_error(scene.name() + ": a tile board needs one rule per tile");
  scene_ = &scene;
  spec_ = std::move(def);
  for (const auto& name : spec_.tiles)
    scene.onPress(name, std::function<void(Clip&)>([this](Clip& t) { press(t); }));
}

void TileBoard::press(Clip& tile) {
  scene_->lvl->playSound("click_num");
  turnTile(tile);
  if (solved() && spec_.onSolved) spec_.onSolved();
}

bool TileBoard::solved() const {
  for (size_t i = 0; i < spec_.tiles.size(); ++i)
    if (!spec_.solution[i].holds(scene_->piece(spec_.tiles[i]))) return false;
  return true;
}

void TileBoard::detach() {
  for (const auto& name : spec_.tiles) scene_->removeHandler(name);
}

}  // namespace lockout
