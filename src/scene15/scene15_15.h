// The meter machine: three meters whose needles swing up and back; the
// third meter is missing until the player brings it.
#pragma once

#include "frame/Dials.h"
#include "frame/Scene.h"

namespace scene15 {

class scene15_15 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void showLevel(lockout::Clip& meter);
  void onClickZone();
  void onSolved();
  lockout::DialGroup meters;
};

}  // namespace scene15
