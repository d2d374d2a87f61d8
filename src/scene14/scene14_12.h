// The rack's console: four number wheels; set, its screen shows the next
// puzzle.
#pragma once

#include "frame/Dials.h"
#include "frame/Scene.h"

namespace scene14 {

class scene14_12 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onSolved();
  lockout::DialGroup wheels;
};

}  // namespace scene14
