// The two-wheel lock of the wall cupboard.
#pragma once

#include "frame/Dials.h"
#include "frame/Scene.h"

namespace scene15 {

class scene15_10 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onSolved();
  void showOnDoor(lockout::Clip& wheel);
  lockout::DialGroup wheels;
};

}  // namespace scene15
