// A board of tiles. Each press plays "click_num" and turns the pressed tile a
// quarter turn clockwise (0, 90, 180, -90, 0); then the board is tested and
// `onSolved` runs whenever every tile shows what its rule accepts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/Mechanic.h"

namespace lockout {

class Clip;
class Scene;

// The orientations (in degrees) a tile may show; empty accepts any.
struct TileRule {
  std::vector<int> accepted;
  TileRule(int degrees) : accepted{degrees} {}  // NOLINT: plain angles read best in tables
  static TileRule either(int a, int b) { return TileRule(std::vector<int>{a, b}); }
  static TileRule any() { return TileRule(std::vector<int>{}); }
  bool holds(const Clip& tile) const;

 private:
  explicit TileRule(std::vector<int> a) : accepted(std::move(a)) {}
};

struct TileSpec {
  std::vector<std::string> tiles;
  std::vector<TileRule> solution;  // one per tile
  std::function<void()> onSolved;
  // Pictures that follow each turn (a far view of the board); they change no
  // rule and run before the test.
  std::function<void(Clip&)> afterTurn;
};

class TileBoard : public Mechanic {
 public:
  TileBoard() = default;
  TileBoard(const TileBoard&) = delete;
  TileBoard& operator=(const TileBoard&) = delete;
  void setup(Scene& scene, TileSpec def);
  void press(Clip& tile);
  bool solved() const;
  void detach();
  std::vector<std::string> solutionPresses() const override;
  std::vector<std::string> pressPieces() const override;

 private:
  Scene* scene_ = nullptr;
  TileSpec spec_;
  Kept<bool> detached_{*this, false};
};

// A quarter turn clockwise.
void turnTile(Clip& tile);

}  // namespace lockout
