// The fuse box: the small key (item 8) opens it; twenty-six circuit tiles,
// ten of which carry the current from the battery to the lamp.
#pragma once

#include "frame/Scene.h"
#include "frame/TileBoard.h"

namespace scene12 {

class scene12_3 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();
  void onSolved();
  lockout::TileBoard board;
};

}  // namespace scene12
