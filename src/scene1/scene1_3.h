// The cabinet below the shelf: a door, a plate held by four screws, and the
// lock behind the plate that gives the exit's key card.
#pragma once

#include "frame/Scene.h"
#include "frame/ToolGroup.h"

namespace scene1 {

class scene1_3 : public lockout::Scene {
 public:
  void setup() override;
  lockout::Kept<bool> flag{*this, true};  // the hint about the plate, once

 private:
  void onIt6();
  void onPlateOff();
  void onIt8();
  void onIt10();
  lockout::ToolGroup screws;
};

}  // namespace scene1
