// The race track: twelve road tiles that turn a quarter at a press. Laid
// right, the toy car drives its lap.
#pragma once

#include "frame/Scene.h"
#include "frame/TileBoard.h"

namespace scene13 {

class scene13_2 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onSolved();
  lockout::TileBoard board;
};

}  // namespace scene13
