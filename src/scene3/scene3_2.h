// The opening behind the broken wall, with the screwdriver left in it.
#pragma once

#include "frame/Scene.h"

namespace scene3 {

class scene3_2 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();  // takes the screwdriver
};

}  // namespace scene3
