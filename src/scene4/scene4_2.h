// The desk: the screwdriver's handle and its blade, and the lamp without a
// bulb; lit, the lamp shows the safe's code.
#pragma once

#include "frame/Scene.h"

namespace scene4 {

class scene4_2 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt2();        // the handle: item 1
  void onIt3();        // the blade: item 2
  void onClickZone();  // the empty lamp: takes the bulb, item 4
};

}  // namespace scene4
