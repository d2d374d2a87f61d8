// The whiteboard: the lamp's light shows what is written on it.
#pragma once

#include "frame/Scene.h"

namespace scene2 {

class scene2_8 : public lockout::Scene {
 public:
  void setup() override;
};

}  // namespace scene2
