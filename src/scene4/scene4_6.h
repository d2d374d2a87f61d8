// The gumball machine: a coin in, a capsule out, and in the capsule the red key.
#pragma once

#include "frame/Scene.h"

namespace scene4 {

class scene4_6 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onCoin();     // item 7 set down in the slot
  void onCapsule();  // the next press: item 8
};

}  // namespace scene4
