// The armchair: its cushion hides the yellow wind-up duck.
#pragma once

#include "frame/Scene.h"

namespace scene7 {

class scene7_3 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();  // the cushion, moved aside
  void onIt3();  // the duck: item 1
};

}  // namespace scene7
