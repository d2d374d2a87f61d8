// Inside the floor hatch: the keycard.
#pragma once

#include "frame/Scene.h"

namespace scene15 {

class scene15_8 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();
};

}  // namespace scene15
