// The office seen whole: the exit door, the three lockers, the picture, the
// wall safe, the battery box on the desk, the vending machine, the shelf and
// the vent, with the mirror pieces that follow the close-ups. Registers the
// level's one combination.
#pragma once

#include "frame/Scene.h"

namespace scene11 {

class scene11_1 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onGoto(int target);
};

}  // namespace scene11
