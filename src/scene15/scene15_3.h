// The wall cupboard: its door leads to the two-wheel lock; once that is
// open, the sun token lies inside.
#pragma once

#include "frame/Scene.h"

namespace scene15 {

class scene15_3 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();
  void onIt2();
};

}  // namespace scene15
