// The wall box: a flap with a drawing behind it and the dice panel below.
#pragma once

#include "frame/Scene.h"

namespace scene2 {

class scene2_12 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone1();
  void onClickZone2();
};

}  // namespace scene2
