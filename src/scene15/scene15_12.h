// The camera monitor: it shows the floor hatch open once the panel is set.
#pragma once

#include "frame/Scene.h"

namespace scene15 {

class scene15_12 : public lockout::Scene {
 public:
  void setup() override;
};

}  // namespace scene15
