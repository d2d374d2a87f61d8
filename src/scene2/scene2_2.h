// The ultraviolet lamp on the desk: its battery hatch opens once the dice
// panel is set, and two batteries in it light the lamp.
#pragma once

#include "frame/Scene.h"

namespace scene2 {

class scene2_2 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone1();
  void onClickZone2();
  void check();
};

}  // namespace scene2
