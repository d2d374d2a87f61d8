// The toy shelf: three marked places for the robot, the duck and the car,
// each wound up once it stands there, and a lidded box with a fourth toy.
#pragma once

#include "frame/Scene.h"
#include "frame/Winding.h"

namespace scene7 {

class scene7_4 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt6();  // the box lid
  void onPlace(int place);
  lockout::Winding toys[3];
  lockout::Winding boxToy;
};

}  // namespace scene7
