// The meter machine's compartment, opened by its three meters: two black
// knobs and a drawing of where three knobs point.
#pragma once

#include "frame/Scene.h"

namespace scene15 {

class scene15_4 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();
  void onIt2();
};

}  // namespace scene15
