// The third locker's outer lock: four red dials.
#pragma once

#include "frame/Dials.h"
#include "frame/Scene.h"

namespace scene11 {

class scene11_7 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onSolved();
  lockout::DialGroup lock;
};

}  // namespace scene11
