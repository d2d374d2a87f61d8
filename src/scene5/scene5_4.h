// The wall hatch, locked with the small key (item 7), the screwdriver (item 5)
// behind it; beside it the screwed panel of the next close-up, seen from afar.
#pragma once

#include "frame/Scene.h"

namespace scene5 {

class scene5_4 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt2();
  void onIt3();
};

}  // namespace scene5
