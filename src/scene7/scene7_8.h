// The arrow board on the wall: nine tiles, one of them missing until the
// player brings it; turned right, it unlocks the desk's cabinet.
#pragma once

#include "frame/Scene.h"
#include "frame/TileBoard.h"

namespace scene7 {

class scene7_8 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();  // the gap: takes item 5, which becomes tile it7
  void onSolved();
  void tilesTakePresses(bool on);
  void showOnHub(const lockout::Clip& tile);
  lockout::TileBoard board;
};

}  // namespace scene7
