// The wooden box on the shelf with four dials; bulb 1 lies inside.
#pragma once

#include "frame/Dials.h"
#include "frame/Scene.h"

namespace scene8 {

class scene8_2 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt6();  // bulb 1
  lockout::DialGroup lock;
};

}  // namespace scene8
