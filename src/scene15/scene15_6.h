// The corner by the plant: the red knob on the floor, and the floor hatch
// that opens once the control panel is set.
#pragma once

#include "frame/Scene.h"

namespace scene15 {

class scene15_6 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();
  void onClickZone();
};

}  // namespace scene15
